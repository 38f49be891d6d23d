#pragma once

#include <memory>

namespace halvek {

class AudioClip;

struct VoiceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
};

/// One clip sounding. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;

    /// Called every frame and on each change; a streamed clip decodes ahead here.
    virtual void Update(const VoiceSettings& settings) = 0;

    /// The device runs a little behind the game's clock, so a voice outlasts its clip by a moment.
    virtual bool HasEnded() const = 0;
};

/// The platform's loudspeaker. It only makes noise: what counts as playing is settled by `AudioSource` on
/// the game's clock, so the game is the same with no device at all.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Gives none when the device has no voice to spare.
    virtual std::unique_ptr<Voice> Play(std::shared_ptr<const AudioClip> clip,
                                        const VoiceSettings& settings) = 0;
};

} // namespace halvek
