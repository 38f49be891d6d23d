/*
 * Owns the player's soldiers, heroes and team, and merges two soldiers into something better.
 * Soldiers are held by kind, each kind with many separate copies, while a hero is a single figure
 * with an amount. Additions and removals edit the shared state, save it locally and then raise
 * their event, so listeners see data that is already stored. A merge checks its inputs against
 * GetMergeTargets and settles the result before it deletes anything, so a failed merge costs no
 * soldiers. Team changes accept only figures that are still owned.
 */
#include <algorithm>

#include "engine/math/random.h"
#include "foundation/util/number_extensions.h"
#include "framework/cloud/cloud_manager.h"
#include "framework/sound/sound_manager.h"
#include "game/data/data_hooks.h"
#include "game/data/profile/user_manager_state.h"
#include "game/data/settings/merge_setting.h"
#include "game/data/tables/character.h"
#include "game/data/tables/halvek_treasure.h"

namespace halvek {

namespace {

constexpr int kPlainTopRank = HalvekCharNormal::RANK_MERGE_HERO;
// The shiny rank must follow the plain top rank directly; MergeIntoHero treats this rank and those
// above it as shiny.
constexpr int kShinyRank = kPlainTopRank + 1;
/// How far from the first the further heroes of one merge may appear.
constexpr float kHeroScatter = 50.0f;

/// The soldier of that rank, provided that a copy of it can be made.
std::shared_ptr<HalvekCharNormal> FindCreatableRank(int rank) {
    const auto row = HalvekCharNormal::GetRankData(rank);
    return row && Character::GetData(row->Key) ? row : nullptr;
}

// Draws a new position for each attempt and drops failed ones, so the result can be shorter than
// amount: 5 soldiers for a room with 2 free places give 2 figures. An amount of 0 or less gives
// none.
template <class AddOne>
std::vector<UserManager::Figure> AddAtRandomPositions(int amount, AddOne addOne) {
    std::vector<UserManager::Figure> added;
    for (int i = 0; i < amount; ++i) {
        if (auto figure = addOne(DataHooks::randomUnitGenPosition())) added.push_back(std::move(figure));
    }
    return added;
}

// Looks the figure up again by its key, so a pointer kept to a deleted soldier does not pass as
// owned.
bool IsOwned(const UserManager::Figure& figure) {
    return figure && UserManager::GetUnitInstance(figure->GetKey());
}

} // namespace

const UserManager::ById<UnitNormal>& UserManager::units() {
    return *state().s_dicUnit;
}

const UserManager::ById<UnitHero>& UserManager::heroes() {
    return *state().s_dicHeroes;
}

std::shared_ptr<Team> UserManager::teamNormal() {
    return state().s_teamNormal.value();
}

ObEncInt& UserManager::roomSize() {
    return state().s_iRoomSize;
}

// Counts soldiers only; heroes are left out.
int UserManager::unitInstanceCount() {
    int count = 0;
    for (const auto& [id, unit] : units()) count += unit->amount();
    return count;
}

void UserManager::OnOptionForRoomSize(OPTION option, float total) {
    if (option != OPTION::WAITING_ROOM_CAPACITY) return;
    // The total comes on top of the option's base value: a base of 50 and a total of 10 give 60.
    // It replaces the old size, so repeated calls do not add up.
    roomSize().SetValue(ToInt(OptionList::GetBaseValue(option, 0.0f) + total));
}

std::shared_ptr<Unit> UserManager::GetUserUnit(int characterId) {
    if (Hero hero = GetHero(characterId)) return hero;
    return GetUnit(characterId);
}

// Null both for a rank without a row and for a soldier kind the player has not had yet.
std::shared_ptr<UnitNormal> UserManager::GetUnitRank(int rank) {
    const auto row = HalvekCharNormal::GetRankData(rank);
    return row ? GetUnit(row->Key) : nullptr;
}

UserManager::Figure UserManager::GetUnitInstance(const UnitInstanceKey& key) {
    if (key.IsEmpty()) return nullptr;
    // A key without a unique ID means a hero, since the character ID alone identifies that one
    // figure. Soldiers need the unique ID to tell their copies apart.
    if (!key.uniqueID || key.uniqueID->empty()) return GetHero(key.characterID);
    const auto unit = GetUnit(key.characterID);
    return unit ? unit->GetInstance(key) : nullptr;
}

bool UserManager::HasUnit(const std::shared_ptr<IUnit>& unit) {
    // A soldier kind keeps its entry after its last copy is gone, so the entry alone proves
    // nothing and the amount has to be checked.
    return unit && (unit->isHeroUnit() || unit->amount() > 0);
}

// The first copy of a kind raises two events: onUnitNormalCreated before the copy is added, then
// onUnitNormalAdded. Null means a full room or an id that no unit could be created for.
UserManager::Soldier UserManager::AddUnit(int characterId, Vector2 position, bool checkCapacity) {
    if (checkCapacity && isFullRoom()) return nullptr;

    auto unit = GetUnit(characterId);
    if (!unit) {
        unit = UnitNormal::CreateUnit(HalvekCharNormal::GetData(characterId));
        if (!unit) return nullptr;
        state().s_dicUnit->insert_or_assign(characterId, unit);
        state().s_dicUnit.SaveLocal();
        onUnitNormalCreated.Call(unit);
    }
    Soldier instance = unit->AddInstance(position);
    state().s_dicUnit.SaveLocal();
    onUnitNormalAdded.Call(unit, instance);
    return instance;
}

std::vector<UserManager::Figure> UserManager::AddUnit(int characterId, int amount, bool checkCapacity) {
    // The room is tested anew for each copy, so it can fill up partway through.
    return AddAtRandomPositions(
        amount, [=](Vector2 position) { return AddUnit(characterId, position, checkCapacity); });
}

std::vector<UserManager::Figure> UserManager::AddUnit(UnitAmount amount, bool checkCapacity) {
    return AddUnit(amount.characterID(), amount.isEmpty() ? 0 : amount.amount(), checkCapacity);
}

// Only the first copy creates a figure and uses the position. Later ones raise the amount of the
// existing hero and return that same object.
UserManager::Hero UserManager::AddHero(int characterId, Vector2 position) {
    Hero hero = GetHero(characterId);
    const bool isFirstCopy = !hero;
    if (isFirstCopy) {
        hero = UnitHero::CreateUnit(characterId);
        if (!hero) return nullptr;
        hero->SetPosition(position);
        hero->SetPositionPrev(position);
        state().s_dicHeroes->insert_or_assign(characterId, hero);
    } else {
        hero->AddAmount(1);
    }
    // Comes before the event, which is onUnitHeroOpened for the first copy and onUnitHeroAdded for
    // the others.
    state().s_dicHeroes.SaveLocal();
    (isFirstCopy ? onUnitHeroOpened : onUnitHeroAdded).Call(hero);
    return hero;
}

std::vector<UserManager::Figure> UserManager::AddHero(int characterId, int amount) {
    return AddAtRandomPositions(amount, [=](Vector2 position) { return AddHero(characterId, position); });
}

std::vector<UserManager::Figure> UserManager::AddHero(UnitAmount amount) {
    return AddHero(amount.characterID(), amount.isEmpty() ? 0 : amount.amount());
}

// The tables decide whether the id is a soldier or a hero. Room capacity is not checked, so a full
// room does not block the grant. An id in neither table gives null.
UserManager::Figure UserManager::AddUserUnit(int characterId, Vector2 position) {
    if (HalvekCharNormal::IsExist(characterId)) return AddUnit(characterId, position, false);
    return HalvekCharHero::IsExist(characterId) ? AddHero(characterId, position) : nullptr;
}

std::vector<UserManager::Figure> UserManager::AddUserUnit(UnitAmount amount) {
    if (HalvekCharNormal::IsExist(amount.characterID())) return AddUnit(amount, false);
    return HalvekCharHero::IsExist(amount.characterID()) ? AddHero(amount) : std::vector<Figure>();
}

bool UserManager::DelUnit(const Soldier& instance) {
    const auto unit = instance ? GetUnit(instance->characterID()) : nullptr;
    // Removes the copy but leaves the kind in the map, even with no copies left.
    if (!unit || !unit->DelInstance(instance)) return false;

    state().s_dicUnit.SaveLocal();
    onUnitNormalDeleted.Call(unit, instance);
    return true;
}

std::vector<UserManager::Soldier> UserManager::GetMergeTargets(const Soldier& instance) {
    const auto unit = instance ? GetUnit(instance->characterID()) : nullptr;
    // A team member cannot be merged, neither as the starting soldier nor as a target.
    if (!unit || IsTeamMember(instance)) return {};

    std::vector<Soldier> targets;
    const auto addFreeCopies = [&](const UnitNormal& kind) {
        for (const Soldier& copy : kind.instances()) {
            if (!TeamExtensions::IsEqual(Figure(copy), Figure(instance)) && !IsTeamMember(copy))
                targets.push_back(copy);
        }
    };
    addFreeCopies(*unit);
    if (!unit->isMergeHero()) return targets;

    // Soldiers that merge into heroes may also be paired across ranks, for example a plain top one
    // with a shiny one. The own kind is skipped because its copies are already in the list.
    for (int rank = kPlainTopRank; rank <= HalvekCharNormal::UNIT_LAST_RANK(); ++rank) {
        if (const auto other = GetUnitRank(rank); other && other != unit) addFreeCopies(*other);
    }
    return targets;
}

// Takes both soldiers by value, so they stay alive after DelUnit has removed them from the state
// and a's position can still be read.
UserManager::Figure UserManager::MergeUnit(Soldier a, Soldier b) {
    if (!b || !IsOwned(a)) return nullptr;
    // This one test ensures that b is owned, is not a itself, is outside the team and is of a
    // fitting kind.
    if (std::ranges::count(GetMergeTargets(a), b->GetKey(), &UnitInstance::GetKey) == 0) return nullptr;

    Figure result = GetUnit(a->characterID())->isMergeHero() ? MergeIntoHero(a, b) : MergeIntoSoldier(a, b);
    if (!result) return nullptr;
    SoundManager::ReqPlayEffect(std::string("UnitMerge"));
    onUnitMerged.Call(result);
    return result;
}

UserManager::Figure UserManager::MergeIntoSoldier(const Soldier& a, const Soldier& b) {
    const auto row = HalvekCharNormal::GetData(a->characterID());
    auto next = row ? FindCreatableRank(row->Rank + 1) : nullptr;
    if (!next) {
        DebugEmpty::LogErrorFormat("UserManager.MergeUnit(rank = {0}) is failed! next rank is not exist",
                                   row ? row->Rank : 0);
        return nullptr;
    }
    if (next->Rank == kPlainTopRank) {
        // The shiny row is looked up first because CheckShinyUnit changes the miss count and must
        // run only when a shiny soldier can really be made.
        if (const auto shiny = FindCreatableRank(kShinyRank); shiny && CheckShinyUnit()) next = shiny;
    }

    DelUnit(a);
    DelUnit(b);
    // Needs no capacity check, as two soldiers have left and one comes in.
    return AddUnit(next->Key, a->position(), false);
}

UserManager::Figure UserManager::MergeIntoHero(const Soldier& a, const Soldier& b) {
    const int rankA = GetUnit(a->characterID())->rank();
    const int rankB = GetUnit(b->characterID())->rank();
    const int group = HalvekTreasure::GetMergeHeroGroupID(rankA, rankB);
    const auto treasure = HalvekTreasure::PickRandomTreasure(group);
    if (!treasure || treasure->GetRewardData().isEmpty()) {
        DebugEmpty::LogErrorFormat(
            "UserManager.MergeUnit(rank a = {0}, rank b = {1}) is failed! no HalvekTreasure(groupID = {2})",
            rankA, rankB, group);
        return nullptr;
    }
    const UnitAmount prize = treasure->GetRewardData().unitReward();
    // The last refusal: the prize must be a known hero with a character row before the two
    // soldiers are given up.
    if (!HalvekCharHero::IsExist(prize.characterID()) || !Character::GetData(prize.characterID())) {
        DebugEmpty::LogErrorFormat(
            "UserManager.MergeUnit(rank a = {0}, rank b = {1}) is failed! no HalvekCharHero(ID = {2})", rankA,
            rankB, prize.characterID());
        return nullptr;
    }

    DelUnit(a);
    DelUnit(b);
    // Each comparison counts as 0 or 1. A shiny and a plain soldier give 1 shiny piece and 1 plain
    // piece; the two numbers add up to 2.
    const int shinyPieces = (rankA >= kShinyRank) + (rankB >= kShinyRank);
    const int pieces = 2 - shinyPieces;
    AddUserPiece(pieces);
    AddUserPieceShiny(shinyPieces);

    Hero hero = AddHero(prize.characterID(), a->position());
    // Starts at 1 because the first copy was added above: a prize of 3 runs twice more.
    for (int copy = 1; copy < prize.amount(); ++copy) {
        AddHero(prize.characterID(),
                a->position() + Vector2{Random::Value(), Random::Value()} * kHeroScatter);
    }
    onUnitMergedHero.Call(hero, pieces, shinyPieces);
    // The steps before this saved the heroes and soldiers locally; a hero merge also asks for a
    // cloud save.
    CloudManager::SaveCloud();
    return hero;
}

bool UserManager::CheckShinyUnit() {
    // No shiny soldier can come before the player has had a plain top one, and such an attempt
    // does not count as a miss. Merging that soldier away later does not close this again, as
    // DelUnit keeps its kind.
    if (!GetUnitRank(kPlainTopRank)) return false;

    CloudObEncInt& misses = state().s_iShinyMergeFailCount;
    const bool isShiny = MergeSetting::IsPickShiny(misses.value());
    // After 2 misses the pick is made with 2; another miss stores 3, a shiny stores 0.
    misses.SetValue(isShiny ? 0 : IntExtensions::SafeAdd(misses.value(), 1));
    return isShiny;
}

bool UserManager::AddTeamMember(const std::shared_ptr<Team>& team, int slot, const Figure& unit) {
    if (!team || !IsOwned(unit)) return false;

    const Figure holder = team->GetMemberUnit(slot);
    // An occupied slot is swapped with its holder and an empty one is simply filled. The team is
    // saved only if that succeeds.
    if (!(holder ? team->SwapMember(unit, holder) : team->SetMember(slot, unit))) return false;
    SaveTeam();
    return true;
}

bool UserManager::AddTeamMemberToEmptySlot(const std::shared_ptr<Team>& team, const Figure& unit) {
    return team && AddTeamMember(team, team->GetEmptyIndex(), unit);
}

bool UserManager::DelTeamMember(const std::shared_ptr<Team>& team, const Figure& unit) {
    return team && DelTeamMember(team, team->GetMemberIndex(unit));
}

bool UserManager::DelTeamMember(const std::shared_ptr<Team>& team, int slot) {
    if (!team || !team->DelMember(slot)) return false;
    SaveTeam();
    return true;
}

// Expects the figure to hold its new position already, and saves the whole map it belongs to.
void UserManager::SavePosition(const IUnitInstance& figure) {
    if (figure.isHeroUnit()) {
        state().s_dicHeroes.SaveLocal();
    } else {
        state().s_dicUnit.SaveLocal();
    }
}

void UserManager::SaveTeam() {
    state().s_teamNormal.SaveLocal();
}

UserManager::Hero UserManager::GetTeamHero(int slot) {
    // The cast gives null for a slot that holds a soldier or nothing.
    return std::dynamic_pointer_cast<UnitHero>(teamNormal()->GetMemberUnit(slot));
}

bool UserManager::IsExistWaitingUnit(const std::shared_ptr<Team>& team, const Soldier& except) {
    const auto isWaiting = [&](const Figure& copy) {
        return !TeamExtensions::IsEqual(copy, Figure(except)) && !team->IsMember(copy);
    };
    // The null test must stay in front, since isWaiting uses team without a check of its own.
    return team && std::ranges::any_of(units(), [&](const auto& entry) {
               return std::ranges::any_of(entry.second->instances(), isWaiting);
           });
}

bool UserManager::IsExistWaitingHero(const std::shared_ptr<Team>& team, const Hero& except) {
    return team && std::ranges::any_of(heroes(), [&](const auto& entry) {
               // Comparing pointers is enough here, as each hero has one object in the map.
               return entry.second != except && !team->IsMember(entry.second);
           });
}

} // namespace halvek
