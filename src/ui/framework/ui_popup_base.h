#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/resources/asset.h"
#include "foundation/events/event_ex.h"
#include "framework/core/cached_mono_behaviour.h"
#include "framework/time/time_manager.h"

namespace halvek {

class SoundObject;

/// The base of every popup and panel: a root object that is shown while it is open, its sounds, an optional
/// pause of the game, and a callback for when it closes.
///
/// A subclass that overrides one `Open` keeps the others with `using UIPopupBase::Open`.
class UIPopupBase : public CachedMonoBehaviour {
public:
    static void Describe(Fields<UIPopupBase>& fields);

    const std::string& popupName() const { return m_szName; }
    bool isOpend() const { return Root().activeSelf(); }
    /// What is shown while the popup is open: its own object, or a child that stands for it.
    const Object& root() const { return Root(); }

    virtual void Open() { Open(EventEx::On<>()); }
    /// Replaces the close callback, also when the popup is open already.
    virtual void Open(EventEx::On<> onClose);
    virtual void Close();
    virtual void CloseSilently();

protected:
    virtual void PlaySoundOpen();
    virtual void PlaySoundClose();
    virtual void PlaySound(const Asset<AudioClip>& argClip);

    void OnDestroy() override;
    void OnCreate() override;

    void SetCloseCallback(EventEx::On<> onClose);

    std::string m_szName;
    Ref<Object> m_objRoot;
    Ref<SoundObject> m_soundObject;
    float m_fOpenSoundDelay = 0.0f;
    Asset<AudioClip> m_audioOpen;
    Asset<AudioClip> m_audioClose;
    bool m_bPlayDefaultSound = true;
    bool m_bPauseOnOpen = false;
    EventEx::Type<> m_onClose;
    TimeManager::PauseHandler m_pauseHandler;

private:
    Object& Root() const { return m_objRoot ? *m_objRoot : object(); }
    void Hide(bool withSound);
};

} // namespace halvek
