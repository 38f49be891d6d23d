#pragma once

#include "foundation/values/observable_type.h"
#include "ui/dashboard/ui_dashboard_mode.h"

namespace halvek {

/// The menu of modes and side popups. It is folded to one button while the unit room shows.
class UIDashboardMenu : public Component {
public:
    /// Raised by every `ShowMenu`, changed or not.
    static inline EventEx::Type<Ref<UIDashboardMenu>> onShowMenu;

    static void Describe(Fields<UIDashboardMenu>& fields);

    bool isShowMenu() const { return m_bSpread; }
    void ShowMenu(bool argShow);

    void OnClickMenu() { ShowMenu(true); }
    void OnClickRoom();
    void OnClickUpgrade() { UIDashboardMode::SetSelectedMode(DASHBOARD_MODE::UPGRADE); }
    void OnClickShop() { UIDashboardMode::SetSelectedMode(DASHBOARD_MODE::SHOP); }
    void OnClickAchievement() { UIDashboardMode::SetSelectedMode(DASHBOARD_MODE::ACHIEVEMENT); }
    void OnClickLaboratory();
    void OnClickExplore();

    void OnClickAttendance();
    void OnClickDailyMission();
    void OnClickOption();
    void OnClickHelp();
    void OnClickNotice();
    void OnClickMail();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    template <class Popup>
    void OpenAndFold() {
        Popup::RequestOpen();
        ShowMenu(false);
    }

    void OnChangedMode(DASHBOARD_MODE mode);
    void OnLabOpened(const ObEncBool& opened);
    void OnExploreOpened(const ObEncBool& opened);

    Ref<Object> m_objMenuButton;
    Ref<Object> m_objMenuSpread;
    bool m_bSpread = false;
    Ref<Object> m_objLaboratoryLock;
    Ref<Object> m_objExploreLock;
    /// The marks of the selected mode, in the order of the modes.
    std::vector<Ref<Object>> m_objSelectedMarks;
};

} // namespace halvek
