#pragma once

#include "engine/audio/audio_source.h"
#include "framework/sound/sound_object_base.h"

namespace halvek {

/// Plays through the one audio source on its own object. Looping music starts again when it is switched
/// back on, also a track that was chosen while it was off.
class SoundObject : public SoundObjectBase {
public:
    const Asset<AudioClip>& clip() const { return m_audioSource->clip(); }
    bool isPlaying() const { return m_audioSource->isPlaying(); }
    float volume() const { return m_audioSource->volume(); }
    void SetVolume(float value) { m_audioSource->SetVolume(value); }
    float pitch() const { return m_audioSource->pitch(); }
    void SetPitch(float value) { m_audioSource->SetPitch(value); }
    bool active() const { return m_audioSource->enabled(); }
    void SetActive(bool value) { m_audioSource->SetEnabled(value); }

    void Play() { m_audioSource->Play(); }
    void PlayOnce(const Asset<AudioClip>& clip);
    void PlayOnce(const Asset<AudioClip>& clip, float fVolume);
    void PlayLoop(const Asset<AudioClip>& clip);
    void PlayLoop(const Asset<AudioClip>& clip, float fVolume);
    void PlayDelayed(const Asset<AudioClip>& clip, float argDelay);
    void Stop();
    void Pause() { m_audioSource->Pause(); }
    void UnPause() { m_audioSource->UnPause(); }

protected:
    void OnCreate() override;
    void OnToggleSound(bool bOn) override;

private:
    Ref<AudioSource> m_audioSource;
};

} // namespace halvek
