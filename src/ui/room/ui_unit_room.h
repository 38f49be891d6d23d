#pragma once

#include "engine/core/ordered_map.h"
#include "foundation/events/subscriptions.h"
#include "ui/room/ui_team.h"
#include "ui/room/ui_unit_instance.h"
#include "ui/room/ui_unit_room_base.h"

namespace halvek {

/// A floor with a figure for each of the player's units of one kind that is not in the team, and the drag and
/// drop between that floor and the team bar.
template <class TFigure, class TUnit>
class UIUnitRoom : public UIUnitRoomBase {
public:
    using UnitPtr = std::shared_ptr<TUnit>;

    static void Describe(Fields<UIUnitRoom>& fields);

    const OrderedMap<UnitInstanceKey, Ref<TFigure>>& instances() const { return m_dicInstances; }
    Ref<TFigure> GetUnitUI(const UnitPtr& unit) const;
    Transform& trUnitParent() const;
    /// A point of the floor, in canvas world units.
    Vector2 randomUnitPosition() const;

    void SetTeam(std::shared_ptr<Team> team);
    /// Of the slots that the figure overlaps, the nearest.
    Ref<UITeamSlot> GetDropSlot(const Ref<IUnitInstanceUI>& figure) const;

protected:
    using FigureBase = UIUnitCharBase<TUnit>;

    virtual void AddUserUnits() = 0;
    virtual Ref<TFigure> AddUnitUI(const UnitPtr& unit);
    virtual bool DelUnitUI(const UnitPtr& unit);
    virtual void OnLoadComplete();
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    bool IsTeamMember(const UnitPtr& unit) const;
    /// Draws those lower on the floor in front.
    void SortUnits();
    void ShowTeamSlotIsEmpty(bool show);
    void SetDragActiveSlot(const Ref<UITeamSlot>& slot);
    void OnRoomUnitDrag(FigureBase& figure, const PointerEvent& eventData);
    void OnRoomUnitEndDrag(FigureBase& figure, const PointerEvent& eventData);

    Subscriptions _subscriptions;

private:
    /// The unit's figure, or a new one that is not yet the room's.
    Ref<TFigure> CreateUnitUI(const UnitPtr& unit);
    void AddUnitUI(TFigure& figure);
    void DropToFloor(FigureBase& figure);
    void ClearUnitUIs();
    void RefillIfStarted();
    void OnTeamChanged(const std::shared_ptr<Team>& team);
    void OnTeamSlotBeginDrag(UITeamSlot& slot, const PointerEvent& eventData);
    void OnTeamSlotDrag(UITeamSlot& slot, const PointerEvent& eventData);
    void OnTeamSlotEndDrag(UITeamSlot& slot, const PointerEvent& eventData);

    Ref<TFigure> m_prefabInstanceUI;
    Ref<UITeam> m_uiTeam;
    std::shared_ptr<Team> m_teamWatching;
    Ref<RectTransform> m_rectTrUnitArea;
    Ref<RectTransform> m_rectTrDragArea;
    OrderedMap<UnitInstanceKey, Ref<TFigure>> m_dicInstances;
    Ref<UITeamSlot> m_uiDropActiveSlot;
};

extern template class UIUnitRoom<UIUnitInstance, UnitInstance>;
extern template class UIUnitRoom<UIUnitHero, UnitHero>;

} // namespace halvek
