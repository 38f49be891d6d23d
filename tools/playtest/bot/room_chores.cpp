/*
 * Works the unit room: it summons, merges, fields the strongest waiting unit and buys faster
 * summons. Choices are made from UserManager's data, and the chosen unit is then looked up among
 * the room's views to have something to drag. So ShowRoom must have succeeded before FindOnFloor
 * is called.
 */
#include "game/data/profile/unit_generator.h"
#include "game/data/profile/user_manager.h"
#include "playtest/bot/chores.h"
#include "playtest/bot/hands.h"
#include "playtest/sight.h"
#include "ui/room/ui_unit_instance.h"
#include "ui/room/ui_unit_room_base.h"

#include <fmt/format.h>

#include <ranges>

namespace halvek {
namespace {

using Figure = UserManager::Figure;
using Soldier = UserManager::Soldier;

bool ShowRoom(Hands& hands, ROOM_TYPE room) {
    if (!hands.Show(DASHBOARD_MODE::ROOM)) return false;
    return UIUnitRoomBase::selectedType() == room ||
           hands.Tap(room == ROOM_TYPE::HERO ? "Room/HeroTab" : "Room/SoldierTab");
}

bool ShowSoldiers(Hands& hands) {
    return ShowRoom(hands, ROOM_TYPE::NORMAL);
}

template <class View>
Ref<Object> FindOnFloor(const Figure& figure) {
    // Comes back empty-handed, with an empty Ref, when none of the room's views shows the unit.
    for (const Ref<View>& view : Sight::Find("Dashboard/Room")->GetComponentsInChildren<View>()) {
        if (TeamExtensions::IsEqual(Figure(view->unit()), figure)) return &view->object();
    }
    return {};
}

std::string SlotPath(int slot) {
    return fmt::format("Room/Team/Slots/{}", slot);
}

/// Rank comes first, since a newcomer's first levels are cheap. An empty slot is the weakest of all.
std::pair<int, float> Strength(const Figure& figure) {
    if (!figure) return {};
    const auto unit = figure->GetUserUnit();
    // Pairs compare from the left, so {3, 10} beats {2, 500}, and attack power only settles equal
    // ranks.
    return {unit->rank(), unit->attackPower()};
}

std::vector<Soldier> WaitingSoldiers() {
    // A list of its own, so that a loop over it does not walk UserManager's containers while a
    // merge changes them.
    std::vector<Soldier> waiting;
    for (const auto& [id, kind] : UserManager::units()) {
        std::ranges::copy_if(kind->instances(), std::back_inserter(waiting),
                             std::not_fn(&UserManager::IsTeamMember));
    }
    return waiting;
}

Figure StrongestWaiting() {
    Figure strongest;
    const auto consider = [&strongest](const Figure& figure) {
        // The strict comparison keeps the first of equals. Soldiers are considered before heroes,
        // so a hero has to be stronger than the best soldier to be chosen.
        if (!UserManager::IsTeamMember(figure) && Strength(figure) > Strength(strongest)) strongest = figure;
    };
    for (const Soldier& soldier : WaitingSoldiers()) consider(soldier);
    for (const auto& [id, hero] : UserManager::heroes()) consider(hero);
    return strongest;
}

int WeakestSlot() {
    const auto strengthIn = [](int slot) { return Strength(UserManager::teamNormal()->GetMemberUnit(slot)); };
    // The first of equally weak slots wins, so empty ones fill up from the lowest number.
    return std::ranges::min(std::views::iota(0, UserManager::MAX_TEAM_MEMBER_COUNT), {}, strengthIn);
}

bool DragTogether(Hands& hands, const Soldier& soldier, const Soldier& partner) {
    if (!hands.Drag(FindOnFloor<UIUnitInstance>(soldier), FindOnFloor<UIUnitInstance>(partner))) return false;
    // Only a pair of different characters has a question to answer. The tap's result does not
    // matter, since the drag has already been made.
    if (soldier->characterID() != partner->characterID()) hands.Tap("Question/Yes");
    return true;
}

} // namespace

bool Chores::Summon(Hands& hands) {
    const auto canSummon = [] { return UnitGenerator::genPoint().Value() > 0 && !UserManager::isFullRoom(); };
    if (!canSummon() || !ShowSoldiers(hands)) return false;
    const Ref<Object> button = Sight::Find("Room/Summon");
    // Asked again before each tap, because a summon may use up the points or fill the room.
    while (canSummon() && hands.TapQuickly(button)) {
    }
    return true;
}

bool Chores::Merge(Hands& hands) {
    for (const Soldier& soldier : WaitingSoldiers()) {
        const std::vector<Soldier> partners = UserManager::GetMergeTargets(soldier);
        // One merge a call is enough. If this pair cannot be dragged, the next soldier gets a try.
        if (!partners.empty() && ShowSoldiers(hands) && DragTogether(hands, soldier, partners.front()))
            return true;
    }
    return false;
}

bool Chores::MergeMembers(Hands& hands) {
    // Taking members out for a merge would thin the team further, so a team with an empty slot is
    // left alone.
    if (UserManager::teamNormal()->GetEmptyIndex() >= 0) return false;
    const auto isSingle = [](const Soldier& soldier) {
        return UserManager::GetMergeTargets(soldier).empty();
    };
    // Jammed means that the room is full and no waiting soldier has a partner, so only a merge
    // that involves the team can make room.
    const bool isJammed = UserManager::isFullRoom() && std::ranges::all_of(WaitingSoldiers(), isSingle);
    for (const auto& [id, kind] : UserManager::units()) {
        // A pair of rank 3, say, is worth merging when it makes a hero or when no unit of rank 4
        // is found.
        const bool leadsToNews = kind->isMergeHero() || !UserManager::GetUnitRank(kind->rank() + 1);
        if (kind->amount() < 2 || !(leadsToNews || isJammed) || !ShowSoldiers(hands)) continue;
        // Automatic merging may have been quicker.
        if (kind->amount() < 2) return true;

        const Soldier soldier = kind->instances()[0], partner = kind->instances()[1];
        // Either of the two may stand in the team, and must leave its slot before it can be
        // dragged on the floor.
        for (const Soldier& member : {soldier, partner}) {
            const int slot = UserManager::teamNormal()->GetMemberIndex(member);
            if (slot >= 0) hands.Tap(SlotPath(slot) + "/Remove");
        }
        return DragTogether(hands, soldier, partner);
    }
    return false;
}

bool Chores::FieldTheBest(Hands& hands) {
    const Figure newcomer = StrongestWaiting();
    const int slot = WeakestSlot();
    // An equal unit is not swapped in, or two equals would take turns forever. When nobody waits,
    // the newcomer counts as {0, 0} and beats no slot, so it is not dereferenced below.
    if (Strength(newcomer) <= Strength(UserManager::teamNormal()->GetMemberUnit(slot))) return false;

    const bool isHero = newcomer->isHeroUnit();
    if (!ShowRoom(hands, isHero ? ROOM_TYPE::HERO : ROOM_TYPE::NORMAL)) return false;
    return hands.Drag(isHero ? FindOnFloor<UIUnitHero>(newcomer) : FindOnFloor<UIUnitInstance>(newcomer),
                      Sight::Find(SlotPath(slot)));
}

bool Chores::SpeedUpSummons(Hands& hands) {
    const bool isWanted = UnitGenerator::isAutoPlayOpened().Value() && !UnitGenerator::isSpeedUp().Value() &&
                          UserManager::userGem().Value() >= UnitGenerator::SPEED_UP_PRICE;
    return isWanted && ShowSoldiers(hands) && hands.Tap("Room/Boosts") && hands.Tap("Boosts/Speed/Gems");
}

} // namespace halvek
