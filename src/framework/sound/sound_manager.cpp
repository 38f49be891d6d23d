/*
 * Routes requests for sound to a looping music player, a single effect player and a group for
 * overlapping effects. The static Req methods look up the instance and do nothing, or give null,
 * without one. Requests by path pass through FindClip, which shares its cache between all callers,
 * and a player that is not set is skipped.
 */
#include "framework/sound/sound_manager.h"

#include "framework/sound/sound_object.h"
#include "framework/sound/sound_object_group.h"

namespace halvek {

void SoundManager::Describe(Fields<SoundManager>& fields) {
    HALVEK_FIELDS(fields, m_fVolumeBgm, m_soundMusic, m_soundEffect, m_audioFxOpen, m_audioFxClose,
                  m_fMinAudioDistance, m_fMaxAudioDistance, m_soundEffectGroup);
}

void SoundManager::ReqPlayMusic(const Asset<AudioClip>& clip) {
    if (const Ref<SoundManager> manager = Instance()) manager->PlayMusic(clip);
}

void SoundManager::ReqPlayEffect(const Asset<AudioClip>& clip) {
    if (const Ref<SoundManager> manager = Instance()) manager->PlayEffect(clip);
}

void SoundManager::ReqPlayEffect(const std::string& argClipPath) {
    // The clip is looked up only once a manager is found, so no resource is loaded for a sound
    // that nobody can play.
    if (const Ref<SoundManager> manager = Instance()) manager->PlayEffect(FindClip(argClipPath));
}

Ref<AudioSource> SoundManager::ReqPlayEffectGroup(const std::string& argClipPath) {
    const Ref<SoundManager> manager = Instance();
    return manager ? manager->PlayEffectGroup(FindClip(argClipPath)) : nullptr;
}

Ref<AudioSource> SoundManager::ReqPlayEffectGroupDistance(const std::string& argClipPath, float argDistance) {
    const Ref<SoundManager> manager = Instance();
    return manager ? manager->PlayEffectGroupDistance(FindClip(argClipPath), argDistance) : nullptr;
}

void SoundManager::PlayMusic(const Asset<AudioClip>& clip) {
    if (m_soundMusic) m_soundMusic->PlayLoop(clip, m_fVolumeBgm);
}

void SoundManager::PlayEffect(const Asset<AudioClip>& clip) {
    if (m_soundEffect) m_soundEffect->PlayOnce(clip);
}

void SoundManager::PlayEffectDelayed(const Asset<AudioClip>& clip, float argDelay) {
    if (m_soundEffect) m_soundEffect->PlayDelayed(clip, argDelay);
}

Ref<AudioSource> SoundManager::PlayEffectGroup(const Asset<AudioClip>& clip) {
    return m_soundEffectGroup ? m_soundEffectGroup->PlayOnce(clip) : nullptr;
}

Ref<AudioSource> SoundManager::PlayEffectGroupDelayed(const Asset<AudioClip>& clip, float argDelay) {
    return m_soundEffectGroup ? m_soundEffectGroup->PlayDelayed(clip, argDelay) : nullptr;
}

// The volume is worked out once, at the start, and does not follow later movement. Beyond the
// maximum distance the sound still takes a source, at volume 0.
Ref<AudioSource> SoundManager::PlayEffectGroupDistance(const Asset<AudioClip>& clip, float argDistance) {
    return m_soundEffectGroup ? m_soundEffectGroup->PlayOnce(clip, GetVolume(argDistance)) : nullptr;
}

float SoundManager::GetVolume(float argDistance) const {
    // These two tests leave only distances strictly between the limits, so the division below has
    // a positive divisor even when both limits are equal. With limits 2 and 10, a distance of 4
    // gives 1 - 2 / 8 = 0.75.
    if (argDistance <= m_fMinAudioDistance) return 1.0f;
    if (argDistance >= m_fMaxAudioDistance) return 0.0f;
    return 1.0f - (argDistance - m_fMinAudioDistance) / (m_fMaxAudioDistance - m_fMinAudioDistance);
}

Asset<AudioClip> SoundManager::FindClip(const std::string& argClipPath) {
    if (argClipPath.empty()) return {};
    // Registered ids are found here before the text is tried as a resource path.
    if (const auto known = s_dicAudioResources.find(argClipPath); known != s_dicAudioResources.end()) {
        return known->second.Get();
    }
    const std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>(argClipPath);
    // Only a successful load is remembered, so a path that fails is tried again at the next
    // request.
    if (clip) s_dicAudioResources.emplace(argClipPath, clip);
    return clip;
}

} // namespace halvek
