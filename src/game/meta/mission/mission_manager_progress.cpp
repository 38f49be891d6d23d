#include "game/battle/team_controller.h"
#include "game/data/profile/unit_generator.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/chest/touch_chest.h"
#include "game/meta/explore/explore_manager.h"
#include "game/meta/mission/mission_manager_state.h"
#include "game/stage/flow/game_scene.h"

namespace halvek {
namespace {

auto AddingProgress(int amount) {
    return [amount](const auto&, auto& record) { return record.IncProgress(amount); };
}

auto SettingProgress(int progress) {
    return [progress](const auto&, auto& record) { return record.SetProgress(progress); };
}

} // namespace

void MissionManager::OnStart() {
    _subscriptions.Add(UnitGenerator::onSummonUnit, {this, &MissionManager::OnUnitSummoned});
    _subscriptions.Add(UserManager::onUnitNormalCreated, {this, &MissionManager::OnUnitNormalCreated});
    _subscriptions.Add(UserManager::onUnitNormalAdded, {this, &MissionManager::OnUnitNormalAdded});
    _subscriptions.Add(UserManager::onUnitHeroOpened, {this, &MissionManager::OnUnitHeroOpened});
    _subscriptions.Add(UserManager::onUnitHeroAdded, {this, &MissionManager::OnUnitHeroAdded});
    _subscriptions.Add(UserManager::onUnitMerged, {this, &MissionManager::OnUnitMerged});
    _subscriptions.Add(UserManager::onUnitMergedHero, {this, &MissionManager::OnUnitMergedHero});
    _subscriptions.Add(UserManager::onStageFirstClear, {this, &MissionManager::OnStageFirstClear});
    _subscriptions.Add(Unit::onLevelUp, {this, &MissionManager::OnUnitLevelUp});
    _subscriptions.Add(UnitHero::onEvolve, {this, &MissionManager::OnUnitEvolve});
    _subscriptions.Add(UnitHero::onUpgradeOption, {this, &MissionManager::OnUnitUpgradeOption});
    _subscriptions.Add(UserLab::onLabLevelUp, {this, &MissionManager::OnLabLevelUp});
    _subscriptions.Add(GameScene::onReturnStage, {this, &MissionManager::OnReturnStage});
    _subscriptions.Add(GameScene::onJumpStage, {this, &MissionManager::OnJumpStage});
    _subscriptions.Add(Team::onChanged, {this, &MissionManager::OnTeamChanged});
    _subscriptions.Add(TeamController::onCharacterMoved, {this, &MissionManager::OnTeamCharacterMoved});
    _subscriptions.Add(TouchChest::onOpened, {this, &MissionManager::OnTouchChestOpened});
    _subscriptions.Add(ExploreManager::onRecruitUnit, {this, &MissionManager::OnExploreRecruit});
    _subscriptions.Add(ExploreManager::onRecruitUnitNow, {this, &MissionManager::OnExploreRecruitNow});
    _subscriptions.Add(UserManager::onLoadComplete, {this, &MissionManager::OnLoadComplete});
    if (UserManager::isLoadCompleted()) OnLoadComplete();
}

void MissionManager::OnLoadComplete() {
    m_bInitialized = true;
    for (const CharacterElement element : kElements) OnStageFirstClear(UserManager::GetStageElement(element));
    InitUnitCollection();
}

void MissionManager::Update() {
    if (!m_bInitialized) return;
    UpdateDailyMissionSaves();
    UpdateAchievementSaves();
}

void MissionManager::UpdateDailyMissionSaves() {
    auto& book = state().s_dailyMissionSaves;
    std::vector<int> deleted;
    for (const auto& [id, record] : book.records()) {
        if (record) record->UpdateMission();
        if (!record || record->isDeleted()) deleted.push_back(id);
    }
    state().s_iCompleteDailyMissionCount.SetValue(book.CountComplete());

    // A restart alone needs no save: the stored record keeps its old day, and so restarts again.
    if (deleted.empty()) return;
    for (const int id : deleted) book.Remove(id);
    book.SaveLocal();
}

void MissionManager::UpdateAchievementSaves() {
    state().s_iCompleteAchievementCount.SetValue(state().s_achievementSaves.CountComplete());
}

template <class Row, class Record>
void MissionManager::UpdateMission(MissionBook<Record>& book, RecordGetter<Row, Record> getRecord,
                                   QUEST_TYPE type, int subType, auto change) {
    const auto* rows = Row::GetMissionList(type);
    if (!rows) return;
    bool changed = false;
    for (const auto& row : *rows) {
        if (!row->TakesSubType(subType)) continue;
        if (const auto record = getRecord(*row, true)) changed |= change(*row, *record);
    }
    if (changed) book.SaveLocal();
}

void MissionManager::UpdateDailyMissions(QUEST_TYPE type, int subType, auto change) {
    // Midnight may have passed since the last step, and a change would stamp yesterday's progress as today's.
    const auto changeToday = [&change](const HalvekDailyMission& row, DailyMissionSave& record) {
        record.UpdateMission();
        return change(row, record);
    };
    UpdateMission<HalvekDailyMission>(state().s_dailyMissionSaves, &GetDailyMissionSave, type, subType,
                                      changeToday);
}

void MissionManager::UpdateGuideMissions(QUEST_TYPE type, int subType, auto change) {
    UpdateMission<HalvekGuideMission>(state().s_guideMissionSaves, &GetGuideMissionSave, type, subType,
                                      change);
}

void MissionManager::UpdateAchievements(QUEST_TYPE type, int subType, auto change) {
    UpdateMission<HalvekAchievement>(state().s_achievementSaves, &GetAchievementSave, type, subType, change);
}

void MissionManager::IncDailyMissionProgress(QUEST_TYPE argType, int argSubType, int argAmount) {
    UpdateDailyMissions(argType, argSubType, AddingProgress(argAmount));
}

void MissionManager::SetDailyMissionProgress(QUEST_TYPE argType, int argSubType, int argAmount) {
    UpdateDailyMissions(argType, argSubType, SettingProgress(argAmount));
}

void MissionManager::IncGuideMissionProgress(QUEST_TYPE argType, int argSubType, int argAmount) {
    UpdateGuideMissions(argType, argSubType, AddingProgress(argAmount));
}

void MissionManager::SetGuideMissionProgress(QUEST_TYPE argType, int argSubType, int argAmount) {
    UpdateGuideMissions(argType, argSubType, SettingProgress(argAmount));
}

void MissionManager::IncAchievementProgress(QUEST_TYPE argType, int argSubType, int argAmount) {
    UpdateAchievements(argType, argSubType, AddingProgress(argAmount));
}

void MissionManager::SetAchievementProgress(QUEST_TYPE argType, int argSubType, int argAmount) {
    UpdateAchievements(argType, argSubType, SettingProgress(argAmount));
}

void MissionManager::CountForAll(QUEST_TYPE type, int subType) {
    IncDailyMissionProgress(type, subType, 1);
    IncGuideMissionProgress(type, subType, 1);
    IncAchievementProgress(type, subType, 1);
}

void MissionManager::CountUnitGot(int characterId) {
    IncDailyMissionProgress(QUEST_TYPE::UNIT_GET, characterId, 1);
    IncGuideMissionProgress(QUEST_TYPE::UNIT_GET, characterId, 1);
}

void MissionManager::OnUnitNormalCreated(std::shared_ptr<UnitNormal> unit) {
    if (unit) SetUnitCollectionLevelUp(unit->characterID(), unit->level());
}

void MissionManager::OnUnitNormalAdded(std::shared_ptr<UnitNormal> unit, std::shared_ptr<UnitInstance>) {
    if (unit) CountUnitGot(unit->characterID());
}

void MissionManager::OnUnitHeroOpened(Hero hero) {
    if (!hero) return;
    CountUnitGot(hero->characterID());
    SetUnitCollectionLevelUp(hero->characterID(), hero->level());
    SetUnitCollectionEvolve(hero->characterID(), hero->evolveGrade());
}

void MissionManager::OnUnitHeroAdded(Hero hero) {
    if (hero) CountUnitGot(hero->characterID());
}

void MissionManager::OnStageFirstClear(StageElement& line) {
    const int element = static_cast<int>(line.element());
    const int topStage = line.topStage().Value();
    SetDailyMissionProgress(QUEST_TYPE::STAGE_FIRST_CLEAR, element, topStage);
    SetGuideMissionProgress(QUEST_TYPE::STAGE_FIRST_CLEAR, element, topStage);
    SetAchievementProgress(QUEST_TYPE::STAGE_FIRST_CLEAR, element, topStage);
}

void MissionManager::OnUnitLevelUp(std::shared_ptr<Unit> unit) {
    if (!unit) return;
    const QUEST_TYPE type =
        unit->isHeroUnit() ? QUEST_TYPE::UNIT_LEVEL_UP_HERO : QUEST_TYPE::UNIT_LEVEL_UP_NORMAL;
    const auto change = [&](const auto& row, auto& record) {
        return row.questSubType() == 0 ? record.IncProgress(1) : record.SetProgress(unit->level());
    };
    UpdateDailyMissions(type, unit->characterID(), change);
    UpdateGuideMissions(type, unit->characterID(), change);
    UpdateAchievements(type, unit->characterID(), change);
    SetUnitCollectionLevelUp(unit->characterID(), unit->level());
}

void MissionManager::OnUnitEvolve(Hero hero) {
    if (hero) SetUnitCollectionEvolve(hero->characterID(), hero->evolveGrade());
}

void MissionManager::OnUnitUpgradeOption(Hero hero, int) {
    if (hero) CountForAll(QUEST_TYPE::UNIT_UPGRADE);
}

void MissionManager::OnLabLevelUp(int researchId, int) {
    if (const auto research = HalvekLab::GetData(researchId)) {
        CountForAll(QUEST_TYPE::OPTION_LEVEL_UP, static_cast<int>(research->researchOption()));
    }
}

void MissionManager::OnTeamChanged(std::shared_ptr<Team> team) {
    if (team)
        SetGuideMissionProgress(QUEST_TYPE::ADD_TEAM_MEMBER, 0, UserManager::teamNormal()->memberCount());
}

void MissionManager::OnTeamCharacterMoved(Ref<GameCharacterController>) {
    SetGuideMissionProgress(QUEST_TYPE::MOVE_TEAM_MEMBER, 0, 1);
}

void MissionManager::InitUnitCollection() {
    for (const auto& [id, hero] : UserManager::heroes()) {
        SetUnitCollectionLevelUp(id, hero->level());
        SetUnitCollectionEvolve(id, hero->evolveGrade());
    }
    for (const auto& [id, unit] : UserManager::units()) SetUnitCollectionLevelUp(id, unit->level());
    UpdateUnitCollectionSaves();
}

void MissionManager::SetUnitCollectionLevelUp(int argCharID, int argLevel) {
    SetMilestoneProgress(argCharID, UnitCollectionType::LEVEL_UP, argLevel);
}

void MissionManager::SetUnitCollectionEvolve(int argCharID, int argEvolve) {
    SetMilestoneProgress(argCharID, UnitCollectionType::EVOLVE, argEvolve);
}

void MissionManager::SetMilestoneProgress(int characterId, UnitCollectionType type, int progress) {
    auto& book = state().Milestones(type);
    const auto record = book.FindOrCreate(characterId, type);
    if (!record || !record->SetProgress(progress)) return;
    book.SaveLocal();
    UpdateUnitCollectionSaves();
}

void MissionManager::UpdateUnitCollectionSaves() {
    int soldiers = 0;
    int heroes = 0;
    for (const auto type : {UnitCollectionType::LEVEL_UP, UnitCollectionType::EVOLVE}) {
        for (const auto& [id, record] : state().Milestones(type).records()) {
            if (!record || !record->isComplete() || !Unit::GetCharacterData(id)) continue;
            ++(HalvekCharHero::IsExist(id) ? heroes : soldiers);
        }
    }
    state().s_iCompleteUnitCollectionCount.SetValue(soldiers);
    state().s_iCompleteHeroCollectionCount.SetValue(heroes);
}

} // namespace halvek
