/*
 * Controls entry to dungeons, collects what drops during a run and settles the run at its end.
 * `ReqEnterDungeon` checks the conditions and stores the dungeon and betting without charging;
 * `RecordDungeon` later counts the entries, takes the keys and pays the drops from those stored
 * values. Betting multiplies key cost, entries and payout alike. Observers set up in `OnCreate`
 * keep the flag for an enterable dungeon up to date as the player's data changes. The static state
 * must be created before anything here is called.
 */
#include "game/meta/dungeon/dungeon_manager.h"

#include <algorithm>

#include "framework/cloud/cloud_data.h"
#include "framework/cloud/cloud_gen_point.h"
#include "framework/time/time_manager.h"
#include "game/battle/game_controller.h"
#include "game/data/profile/user_manager.h"
#include "game/stage/flow/game_scene.h"

namespace halvek {

struct DungeonManager::State {
    // `dungeonRecords` dereferences this value without a test, so a map has to be in place from
    // the start.
    State() { s_dicDungeonRecord.Assign(std::make_shared<Records>()); }

    CloudData<Records> s_dicDungeonRecord{"CLOUD_DUNGEON_RECORD", ConflictRule::Latest,
                                          std::make_shared<Records>(), std::make_shared<Records>()};
    CloudGenPoint s_iDungeonKey{"CLOUD_DUNGEON_KEY", DUNGEON_KEY_MAX, DUNGEON_KEY_COOLTIME, true};
    CloudObEncInt s_iDungeonSpecialKey{"CLOUD_DUNGEON_SPECIAL_KEY", ConflictRule::Latest, 0, 0};

