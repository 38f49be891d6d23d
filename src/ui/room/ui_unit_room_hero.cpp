/*
 * Fills the hero room with the heroes of UserManager that are not in the team, and answers the
 * events of UserManager and of the hero figures. The subscriptions are made in OnCreate, after the
 * base has done its part, and the drag handlers pass the main work to the base room.
 */
#include "ui/room/ui_unit_room_hero.h"

#include "game/data/profile/user_manager.h"
#include "game/data/units/unit_hero.h"

namespace halvek {

void UIUnitRoomHero::AddUserUnits() {
    for (const auto& [id, hero] : UserManager::heroes()) AddUnitUI(hero);
    SortUnits();
}

Ref<UIUnitHero> UIUnitRoomHero::AddUnitUI(const UnitPtr& hero) {
    // A team member gets no figure here, so callers must expect null.
    return IsTeamMember(hero) ? nullptr : UIUnitRoom::AddUnitUI(hero);
}

void UIUnitRoomHero::OnCreate() {
    UIUnitRoom::OnCreate();
    _subscriptions.Add(UserManager::onUnitHeroOpened, {this, &UIUnitRoomHero::OnUnitHeroOpened});
    _subscriptions.Add(UserManager::onUnitHeroAdded, {this, &UIUnitRoomHero::OnUnitHeroAdded});
    _subscriptions.Add(UIUnitHero::onBeginDrag, {this, &UIUnitRoomHero::OnUnitUIBeginDrag});
    _subscriptions.Add(UIUnitHero::onDrag, {this, &UIUnitRoomHero::OnUnitUIDrag});
    _subscriptions.Add(UIUnitHero::onEndDrag, {this, &UIUnitRoomHero::OnUnitUIEndDrag});
}

void UIUnitRoomHero::OnUnitHeroOpened(const UnitPtr& hero) {
    SetSelectedType(ROOM_TYPE::HERO);
    if (const Ref<UIUnitHero> figure = AddUnitUI(hero)) figure->PlayEffect(UNIT_EFFECT_TYPE::SUMMON);
}

void UIUnitRoomHero::OnUnitHeroAdded(const UnitPtr& hero) {
    // Unlike OnUnitHeroOpened, this adds no figure and leaves the selection alone: a hero without
    // a figure here is passed over.
    if (const Ref<UIUnitHero> figure = GetUnitUI(hero)) figure->PlayEffect(UNIT_EFFECT_TYPE::SUMMON);
}

void UIUnitRoomHero::OnUnitUIEndDrag(FigureBase& figure, const PointerEvent& eventData) {
    OnRoomUnitEndDrag(figure, eventData);
    SortUnits();
    ShowTeamSlotIsEmpty(false);
}

} // namespace halvek
