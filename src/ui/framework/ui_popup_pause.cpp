#include "ui/framework/ui_popup_pause.h"

namespace halvek {

void UIPopupPause::Open(EventEx::On<> onClose) {
    m_pauseHandler.Pause();
    UIPopupBase::Open(std::move(onClose));
}

void UIPopupPause::Close() {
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
}

void UIPopupPause::OnDestroy() {
    UIPopupBase::OnDestroy();
    m_pauseHandler.Resume();
    TimeManager::onTimeOut.Delete({this, &UIPopupPause::OnTimeOut});
}

} // namespace halvek
