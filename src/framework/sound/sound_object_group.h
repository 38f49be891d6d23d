#pragma once

#include "engine/audio/audio_source.h"
#include "framework/sound/sound_object_base.h"

namespace halvek {

/// Shares the audio sources on its object and below among overlapping sounds. Switching its kind off
/// deactivates the object, so give the group one of its own.
class SoundObjectGroup : public SoundObjectBase {
public:
    /// Each gives the source that it used: none when all are busy, or the group is switched off.
    Ref<AudioSource> PlayOnce(const Asset<AudioClip>& clip);
    Ref<AudioSource> PlayOnce(const Asset<AudioClip>& clip, float fVolume);
    Ref<AudioSource> PlayLoop(const Asset<AudioClip>& clip);
    Ref<AudioSource> PlayLoop(const Asset<AudioClip>& clip, float fVolume);
    Ref<AudioSource> PlayDelayed(const Asset<AudioClip>& clip, float argDelay);

    /// The same on a source that the caller holds; false without a source or a clip.
    static bool PlayOnce(Ref<AudioSource> source, const Asset<AudioClip>& clip);
    static bool PlayOnce(Ref<AudioSource> source, const Asset<AudioClip>& clip, float fVolume);
    static bool PlayLoop(Ref<AudioSource> source, const Asset<AudioClip>& clip);
    static bool PlayLoop(Ref<AudioSource> source, const Asset<AudioClip>& clip, float fVolume);
    static bool PlayDelayed(Ref<AudioSource> source, const Asset<AudioClip>& clip, float argDelay);

    static void Play(Ref<AudioSource> source);
    static void Stop(Ref<AudioSource> source);
    static void Pause(Ref<AudioSource> source);
    static void UnPause(Ref<AudioSource> source);
    static void SetEnable(Ref<AudioSource> source, bool enable);

protected:
    void OnCreate() override;
    void OnToggleSound(bool bOn) override;

private:
    template <class PlayStep>
    Ref<AudioSource> PlayAudio(PlayStep play);
    void RecallSources();

    /// Every source is in exactly one of the two.
    std::vector<Ref<AudioSource>> m_stackWaitAudios;
    std::vector<Ref<AudioSource>> m_lstPlayAudios;
};

} // namespace halvek
