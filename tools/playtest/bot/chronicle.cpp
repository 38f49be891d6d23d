/*
 * Follows the game through events and keeps the clock, counters and log lines by which the bot's
 * play is steered and judged. Watch subscribes once; from then on Observe advances the clock on
 * each frame, feeds the battle survey and at intervals looks for things not seen before. The stage
 * events frame a battle: the start resets the survey and notes whether the stage is new, and the
 * clear or defeat reads what has been gathered since.
 */
#include "playtest/bot/chronicle.h"

#include "framework/localization/string_localizer.h"
#include "game/battle/game_controller.h"
#include "game/data/profile/unit_generator.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/dungeon/dungeon_manager.h"
#include "game/meta/explore/explore_manager.h"
#include "game/meta/jump/jump_manager.h"
#include "game/meta/mission/mission_manager.h"
#include "game/monster/game_monster.h"
#include "game/stage/flow/game_scene.h"
#include "game/stage/waves/wave_manager.h"
#include "playtest/player.h"

#include <fmt/format.h>

namespace halvek {
namespace {

constexpr double kLookSeconds = 0.5;
constexpr double kProgressSeconds = 600.0;

std::string NameOf(const std::string& textId) {
    return StringLocalizer::GetLocalizedString(textId);
}

// Each thing becomes a text with its kind in front, so that a hero and a monster of the same name
// stay two entries in `_known`.
std::vector<std::string> ThingsInSight() {
    std::vector<std::string> things;
    for (const auto& [id, unit] : UserManager::units())
        things.push_back(fmt::format("rank {}", unit->rank()));
    for (const auto& [id, hero] : UserManager::heroes()) things.push_back("hero " + NameOf(hero->name()));
    for (const Ref<GameMonster>& monster :
         GameScene::instance()->Controller()->WaveManager().GetSpawnedMonsters()) {
        if (monster) things.push_back("monster " + NameOf(monster->monsterName()));
    }

    const std::pair<const char*, bool> features[] = {
        {"boosts", UnitGenerator::isAutoPlayOpened().Value()},
        {"laboratory and return", UserManager::isLabAvailable()},
        {"jump", JumpManager::isOpened().Value()},
        {"auto summon", UserManager::GetLabOptionLevel(OPTION::UNIT_AUTO_SUMMON_INTERVAL) > 0},
        {"auto merge", UserManager::GetLabOptionLevel(OPTION::UNIT_AUTO_MERGE_INTERVAL) > 0},
        {"exploration", ExploreManager::isOpened().Value()},
        {"dungeons", DungeonManager::isDungeonOpen().Value()}};
    for (const auto& [name, isOpen] : features) {
        if (isOpen) things.push_back(fmt::format("feature {}", name));
    }
    return things;
}

/// "Gunner 12, Tinker 3" with their levels, and the sum of their attacks.
std::pair<std::string, double> DescribeTeam() {
    std::vector<std::string> members;
    double attack = 0.0;
    for (int slot = 0; slot < UserManager::MAX_TEAM_MEMBER_COUNT; ++slot) {
        const auto unit = UserManager::GetUserUnit(UserManager::teamNormal()->GetMemberCharID(slot));
        // Empty slots are passed over, so an empty team gives an empty text and an attack of 0.
        if (!unit) continue;
        members.push_back(fmt::format("{} {}", NameOf(unit->name()), unit->level()));
        attack += unit->attackPower();
    }
    return {fmt::to_string(fmt::join(members, ", ")), attack};
}

} // namespace

void Chronicle::Watch(Player& player) {
    // The bot calls this on each turn. Only the first call may subscribe, or else frames and
    // merges would be counted several times.
    if (std::exchange(_isWatching, true)) return;
    _subscriptions.Add(player.onFrame, {this, &Chronicle::Observe});
    _subscriptions.Add(GameScene::onStartStage, {this, &Chronicle::OnStartStage});
    _subscriptions.Add(GameScene::onClearStage, {this, &Chronicle::OnClearStage});
    _subscriptions.Add(GameScene::onFailedStage, {this, &Chronicle::OnFailedStage});
    _subscriptions.Add(GameScene::onReturnStage, {this, &Chronicle::OnReturnStage});
    _subscriptions.Add(GameScene::onEnterDungeon, {this, &Chronicle::OnEnterDungeon});
    _subscriptions.Add(UserManager::onUnitMerged, {this, &Chronicle::OnMerged});
    _subscriptions.Add(MissionManager::onGuideMissionRewarded, {this, &Chronicle::OnGuideRewarded});
}

int Chronicle::stagesPastReturn() const {
    // Below zero while the present run's best is short of the old one: 60 against 80 gives -20.
    return _returns > 0 ? UserManager::curBestStageNo().Value() - _bestStageAtReturn : 0;
}

void Chronicle::Observe() {
    _seconds += Player::kFrameSeconds;
    if (!GameScene::isInitialized()) return;
    if (GameScene::instance()->IsPlaying()) _battle.Observe(Player::kFrameSeconds);
    if (_seconds >= _nextLookTime) {
        _nextLookTime = _seconds + kLookSeconds;
        LookForNews();
    }
    if (_seconds >= _nextProgressTime) {
        // Steps along a fixed grid from 0, so the first line comes as soon as there is a scene.
        // The look above counts from the present time instead.
        _nextProgressTime += kProgressSeconds;
        LogProgress();
    }
}

void Chronicle::LookForNews() {
    for (const std::string& thing : ThingsInSight()) {
        // insert tells whether the thing is new, so each is reported once. The first look reports
        // all that the profile already has.
        if (!_known.insert(thing).second) continue;
        // Must come before `_lastNewsTime` moves, or the lull that just ended would be lost. With
        // the last news at 100 s and this at 400 s it counts 300 s; a second find in the same look
        // ends a lull of 0.
        _longestLull = longestLull();
        _lastNewsTime = _seconds;
        Log("new " + thing);
    }
}

void Chronicle::Log(std::string_view text) const {
    const int seconds = ToInt(_seconds);
    // 3725 s prints as 1:02:05.
    fmt::print("{}:{:02}:{:02} {}\n", seconds / 3600, seconds / 60 % 60, seconds % 60, text);
}

void Chronicle::LogProgress() const {
    const auto [members, attack] = DescribeTeam();
    Log(fmt::format("progress: stage {}, record {}, {} defeats, attack {:.0f} ({})",
                    UserManager::curStageNo().Value(), UserManager::topStage(), _defeats, attack, members));
}

void Chronicle::LogStage(int stage, std::string_view outcome) const {
    if (!_logsStages) return;
    Log(fmt::format("stage {} {}: {:.0f} s, boss {:.0f} s, depth {:.0f}, tank {:.0f}%, attack {:.0f}", stage,
                    outcome, _battle.seconds(), _battle.bossSeconds(), _battle.depth(),
                    _battle.lowestHealth() * 100, DescribeTeam().second));
}

void Chronicle::OnStartStage() {
    // Drops the last battle's figures only now, so they can still be read when that battle ends.
    _battle = {};
    _stage = UserManager::curStageNo().Value();
    // Decided at the start, against the record as it stands before the battle.
    _isNewStage = _stage > UserManager::topStage();
}

void Chronicle::OnClearStage(const ResultClear&) {
    LogStage(_stage, _isNewStage ? "won" : "replayed");
    // A won replay leaves the count of defeats alone: losing stage 50, winning 49 again and losing
    // 50 makes two at the wall.
    if (!_isNewStage) return;
    _defeatsAtTheWall = 0;
    _firstClears.seconds.Add(_battle.seconds());
    _firstClears.depth.Add(_battle.depth());
    // Stages without a boss are left out, so 20 s on one stage and none on the next average 20,
    // not 10.
    if (_battle.bossSeconds() > 0.0) _firstClears.bossSeconds.Add(_battle.bossSeconds());
}

void Chronicle::OnFailedStage(int stage) {
    LogStage(stage, "lost");
    ++_defeats;
    ++_defeatsAtTheWall;
}

void Chronicle::OnReturnStage(const ReturnInfo& info) {
    ++_returns;
    _defeatsAtTheWall = 0;
    _bestStageAtReturn = info.curBestStage();
    Log(fmt::format("return from stage {}", _bestStageAtReturn));
}

void Chronicle::OnEnterDungeon() {
    ++_dungeonRuns;
    Log("dungeon run");
}

void Chronicle::OnGuideRewarded(const GuideMissionSave& step) {
    Log(fmt::format("guide step {}", step.missionID()));
}

} // namespace halvek
