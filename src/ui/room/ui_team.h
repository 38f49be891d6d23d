#pragma once

#include "ui/room/ui_team_slot.h"

namespace halvek {

class ChildMaker;

/// A team bar: one slot for each place of a team. It also keeps which one team, if any, is being edited.
class UITeam : public Component {
public:
    /// Carries null when editing ends.
    static inline EventEx::Type<std::shared_ptr<Team>> onEditingMode;

    static void Describe(Fields<UITeam>& fields);

    static const std::shared_ptr<Team>& editingTeam() { return s_teamEditing; }
    static bool IsEditing(const std::shared_ptr<Team>& team) { return team && team == s_teamEditing; }
    static void SetEditTeam(std::shared_ptr<Team> team);

    const std::shared_ptr<Team>& teamWatching() const { return m_teamWatching; }
    /// Builds the slots, so the bar must have been active before.
    void SetTeam(std::shared_ptr<Team> team);
    Object& slotParent() const { return m_objSlotParent ? *m_objSlotParent : object(); }
    std::vector<Ref<UITeamSlot>> slots() const;
    Ref<UITeamSlot> GetEmptySlot() const;

    void OnClickEditTeam() { SetEditTeam(m_teamWatching); }
    void OnClickEditComplete() { SetEditTeam(nullptr); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnEditingMode(const std::shared_ptr<Team>& team);

    static inline std::shared_ptr<Team> s_teamEditing;

    Ref<UITeamSlot> m_prefabSlot;
    Ref<Object> m_objSlotParent;
    Ref<Transform> m_trDragParent;
    Ref<Object> m_objEditing;
    Ref<Object> m_objNotEditing;
    bool m_bUseDamageMeter = false;
    Ref<ChildMaker> m_slotMaker;
    std::shared_ptr<Team> m_teamWatching;
};

} // namespace halvek
