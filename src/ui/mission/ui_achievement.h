#pragma once

#include "ui/dashboard/ui_dashboard_mode.h"

namespace halvek {

class ChildMaker;

/// The dashboard screen that lists every achievement.
class UIAchievement : public UIDashboardMode {
public:
    static void Describe(Fields<UIAchievement>& fields);

    DASHBOARD_MODE mode() const override { return DASHBOARD_MODE::ACHIEVEMENT; }

    /// Builds the rows anew.
    void Initialize();
    void OnClickRewardAll();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<Object> m_objItemRoot;
    Ref<Object> m_prefabItem;
    Ref<ChildMaker> m_makerItem;
};

} // namespace halvek
