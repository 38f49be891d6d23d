#pragma once

#include "engine/reflect/enum_names.h"
#include "foundation/events/observed_value.h"
#include "ui/framework/ui_popup_base.h"

namespace halvek {

enum class DASHBOARD_MODE { ROOM, UPGRADE, LABORATORY, SHOP, EXPLORE, ACHIEVEMENT };
HALVEK_ENUM(DASHBOARD_MODE, ROOM, UPGRADE, LABORATORY, SHOP, EXPLORE, ACHIEVEMENT);

/// The base of the screens that take turns in the lower half. Each is open while its mode is the selected
/// one.
class UIDashboardMode : public UIPopupBase {
public:
    static void Describe(Fields<UIDashboardMode>& fields);

    static DASHBOARD_MODE selectedMode() { return s_eMode.value(); }
    static void SetSelectedMode(DASHBOARD_MODE value) { s_eMode.SetValue(value); }
    static void AddObserverMode(const EventEx::On<DASHBOARD_MODE>& callback, bool bCallbackNow);
    static void DelObserverMode(const EventEx::On<DASHBOARD_MODE>& callback) {
        s_eMode.DelObserver(callback);
    }

    virtual DASHBOARD_MODE mode() const = 0;
    virtual void OnChangedMode(DASHBOARD_MODE argMode);

    void Escape() { SetSelectedMode(DASHBOARD_MODE::ROOM); }
    void OnClickRoom() { SetSelectedMode(DASHBOARD_MODE::ROOM); }
    void OnClickUpgrade() { SetSelectedMode(DASHBOARD_MODE::UPGRADE); }
    void OnClickLaboratory() { SetSelectedMode(DASHBOARD_MODE::LABORATORY); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline EventEx::Value<DASHBOARD_MODE> s_eMode{DASHBOARD_MODE::ROOM};
};

/// The mode that shows the two unit rooms and their team bar.
class UIDashboardRoom : public UIDashboardMode {
public:
    DASHBOARD_MODE mode() const override { return DASHBOARD_MODE::ROOM; }
};

} // namespace halvek
