#include "ui/dashboard/ui_dashboard_mode.h"

namespace halvek {

void UIDashboardMode::Describe(Fields<UIDashboardMode>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_ACTIONS(fields, Escape, OnClickRoom, OnClickUpgrade, OnClickLaboratory);
}

void UIDashboardMode::AddObserverMode(const EventEx::On<DASHBOARD_MODE>& callback, bool bCallbackNow) {
    if (callback) s_eMode.AddObserver(callback, bCallbackNow);
}

void UIDashboardMode::OnChangedMode(DASHBOARD_MODE argMode) {
    if (argMode == mode()) {
        Open();
    } else {
        Close();
    }
}

void UIDashboardMode::OnStart() {
    // The screens are authored open, and putting them away at launch should make no sound.
    if (selectedMode() != mode()) CloseSilently();
    AddObserverMode({this, &UIDashboardMode::OnChangedMode}, true);
}

void UIDashboardMode::OnDestroy() {
    UIPopupBase::OnDestroy();
    DelObserverMode({this, &UIDashboardMode::OnChangedMode});
}

} // namespace halvek
