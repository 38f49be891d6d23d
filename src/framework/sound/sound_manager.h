#pragma once

#include "engine/audio/audio_source.h"
#include "framework/core/mono_singleton.h"

#include <unordered_map>

namespace halvek {

class SoundObject;
class SoundObjectGroup;

/// Plays the music, single effects and overlapping effects for the whole game. A clip is asked for by its
/// resource path, or by an id under which a subclass has registered it.
class SoundManager : public MonoSingleton<SoundManager> {
public:
    static void Describe(Fields<SoundManager>& fields);

    static void ReqPlayMusic(const Asset<AudioClip>& clip);
    static void ReqPlayEffect(const Asset<AudioClip>& clip);
    static void ReqPlayEffect(const std::string& argClipPath);
    /// These give the source that plays the sound, or none.
    static Ref<AudioSource> ReqPlayEffectGroup(const std::string& argClipPath);
    static Ref<AudioSource> ReqPlayEffectGroupDistance(const std::string& argClipPath, float argDistance);

    /// Starts from the beginning even when the clip is the one that plays.
    void PlayMusic(const Asset<AudioClip>& clip);
    void PlayEffect(const Asset<AudioClip>& clip);
    void PlayEffectDelayed(const Asset<AudioClip>& clip, float argDelay);
    void PlayEffectOpen() { PlayEffect(m_audioFxOpen); }
    void PlayEffectClose() { PlayEffect(m_audioFxClose); }
    Ref<AudioSource> PlayEffectGroup(const Asset<AudioClip>& clip);
    Ref<AudioSource> PlayEffectGroupDelayed(const Asset<AudioClip>& clip, float argDelay);
    Ref<AudioSource> PlayEffectGroupDistance(const Asset<AudioClip>& clip, float argDistance);

    /// Falls from 1 at the minimum distance to 0 at the maximum.
    float GetVolume(float argDistance) const;

protected:
    static inline std::unordered_map<std::string, Asset<AudioClip>> s_dicAudioResources;

private:
    static Asset<AudioClip> FindClip(const std::string& argClipPath);

    float m_fVolumeBgm = 1.0f;
    Ref<SoundObject> m_soundMusic;
    Ref<SoundObject> m_soundEffect;
    Asset<AudioClip> m_audioFxOpen;
    Asset<AudioClip> m_audioFxClose;
    float m_fMinAudioDistance = 0.0f;
    float m_fMaxAudioDistance = 0.0f;
    Ref<SoundObjectGroup> m_soundEffectGroup;
};

} // namespace halvek
