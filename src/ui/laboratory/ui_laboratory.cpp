/*
 * Lists the researches of one tab, one row for each. Choosing a tab rebuilds the rows, lights the
 * tab's mark and then announces the tab through onTab. The first tab is shown once the user data
 * has loaded, and a later load builds it anew.
 */
#include "ui/laboratory/ui_laboratory.h"

#include "framework/core/child_maker.h"
#include "game/data/profile/user_manager.h"
#include "ui/common/optional_widgets.h"
#include "ui/laboratory/ui_lab_list_item.h"

namespace halvek {

void UILaboratory::Describe(Fields<UILaboratory>& fields) {
    fields.Base<UIDashboardMode>();
    HALVEK_FIELDS(fields, m_objItemRoot, m_prefabItem, m_objTabMarks);
    HALVEK_ACTIONS(fields, OnClickTab);
}

void UILaboratory::SetTab(int tab) {
    // The exchange stores the new tab and returns the old one, so choosing the tab already shown
    // does not rebuild its rows.
    if (std::exchange(m_iTabNo, tab) == tab) return;
    ListItem(HalvekLab::GetResearchList(tab));
    // Tabs count from 1 and the marks from 0, so tab 1 lights index 0.
    GameObjectExtensions::SetActiveIndex(m_objTabMarks, tab - 1);
    onTab.Call(tab);
}

void UILaboratory::ListItem(const HalvekLab::List* researches) {
    if (!m_makerItem) m_makerItem = ChildMaker::CreateChildMaker(m_objItemRoot, m_prefabItem);
    if (!m_makerItem) return;
    // Clearing comes before the null check, so that a null list still removes the old rows.
    m_makerItem->ClearChildren();
    if (!researches) return;

    for (const auto& research : *researches) {
        if (!research) continue;
        m_makerItem->CreateChild<UILabListItem>()->Initialize(research,
                                                              UserManager::GetLabLevel(research->Key));
    }
    Show::Top(m_objItemRoot);
}

void UILaboratory::OnStart() {
    UIDashboardMode::OnStart();
    UserManager::onLoadComplete.Add({this, &UILaboratory::OnLoadComplete});
    // The data may have loaded before this screen started.
    if (UserManager::isLoadCompleted()) OnLoadComplete();
}

void UILaboratory::OnDestroy() {
    UIDashboardMode::OnDestroy();
    UserManager::onLoadComplete.Delete({this, &UILaboratory::OnLoadComplete});
}

void UILaboratory::OnLoadComplete() {
    // After a restore even the rows of the first tab are out of date.
    m_iTabNo = 0;
    SetTab(1);
}

} // namespace halvek
