#pragma once

#include "ui/framework/ui_popup_global.h"

namespace halvek {

class ChildMaker;
class UIAttendDayItem;

/// The popup that lists the days of the attendance cycle.
class UIAttendance : public UIPopupGlobal<UIAttendance> {
public:
    static void Describe(Fields<UIAttendance>& fields);

    using UIPopupBase::Open;
    void Open(EventEx::On<> onClose) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void BuildDays();
    /// Keeps the items, since one of them may be waiting for its video to end.
    void ShowDays();

    Ref<Object> m_objItemRoot;
    Ref<Object> m_prefabItem;
    Ref<ChildMaker> m_makerItem;
    std::vector<std::pair<int, Ref<UIAttendDayItem>>> _days;
};

} // namespace halvek
