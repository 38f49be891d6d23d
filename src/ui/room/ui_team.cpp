/*
 * Shows a team as a row of slots and switches them between viewing and editing. The edited team is
 * a static shared by all bars: SetEditTeam stores it and calls onEditingMode, and each bar then
 * compares it with the team it watches. SetTeam rebuilds the slots, which afterwards follow
 * changes of their team on their own.
 */
#include "ui/room/ui_team.h"

#include "foundation/util/game_object_extensions.h"
#include "framework/core/child_maker.h"
#include "game/data/units/team.h"

namespace halvek {

void UITeam::Describe(Fields<UITeam>& fields) {
    HALVEK_FIELDS(fields, m_prefabSlot, m_objSlotParent, m_trDragParent, m_objEditing, m_objNotEditing,
                  m_bUseDamageMeter);
    HALVEK_ACTIONS(fields, OnClickEditTeam, OnClickEditComplete);
}

void UITeam::SetEditTeam(std::shared_ptr<Team> team) {
    // Stored before the event goes out, because the handlers read it through IsEditing and not
    // from the argument.
    s_teamEditing = std::move(team);
    onEditingMode.Call(s_teamEditing);
}

void UITeam::SetTeam(std::shared_ptr<Team> team) {
    // The same team again keeps its slots, so calling this repeatedly costs nothing.
    if (team == m_teamWatching) return;
    m_teamWatching = std::move(team);
    if (!m_slotMaker) return;
    m_slotMaker->ClearChildren();
    if (!m_teamWatching) return;

    for (int index = 0; index < std::ssize(m_teamWatching->members()); ++index) {
        const Ref<UITeamSlot> slot = m_slotMaker->CreateChild<UITeamSlot>();
        slot->SetTeamSlot(m_teamWatching, index, m_trDragParent);
        // A new slot has missed the last editing event and is told the state here.
        slot->SetEditing(IsEditing(m_teamWatching));
        if (m_bUseDamageMeter) slot->UseDamageMeter();
    }
}

// Looks the slots up under the maker's object on each call, so there is no second list to keep in
// step with SetTeam.
std::vector<Ref<UITeamSlot>> UITeam::slots() const {
    if (!m_slotMaker) return {};
    return m_slotMaker->object().GetComponentsInChildren<UITeamSlot>(Search::All);
}

Ref<UITeamSlot> UITeam::GetEmptySlot() const {
    for (const Ref<UITeamSlot>& slot : slots()) {
        if (slot->unitKey() == UnitInstanceKey::Empty) return slot;
    }
    return nullptr;
}

void UITeam::OnCreate() {
    if (m_prefabSlot) m_slotMaker = ChildMaker::CreateChildMaker(slotParent(), m_prefabSlot->object());
    onEditingMode.Add({this, &UITeam::OnEditingMode});
    // Editing may have begun before this bar existed, so the current state is applied at once.
    OnEditingMode(s_teamEditing);
}

void UITeam::OnDestroy() {
    // The event is static and outlives the bar; a hook left behind would call a destroyed object.
    onEditingMode.Delete({this, &UITeam::OnEditingMode});
}

void UITeam::OnEditingMode(const std::shared_ptr<Team>&) {
    const bool editing = IsEditing(m_teamWatching);
    for (const Ref<UITeamSlot>& slot : slots()) slot->SetEditing(editing);
    GameObjectExtensions::SafeSetActive(m_objEditing, editing);
    GameObjectExtensions::SafeSetActive(m_objNotEditing, !editing);
}

} // namespace halvek
