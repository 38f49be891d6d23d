/*
 * Plays through one audio source, mostly by handing it to the static helpers of SoundObjectGroup.
 */
#include "framework/sound/sound_object.h"

#include "framework/sound/sound_object_group.h"

namespace halvek {

void SoundObject::PlayOnce(const Asset<AudioClip>& clip) {
    SoundObjectGroup::PlayOnce(m_audioSource, clip);
}

void SoundObject::PlayOnce(const Asset<AudioClip>& clip, float fVolume) {
    SoundObjectGroup::PlayOnce(m_audioSource, clip, fVolume);
}

void SoundObject::PlayLoop(const Asset<AudioClip>& clip) {
    SoundObjectGroup::PlayLoop(m_audioSource, clip);
}

void SoundObject::PlayLoop(const Asset<AudioClip>& clip, float fVolume) {
    SoundObjectGroup::PlayLoop(m_audioSource, clip, fVolume);
}

void SoundObject::PlayDelayed(const Asset<AudioClip>& clip, float argDelay) {
    m_audioSource->SetClip(clip);
    m_audioSource->PlayDelayed(argDelay);
}

void SoundObject::Stop() {
    SoundObjectGroup::Stop(m_audioSource);
}

void SoundObject::OnCreate() {
    // Must come before the base call, which may run OnToggleSound at once, and that uses the
    // source.
    m_audioSource = GetComponent<AudioSource>();
    SoundObjectBase::OnCreate();
}

void SoundObject::OnToggleSound(bool bOn) {
    SetActive(bOn);
    // The source is enabled before Play. The loop flag, set by PlayLoop and cleared by PlayOnce,
    // keeps one-shot sounds from starting again.
    if (bOn && m_eType == TYPE::MUSIC && m_audioSource->loop()) Play();
}

} // namespace halvek
