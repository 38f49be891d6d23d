#pragma once

#include "ui/framework/ui_popup_base.h"

namespace halvek {

/// Stops the game when the player comes back after a long absence, unless that was a rewarded video.
class UIPopupPause : public UIPopupBase {
public:
    using UIPopupBase::Open;
    void Open(EventEx::On<> onClose) override;
    void Close() override;
    void CloseSilently() override;

    virtual void OnTimeOut() { Open(); }
    void OnClosedRewardVideo() { CloseSilently(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    /// Held whatever `m_bPauseOnOpen` says.
    TimeManager::PauseHandler m_pauseHandler;
};

} // namespace halvek
