#pragma once

#include "game/data/tables/halvek_lab.h"
#include "ui/dashboard/ui_dashboard_mode.h"

namespace halvek {

class ChildMaker;

/// The laboratory screen: the researches of one tab.
class UILaboratory : public UIDashboardMode {
public:
    static inline EventEx::Type<int> onTab;

    static void Describe(Fields<UILaboratory>& fields);

    DASHBOARD_MODE mode() const override { return DASHBOARD_MODE::LABORATORY; }

    void OnClickTab(int tab) { SetTab(tab); }
    void SetTab(int tab);
    /// Null empties the list.
    void ListItem(const HalvekLab::List* researches);

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnLoadComplete();

    Ref<Object> m_objItemRoot;
    Ref<Object> m_prefabItem;
    /// One for each tab, from tab 1; that of the tab shown is lit.
    std::vector<Ref<Object>> m_objTabMarks;
    Ref<ChildMaker> m_makerItem;
    int m_iTabNo = 0;
};

} // namespace halvek
