/*
 * Shows and hides a popup by switching its root object, whose active state is the only record of
 * whether the popup is open. Both ways of closing meet in Hide and differ only in the closing
 * sound. The callback handed to Open stays stored until SetCloseCallback replaces it or the popup
 * is destroyed.
 */
#include "ui/framework/ui_popup_base.h"

#include "framework/sound/sound_manager.h"
#include "framework/sound/sound_object.h"

namespace halvek {

void UIPopupBase::Describe(Fields<UIPopupBase>& fields) {
    HALVEK_FIELDS(fields, m_szName, m_objRoot, m_soundObject, m_fOpenSoundDelay, m_audioOpen, m_audioClose,
                  m_bPlayDefaultSound, m_bPauseOnOpen);
    fields.ActionWithout("Open", &UIPopupBase::Open);
    HALVEK_ACTIONS(fields, Close, CloseSilently);
}

void UIPopupBase::Open(EventEx::On<> onClose) {
    // Comes before the check, so opening a shown popup changes its callback without a second sound
    // or pause.
    SetCloseCallback(std::move(onClose));
    if (isOpend()) return;
    Root().SetActive(true);
    PlaySoundOpen();
    if (m_bPauseOnOpen) m_pauseHandler.Pause();
}

void UIPopupBase::Close() {
    Hide(true);
}

void UIPopupBase::CloseSilently() {
    Hide(false);
}

void UIPopupBase::PlaySoundOpen() {
    if (m_audioOpen) {
        PlaySound(m_audioOpen);
    } else if (m_bPlayDefaultSound && SoundManager::IsInstantiated()) {
        SoundManager::Instance()->PlayEffectOpen();
    }
}

void UIPopupBase::PlaySoundClose() {
    if (m_audioClose) {
        PlaySound(m_audioClose);
    } else if (m_bPlayDefaultSound && SoundManager::IsInstantiated()) {
        SoundManager::Instance()->PlayEffectClose();
    }
}

void UIPopupBase::PlaySound(const Asset<AudioClip>& argClip) {
    // The popup's own sound object comes first and ignores the delay. Through the manager, the
    // delay holds back closing clips as well.
    if (m_soundObject) return m_soundObject->PlayOnce(argClip);
    if (!SoundManager::IsInstantiated()) return;
    if (m_fOpenSoundDelay > 0.0f) {
        SoundManager::Instance()->PlayEffectDelayed(argClip, m_fOpenSoundDelay);
    } else {
        SoundManager::Instance()->PlayEffect(argClip);
    }
}

void UIPopupBase::OnDestroy() {
    // Destroying an open popup drops its callback without running it, but still releases the
    // pause.
    m_onClose.DeleteAll();
    m_pauseHandler.Resume();
}

void UIPopupBase::OnCreate() {
    if (!m_objRoot) m_objRoot = object();
}

void UIPopupBase::SetCloseCallback(EventEx::On<> onClose) {
    m_onClose.DeleteAll();
    if (onClose) m_onClose.Add(std::move(onClose));
}

void UIPopupBase::Hide(bool withSound) {
    // Keeps the sound and the callback to one per opening, however often the popup is closed.
    if (!isOpend()) return;
    Root().SetActive(false);
    if (withSound) PlaySoundClose();
    m_pauseHandler.Resume();
    // Runs last, so the callback finds the popup hidden and this pause released.
    m_onClose.Call();
}

} // namespace halvek