    // From here on the members have no cloud key: the chosen dungeon, its betting and the drops
    // exist in memory for the current session.
    ObBool s_bDungeonOpen;
    ObBool s_bExistEnterableDungeon;
    Dungeon s_dungeonData;
    ObEncInt s_iBetting;
    Drops s_lstDungeonDrops;
};

constinit ManagerState<DungeonManager::State> DungeonManager::state{
    "dungeons are used before SavedValues::Create"};

void DungeonManager::CreateSavedValues() {
    state.Create();
}

ObBool& DungeonManager::isDungeonOpen() {
    return state().s_bDungeonOpen;
}

ObBool& DungeonManager::isExistEnterableDungeon() {
    return state().s_bExistEnterableDungeon;
}

ObEncInt& DungeonManager::dungeonKey() {
    return state().s_iDungeonKey.pointObserver();
}

ObInt& DungeonManager::dungeonKeyCoolRemain() {
    return state().s_iDungeonKey.remainSeconds();
}

ObEncInt& DungeonManager::dungeonSpecialKey() {
    return state().s_iDungeonSpecialKey.observer();
}

const DungeonManager::Records& DungeonManager::dungeonRecords() {
    return *state().s_dicDungeonRecord.value();
}

DungeonManager::Dungeon DungeonManager::dungeonStage() {
    return state().s_dungeonData;
}

ObEncInt& DungeonManager::betting() {
    return state().s_iBetting;
}

const DungeonManager::Drops& DungeonManager::dungeonDrops() {
    return state().s_lstDungeonDrops;
}

int DungeonManager::GetKeyCount(CURRENCY kind) {
    // Any kind other than `DUNGEON_KEY` is treated as the special key, here and in the two
    // functions that follow.
    return (kind == CURRENCY::DUNGEON_KEY ? dungeonKey() : dungeonSpecialKey()).Value();
}

void DungeonManager::SetKeyCount(CURRENCY kind, int count) {
    if (kind != CURRENCY::DUNGEON_KEY) return state().s_iDungeonSpecialKey.SetValue(count);

    CloudGenPoint& keys = state().s_iDungeonKey;
    // The generated keys are changed by difference, so the wanted count is turned into one.
    // Holding 3, a count of 5 adds 2, and a count of -1 is raised to 0 and uses 3.
    const int change = std::max(count, 0) - keys.point();
    if (change > 0) keys.AddPoint(change);
    if (change < 0) keys.UsePoint(-change);
}

void DungeonManager::NotifyNotEnoughKeys(CURRENCY kind) {
    (kind == CURRENCY::DUNGEON_KEY ? onNotEnoughDungeonKey : onNotEnoughDungeonSpecialKey).Call();
}

std::shared_ptr<DungeonRecord> DungeonManager::GetDungeonRecord(int dungeonId) {
    return dungeonRecords().Get(dungeonId);
}

int DungeonManager::GetTodayEntryCount(int dungeonId) {
    const auto record = GetDungeonRecord(dungeonId);
    return record ? record->entryCount() : 0;
}

bool DungeonManager::CheckEnterDungeon(const Dungeon& dungeon, int betting, bool notify) {
    if (!dungeon || betting < 1) return false;

    // The first failed condition is the one reported. With `notify` false the same checks run
    // silently, as the flag update needs.
    const auto refuse = [notify](const EventEx::Type<>& reason) {
        if (notify) reason.Call();
        return false;
    };
    // Widened to 64 bits so that a large betting cannot overflow the products below and slip under
    // the key count.
    const std::int64_t stake = betting;
    if (!dungeon->IsOpenDay(TimeManager::LocalNow().DayOfWeek())) return refuse(onNotOpenDay);
    if (dungeonKey().Value() < stake * dungeon->entryKey()) return refuse(onNotEnoughDungeonKey);
    if (dungeonSpecialKey().Value() < stake * dungeon->entrySpecialKey()) {
        return refuse(onNotEnoughDungeonSpecialKey);
    }
    const int limit = dungeon->entryDailyLimitCount();
    // A limit of 0 means no limit. With a limit of 3 and 2 entries made, betting 1 fits exactly,
    // while betting 2 would make 4 and is refused.
    if (limit > 0 && limit < GetTodayEntryCount(dungeon->Key) + stake) return refuse(onNotEnoughEntryCount);
    return true;
}

bool DungeonManager::ReqEnterDungeon(int dungeonId, int betting) {
    // The run in progress is still to be settled with the stored dungeon and betting.
    if (GameScene::currentMode() == GameScene::MODE::DUNGEON) return false;

    const Dungeon dungeon = HalvekDungeonList::GetData(dungeonId);
    if (!CheckEnterDungeon(dungeon, betting, true) || GameController::CheckResultState(true)) return false;

    // Nothing is charged yet. These two values are what `RecordDungeon` settles with, so they must
    // stay unchanged until the run ends.
    state().s_dungeonData = dungeon;
    state().s_iBetting.SetValue(betting);
    return true;
}

void DungeonManager::AddDungeonDrop(CURRENCY currency, std::int64_t amount) {
    CurrencyAmount drop{currency, amount};
    if (drop.isEmpty()) return;

    Drops& drops = state().s_lstDungeonDrops;
    if (const auto earlier = std::ranges::find(drops, currency, &CurrencyAmount::type);
        earlier != drops.end()) {
        // Each currency has one entry, and the latest drop moves to the front: 3 gold on top of an
        // earlier 5 becomes a single entry of 8 at the head of the list.
        drop.AddAmount(earlier->amount());
        drops.erase(earlier);
    }
    drops.insert(drops.begin(), drop);
    onDungeonDrops.Call(drops);
}

void DungeonManager::ClearDungeonDrops() {
    state().s_lstDungeonDrops.clear();
    onDungeonDrops.Call(dungeonDrops());
}

DungeonManager::Drops DungeonManager::RecordDungeon() {
    // Call this once per run. The stored dungeon and betting are not reset by settling, so a
    // second call would count the entries and take the keys again.
    return RecordDungeon(dungeonStage(), betting().Value());
}

DungeonManager::Drops DungeonManager::RecordDungeon(const Dungeon& dungeon, int betting) {
    if (!dungeon) return {};

    // Entries are counted just for dungeons with a daily limit, and a betting of 3 counts as
    // three.
    if (dungeon->entryDailyLimitCount() > 0) CountEntries(dungeon->Key, betting);
    state().s_iDungeonKey.UsePoint(betting * dungeon->entryKey());
    if (dungeon->entrySpecialKey() > 0) {
        // A restore during the run can have taken away the keys that were counted at its start.
        const int keysLeft = dungeonSpecialKey().Value() - betting * dungeon->entrySpecialKey();
        state().s_iDungeonSpecialKey.SetValue(std::max(keysLeft, 0));
    }

    // A copy, because `ClearDungeonDrops` empties the shared list before the result is returned.
    // The copy holds the amounts before betting: a drop of 50 with betting 3 pays 150 but is
    // returned as 50.
    const Drops drops = dungeonDrops();
    for (const CurrencyAmount drop : drops)
        UserManager::AddMoney(drop.type(), drop.amount() * betting, "던전드랍");
    ClearDungeonDrops();
    return drops;
}

void DungeonManager::CountEntries(int dungeonId, int entries) {
    auto record = GetDungeonRecord(dungeonId);
    if (!record) {
        record = std::make_shared<DungeonRecord>(dungeonId);
        // The record goes into the shared map, where the next lookup finds it, so one record
        // serves all later entries to this dungeon.
        state().s_dicDungeonRecord.value()->insert_or_assign(dungeonId, record);
    }
    record->IncEntryCount(entries);
    // The count changed inside the record and not through the cloud value, so saving is a separate
    // step.
    state().s_dicDungeonRecord.SaveLocal();
}

void DungeonManager::UpdateEnterableDungeon() {
    // Asks whether a single stake would be accepted, without raising the refusal events for every
    // closed dungeon.
    const auto canEnter = [](const auto& row) { return CheckEnterDungeon(row.second, 1, false); };
    // While dungeons are still locked the result is false and the table is not searched.
    isExistEnterableDungeon().SetValue(isDungeonOpen().Value() &&
                                       std::ranges::any_of(HalvekDungeonList::Table(), canEnter));
}

void DungeonManager::OnCreate() {
    dungeonKey().AddObserver(&OnKeyCount);
    dungeonSpecialKey().AddObserver(&OnKeyCount);
    DungeonRecord::onDungeonRecord.Add(&OnDungeonRecord);
    TimeManager::onLocalDayPassed.Add(&UpdateEnterableDungeon);
    UserManager::playerLevel().AddObserver(&OnPlayerLevel, true);
    UserManager::onLoadComplete.Add(&OnLoadComplete);
    // The load may have finished before this object was created, in which case the event alone
    // would be missed.
    if (UserManager::isLoadCompleted()) OnLoadComplete();
}

void DungeonManager::OnDestroy() {
    // Each registration of `OnCreate` has its removal here; a new one needs both.
    dungeonKey().DelObserver(&OnKeyCount);
    dungeonSpecialKey().DelObserver(&OnKeyCount);
    DungeonRecord::onDungeonRecord.Delete(&OnDungeonRecord);
    TimeManager::onLocalDayPassed.Delete(&UpdateEnterableDungeon);
    UserManager::playerLevel().DelObserver(&OnPlayerLevel);
    UserManager::onLoadComplete.Delete(&OnLoadComplete);
}

void DungeonManager::Update() {
    state().s_iDungeonKey.Update();
}

void DungeonManager::OnLoadComplete() {
    // A save without any dungeon record has its keys filled up to the maximum by adding the
    // difference to what is held.
    if (dungeonRecords().empty()) state().s_iDungeonKey.AddPoint(DUNGEON_KEY_MAX - dungeonKey().Value());
    // What was worked out during the pull saw only part of the save.
    UpdateEnterableDungeon();
}

void DungeonManager::OnPlayerLevel(const ObEncInt& level) {
    // The open flag is set first because `UpdateEnterableDungeon` reads it.
    isDungeonOpen().SetValue(level.Value() >= DUNGEON_OPEN_LEVEL);
    UpdateEnterableDungeon();
}

} // namespace halvek
