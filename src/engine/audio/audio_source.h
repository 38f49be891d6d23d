#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/resources/asset.h"
#include "engine/scene/component.h"

namespace halvek {

/// Plays its own clip (once, looped or after a delay) and any number of one-shots on top of it.
///
/// What is playing follows real time, whatever the time scale and whether or not there is a sound device.
/// Disabling the source silences it but keeps its clip and settings; a paused application holds every sound.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    const Asset<AudioClip>& clip() const { return _clip; }
    void SetClip(Asset<AudioClip> clip) { _clip = std::move(clip); }

    /// Volume (0 to 1) and pitch also change the sounds that are under way.
    float volume() const { return _volume; }
    void SetVolume(float volume);
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);

    /// Of its own clip; a one-shot never loops.
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    /// One-shots and a clip that waits for its delay count too.
    bool isPlaying() const;
    /// How many sounds it has begun, which tells one from the next.
    std::uint64_t playCount() const { return _playCount; }

    /// Starts its own clip from the beginning. A disabled source plays nothing.
    void Play() { PlayDelayed(0.0f); }
    void PlayDelayed(float seconds);
    void PlayOneShot(const Asset<AudioClip>& clip, float volumeScale = 1.0f);

    void Stop();
    void Pause();
    void UnPause();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;

private:
    struct Sound {
        std::shared_ptr<const AudioClip> clip;
        bool isOneShot = false;
        float volumeScale = 1.0f;
        double delay = 0.0;
        /// Seconds of the clip that have played.
        double position = 0.0;
        bool isPaused = false;
        bool isOver = false;
        std::unique_ptr<Voice> voice;
    };

    void LateUpdate() override;

    void Begin(Sound sound);
    void Advance(Sound& sound, double seconds) const;
    void OpenVoice(Sound& sound) const;
    void UpdateVoices();
    void SetPaused(bool paused);
    VoiceSettings SettingsOf(const Sound& sound) const;

    Asset<AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _playOnAwake = false;
    std::vector<Sound> _sounds;
    std::uint64_t _playCount = 0;
};

} // namespace halvek
