/*
 * Lends audio sources to overlapping sounds. The member Play methods give PlayAudio a step to run
 * on the source it picks, and that step is the static form of the same name, which also serves
 * sources held by others. Sources wait in m_stackWaitAudios, move to m_lstPlayAudios when first
 * used, and return only through RecallSources.
 */
#include "framework/sound/sound_object_group.h"

#include "foundation/util/debug.h"

#include <algorithm>

namespace halvek {
namespace {

// A missing clip fails silently, while a missing source is logged with the clip's name as {0} and
// amount as {1}.
bool CanPlayOn(Ref<AudioSource> source, const Asset<AudioClip>& clip, const char* failure, float amount = 0) {
    if (!clip.Get()) return false;
    if (!source) DebugEmpty::LogErrorFormat(failure, clip->name(), amount);
    return static_cast<bool>(source);
}

} // namespace

// Waiting sources are used up first. After that, the first source in the play list that has
// finished is used again and keeps its place there. With three sources, a fourth sound gets one
// only if an earlier sound has ended, else the result is null.
template <class PlayStep>
Ref<AudioSource> SoundObjectGroup::PlayAudio(PlayStep play) {
    if (!object().activeInHierarchy()) return {};
    if (m_stackWaitAudios.empty()) {
        const auto finished = std::ranges::find_if(
            m_lstPlayAudios, [](Ref<AudioSource> source) { return !source->isPlaying(); });
        return finished != m_lstPlayAudios.end() && play(*finished) ? *finished : nullptr;
    }
    const Ref<AudioSource> source = m_stackWaitAudios.back();
    // The source leaves the stack only after play succeeds, so a request without a clip uses up
    // nothing.
    if (!play(source)) return {};
    m_stackWaitAudios.pop_back();
    m_lstPlayAudios.push_back(source);
    return source;
}

Ref<AudioSource> SoundObjectGroup::PlayOnce(const Asset<AudioClip>& clip) {
    return PlayAudio([&](Ref<AudioSource> source) { return PlayOnce(source, clip); });
}

Ref<AudioSource> SoundObjectGroup::PlayOnce(const Asset<AudioClip>& clip, float fVolume) {
    return PlayAudio([&](Ref<AudioSource> source) { return PlayOnce(source, clip, fVolume); });
}

Ref<AudioSource> SoundObjectGroup::PlayLoop(const Asset<AudioClip>& clip) {
    return PlayAudio([&](Ref<AudioSource> source) { return PlayLoop(source, clip); });
}

Ref<AudioSource> SoundObjectGroup::PlayLoop(const Asset<AudioClip>& clip, float fVolume) {
    return PlayAudio([&](Ref<AudioSource> source) { return PlayLoop(source, clip, fVolume); });
}

Ref<AudioSource> SoundObjectGroup::PlayDelayed(const Asset<AudioClip>& clip, float argDelay) {
    return PlayAudio([&](Ref<AudioSource> source) { return PlayDelayed(source, clip, argDelay); });
}

bool SoundObjectGroup::PlayOnce(Ref<AudioSource> source, const Asset<AudioClip>& clip) {
    if (!CanPlayOn(source, clip, "SoundObjectGroup.PlayOnce( null, {0} ) is failed. no AudioSource!"))
        return false;
    // The source may still have its loop flag set from an earlier PlayLoop.
    source->SetLoop(false);
    source->PlayOneShot(clip);
    return true;
}

bool SoundObjectGroup::PlayOnce(Ref<AudioSource> source, const Asset<AudioClip>& clip, float fVolume) {
    constexpr auto kFailure = "SoundObjectGroup.PlayOnce( null, {0}, {1} ) is failed. no AudioSource!";
    if (!CanPlayOn(source, clip, kFailure, fVolume)) return false;
    source->SetPitch(1.0f);
    source->SetLoop(false);
    source->PlayOneShot(clip, fVolume);
    return true;
}

bool SoundObjectGroup::PlayLoop(Ref<AudioSource> source, const Asset<AudioClip>& clip) {
    if (!CanPlayOn(source, clip, "SoundObjectGroup.PlayLoop( null, {0} ) is failed. no AudioSource!"))
        return false;
    source->SetClip(clip);
    source->SetPitch(1.0f);
    // A looping sound keeps its source busy until someone stops it, because PlayAudio passes over
    // sources that are playing.
    source->SetLoop(true);
    source->Play();
    return true;
}

bool SoundObjectGroup::PlayLoop(Ref<AudioSource> source, const Asset<AudioClip>& clip, float fVolume) {
    constexpr auto kFailure = "SoundObjectGroup.PlayLoop( null, {0}, {1} ) is failed. no AudioSource!";
    if (!CanPlayOn(source, clip, kFailure, fVolume)) return false;
    // Set before the shorter form starts playback, as that one leaves the volume alone.
    source->SetVolume(fVolume);
    return PlayLoop(source, clip);
}

bool SoundObjectGroup::PlayDelayed(Ref<AudioSource> source, const Asset<AudioClip>& clip, float argDelay) {
    constexpr auto kFailure = "SoundObjectGroup.PlayDelayed( null, {0}, {1} ) is failed. no AudioSource!";
    if (!CanPlayOn(source, clip, kFailure, argDelay)) return false;
    source->SetClip(clip);
    source->PlayDelayed(argDelay);
    return true;
}

void SoundObjectGroup::Play(Ref<AudioSource> source) {
    if (source) source->Play();
}

void SoundObjectGroup::Stop(Ref<AudioSource> source) {
    if (!source) return;
    source->Stop();
    // Lets go of the clip and undoes any pitch that a caller has set, so the next user starts from
    // normal pitch.
    source->SetClip(nullptr);
    source->SetPitch(1.0f);
}

void SoundObjectGroup::Pause(Ref<AudioSource> source) {
    if (source) source->Pause();
}

void SoundObjectGroup::UnPause(Ref<AudioSource> source) {
    if (source) source->UnPause();
}

void SoundObjectGroup::SetEnable(Ref<AudioSource> source, bool enable) {
    if (source) source->SetEnabled(enable);
}

void SoundObjectGroup::OnCreate() {
    m_lstPlayAudios = object().GetComponentsInChildren<AudioSource>();
    // Stops every source and puts it on the stack. This comes before the base call, which may
    // switch the group off at once.
    RecallSources();
    SoundObjectBase::OnCreate();
}

void SoundObjectGroup::OnToggleSound(bool bOn) {
    // Sounds cut off here do not resume when the kind is switched on again. A caller that still
    // holds a source may then find it playing another sound.
    if (!bOn) RecallSources();
    object().SetActive(bOn);
}

void SoundObjectGroup::RecallSources() {
    // The list is emptied as the loop takes it over, so no source ends up in both. Sources A, B
    // and C are pushed in that order, and C is the first to be used.
    for (const Ref<AudioSource>& source : std::exchange(m_lstPlayAudios, {})) {
        Stop(source);
        m_stackWaitAudios.push_back(source);
    }
}

} // namespace halvek
