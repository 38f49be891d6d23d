/*
 * Wraps the base popup's opening and closing in a pause of its own. From OnStart to OnDestroy it
 * listens to two static events, one that opens it and one that closes it.
 */
#include "ui/framework/ui_popup_pause.h"

#include "services/ads/ad_manager.h"

namespace halvek {

void UIPopupPause::Open(EventEx::On<> onClose) {
    m_pauseHandler.Pause();
    UIPopupBase::Open(std::move(onClose));
}

void UIPopupPause::Close() {
    // Released first, because the base runs the close callback before it returns.
    m_pauseHandler.Resume();
    UIPopupBase::Close();
}

void UIPopupPause::CloseSilently() {
    m_pauseHandler.Resume();
    UIPopupBase::CloseSilently();
}

void UIPopupPause::OnStart() {
    CloseSilently();
    TimeManager::onTimeOut.Add({this, &UIPopupPause::OnTimeOut});
    AdManager::onClosedVideo.Add({this, &UIPopupPause::OnClosedRewardVideo});
}

void UIPopupPause::OnDestroy() {
    UIPopupBase::OnDestroy();
    m_pauseHandler.Resume();
    TimeManager::onTimeOut.Delete({this, &UIPopupPause::OnTimeOut});
    AdManager::onClosedVideo.Delete({this, &UIPopupPause::OnClosedRewardVideo});
}

} // namespace halvek
