#pragma once

#include "foundation/util/game_object_extensions.h"
#include "framework/localization/string_localizer.h"
#include "ui/framework/ui_popup_global.h"

namespace halvek {

class Label;
class RectTransform;

/// The settings that any game has: sound, music, frame rate, language, backup and restore. Each control
/// follows its setting, wherever that is changed.
class UIOptionBase : public UIPopupGlobal<UIOptionBase> {
public:
    static void Describe(Fields<UIOptionBase>& fields);

    using UIPopupGlobal::Open;
    void Open(EventEx::On<> onClose) override;

    /// Without an argument, each switches its setting over.
    void OnClickSound();
    void OnClickSound(bool argOn);
    void OnClickMusic();
    void OnClickMusic(bool argOn);
    void OnClickFrameRate();
    void OnClickFrameRate(bool argHigh);

    void OnClickLanguage();
    virtual void OnClickSave();
    virtual void OnClickLoad();
    virtual void OnClickCoupon() { CloseSilently(); }
    void OnClickRecord() { CloseSilently(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnSound(bool on) { m_togSound.SetToggle(on); }
    void OnMusic(bool on) { m_togMusic.SetToggle(on); }
    void OnFrameRate(int rate) { m_togFrame.SetToggle(rate < m_iFrameRateHigh); }
    void OnChangedLanguage(StringLocalizer::LANGUAGE language);

    ObjectToggle m_togSound;
    ObjectToggle m_togMusic;

    /// On while the rate is low.
    ObjectToggle m_togFrame;
    int m_iFrameRateHigh = 60;
    int m_iFrameRateLow = 30;
    Ref<Label> m_txtLanguage;
    Ref<RectTransform> m_rtContents;
};

} // namespace halvek
