/*
 * Passes clicks on to the global settings and draws the controls from what those settings report.
 * The click handlers for sound, music and frame rate leave their toggles alone: each toggle moves
 * when its observer is called, so a change made elsewhere shows up as well. OnStart draws the
 * current state, subscribes and closes the popup, and OnDestroy takes the same subscriptions back.
 */
#include "ui/options/ui_option_base.h"

#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "framework/cloud/cloud_manager.h"
#include "framework/core/frame_rate_manager.h"
#include "framework/sound/sound_object_base.h"
#include "ui/options/ui_button_language.h"

namespace halvek {
namespace {

constexpr auto kSoundSwitch = SoundObjectBase::TYPE::SOUNDS;
constexpr auto kMusicSwitch = SoundObjectBase::TYPE::MUSIC;

} // namespace

void UIOptionBase::Describe(Fields<UIOptionBase>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_togSound, m_togMusic, m_togFrame, m_iFrameRateHigh, m_iFrameRateLow,
                  m_txtLanguage, m_rtContents);
    HALVEK_ACTIONS(fields, OnClickLanguage, OnClickSave, OnClickLoad, OnClickCoupon, OnClickRecord);
    // These three methods are overloaded, so each name is bound twice: without an argument for a
    // control that switches the setting over, and with a bool for one that passes the wanted
    // state.
    fields.ActionWithout("OnClickSound", &UIOptionBase::OnClickSound)
        .ActionWith("OnClickSound", &UIOptionBase::OnClickSound)
        .ActionWithout("OnClickMusic", &UIOptionBase::OnClickMusic)
        .ActionWith("OnClickMusic", &UIOptionBase::OnClickMusic)
        .ActionWithout("OnClickFrameRate", &UIOptionBase::OnClickFrameRate)
        .ActionWith("OnClickFrameRate", &UIOptionBase::OnClickFrameRate);
}

void UIOptionBase::Open(EventEx::On<> onClose) {
    UIPopupGlobal::Open(std::move(onClose));
    // Only the vertical offset is reset, so contents left at (10, 350) open at (10, 0).
    if (m_rtContents) m_rtContents->SetAnchoredPosition({m_rtContents->AnchoredPosition().x, 0.0f});
}

void UIOptionBase::OnClickSound() {
    OnClickSound(!SoundObjectBase::IsOn(kSoundSwitch));
}

void UIOptionBase::OnClickSound(bool argOn) {
    SoundObjectBase::SetOn(kSoundSwitch, argOn);
}

void UIOptionBase::OnClickMusic() {
    OnClickMusic(!SoundObjectBase::IsOn(kMusicSwitch));
}

void UIOptionBase::OnClickMusic(bool argOn) {
    SoundObjectBase::SetOn(kMusicSwitch, argOn);
}

void UIOptionBase::OnClickFrameRate() {
    // Any rate below the high one counts as low. With the defaults of 60 and 30, a rate of 30 or
    // 45 goes to 60, and 60 goes to 30.
    OnClickFrameRate(FrameRateManager::currentFrameRate.value() < m_iFrameRateHigh);
}

void UIOptionBase::OnClickFrameRate(bool argHigh) {
    FrameRateManager::currentFrameRate.SetValue(argHigh ? m_iFrameRateHigh : m_iFrameRateLow);
}

void UIOptionBase::OnClickLanguage() {
    UIPopupLanguage::RequestOpen();
}

void UIOptionBase::OnClickSave() {
    CloudManager::AskSaveCloud();
}

void UIOptionBase::OnClickLoad() {
    CloudManager::AskLoadCloud();
}

void UIOptionBase::OnStart() {
    // Sound, music and language are drawn by hand here, while the frame rate gets its first call
    // through the `true` passed to AddObserver.
    OnSound(SoundObjectBase::IsOn(kSoundSwitch));
    OnMusic(SoundObjectBase::IsOn(kMusicSwitch));
    OnChangedLanguage(StringLocalizer::currentLanguage());

    SoundObjectBase::AddObserver(kSoundSwitch, {this, &UIOptionBase::OnSound});
    SoundObjectBase::AddObserver(kMusicSwitch, {this, &UIOptionBase::OnMusic});
    FrameRateManager::currentFrameRate.AddObserver({this, &UIOptionBase::OnFrameRate}, true);
    StringLocalizer::onLanguage.Add({this, &UIOptionBase::OnChangedLanguage});
    CloseSilently();
}

void UIOptionBase::OnDestroy() {
    UIPopupGlobal::OnDestroy();
    // Each removal names the same object and method as in OnStart. A pair left behind would be
    // called on a destroyed popup.
    SoundObjectBase::DelObserver(kSoundSwitch, {this, &UIOptionBase::OnSound});
    SoundObjectBase::DelObserver(kMusicSwitch, {this, &UIOptionBase::OnMusic});
    FrameRateManager::currentFrameRate.DelObserver({this, &UIOptionBase::OnFrameRate});
    StringLocalizer::onLanguage.Delete({this, &UIOptionBase::OnChangedLanguage});
}

void UIOptionBase::OnChangedLanguage(StringLocalizer::LANGUAGE language) {
    if (m_txtLanguage) m_txtLanguage->SetText(StringLocalizer::GetLanguageName(language));
}

} // namespace halvek
