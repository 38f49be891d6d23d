/*
 * Joins the meta features to the rest of the game. RegisterMetaTypes hands their classes to Types,
 * and InstallMetaHooks fills DataHooks, DungeonHooks and SavedValues::onCreate with their
 * functions. Installing makes and loads nothing by itself: the saved values and the tables wait
 * until the events that they were added to are raised.
 */
#include "game/meta/meta.h"

#include "game/data/data_hooks.h"
#include "game/data/game_data.h"
#include "game/meta/attendance/attendance_manager.h"
#include "game/meta/chest/touch_chest.h"
#include "game/meta/coupon/coupon_manager.h"
#include "game/meta/dungeon/dungeon_manager.h"
#include "game/meta/explore/explore_manager.h"
#include "game/meta/jump/jump_manager.h"
#include "game/meta/mail/mail_manager.h"
#include "game/meta/mission/mission_manager.h"
#include "game/meta/offline/offline_manager.h"
#include "game/meta/rune/rune_manager.h"
#include "game/stage/stage_hooks.h"

namespace halvek {
namespace {

/// The order is that in which the values are pulled.
void CreateMetaSavedValues() {
    OfflineManager::CreateSavedValues();
    JumpManager::CreateSavedValues();
    DungeonManager::CreateSavedValues();
    ExploreManager::CreateSavedValues();
    RuneManager::CreateSavedValues();
    MissionManager::CreateSavedValues();
    AttendanceManager::CreateSavedValues();
    TouchChest::CreateSavedValues();
    CouponManager::CreateSavedValues();
}

void LoadMetaTables() {
    HalvekDungeonList::LoadTable();
    HalvekRune::LoadTable();
    // The three mission tables also sort their rows into lists by kind as they load. A load
    // returns at once when the rows are already there, so the lists never hold a row twice.
    HalvekDailyMission::LoadTable();
    HalvekGuideMission::LoadTable();
    HalvekAchievement::LoadTable();
    HalvekAttendance::LoadTable();
    HalvekInCoupon::LoadTable();
}

void InstallDungeonHooks() {
    DataHooks::dungeonKeyCount = &DungeonManager::GetKeyCount;
    DataHooks::setDungeonKeyCount = &DungeonManager::SetKeyCount;
    DataHooks::onNotEnoughDungeonKeys = &DungeonManager::NotifyNotEnoughKeys;

    DungeonHooks::reqEnterDungeon = &DungeonManager::ReqEnterDungeon;
    DungeonHooks::dungeonData = &DungeonManager::dungeonStage;
    // Read anew at each call, so the stage flow gets the bet as it stands then, not as it was when
    // the hooks were installed.
    DungeonHooks::betting = [] { return DungeonManager::betting().Value(); };
    DungeonHooks::addDungeonDrop = &DungeonManager::AddDungeonDrop;
    DungeonHooks::recordDungeon = [] { return DungeonManager::RecordDungeon(); };
}

} // namespace

void RegisterMetaTypes() {
    Types::Register<OfflineManager, JumpManager, DungeonManager, ExploreManager, RuneManager>();
    Types::Register<MissionManager, AttendanceManager, TouchChest, CouponManager, MailManager>();
}

void InstallMetaHooks() {
    // Add puts a function on an event, while the plain assignments below replace whatever the hook
    // held before.
    SavedValues::onCreate.Add(&CreateMetaSavedValues);
    DataHooks::onLoadMetaTables.Add(&LoadMetaTables);
    DataHooks::onFirstPlay.Add(&OfflineManager::FirstPlay);
    DataHooks::scrollBalance = &RuneManager::GetScroll;
    DataHooks::addScrolls = &RuneManager::AddScroll;
    DataHooks::isChestReady = [] { return TouchChest::isReadyChest().Value(); };
    DataHooks::openChest = &TouchChest::ReqOpenChest;
    InstallDungeonHooks();
}

} // namespace halvek
