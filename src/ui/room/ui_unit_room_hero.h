#pragma once

#include "ui/room/ui_unit_room.h"

namespace halvek {

/// The room of the heroes, which comes to the front when a new one arrives.
class UIUnitRoomHero : public UIUnitRoom<UIUnitHero, UnitHero> {
public:
    ROOM_TYPE type() const override { return ROOM_TYPE::HERO; }

protected:
    void AddUserUnits() override;
    Ref<UIUnitHero> AddUnitUI(const UnitPtr& hero) override;
    void OnCreate() override;

private:
    void OnUnitHeroOpened(const UnitPtr& hero);
    void OnUnitHeroAdded(const UnitPtr& hero);
    void OnUnitUIBeginDrag(FigureBase&, const PointerEvent&) { ShowTeamSlotIsEmpty(true); }
    void OnUnitUIDrag(FigureBase& figure, const PointerEvent& eventData) {
        OnRoomUnitDrag(figure, eventData);
    }
    void OnUnitUIEndDrag(FigureBase& figure, const PointerEvent& eventData);
};

} // namespace halvek
