/*
 * Feeds the badges for daily missions, achievements and collection milestones. Each badge has two
 * sources: the count events of MissionManager, and the start of a game, on which the shared base
 * reads the count through CountWaiting. The subclasses add their own subscriptions around the
 * base's OnStart and OnDestroy, so an override has to call both.
 */
#include "ui/mission/mission_indicators.h"

#include "game/meta/mission/mission_manager.h"
#include "game/stage/flow/game_scene.h"

namespace halvek {

void UIClaimIndicator::OnStart() {
    GameScene::onStartGame.Add({this, &UIClaimIndicator::Refresh});
    // The start event may already have passed for a badge made later, so it catches up here.
    if (GameScene::isInitialized()) Refresh();
}

void UIClaimIndicator::OnDestroy() {
    // Removal names the same object and method as OnStart does, so a change to one has to be made
    // in both.
    GameScene::onStartGame.Delete({this, &UIClaimIndicator::Refresh});
}

void UIDailyMissionIndicator::OnStart() {
    // The event carries the new count, which goes straight to the badge without CountWaiting.
    MissionManager::SubscribeCompleteDailyMissionCount({this, &UIDailyMissionIndicator::UpdateCount}, false);
    UIClaimIndicator::OnStart();
}

void UIDailyMissionIndicator::OnDestroy() {
    UIClaimIndicator::OnDestroy();
    MissionManager::UnsubscribeCompleteDailyMissionCount({this, &UIDailyMissionIndicator::UpdateCount});
}

int UIDailyMissionIndicator::CountWaiting() {
    return MissionManager::completeDailyMissionCount();
}

void UIAchievementIndicator::OnStart() {
    MissionManager::SubscribeCompleteAchievementCount({this, &UIAchievementIndicator::UpdateCount}, false);
    UIClaimIndicator::OnStart();
}

void UIAchievementIndicator::OnDestroy() {
    UIClaimIndicator::OnDestroy();
    MissionManager::UnsubscribeCompleteAchievementCount({this, &UIAchievementIndicator::UpdateCount});
}

int UIAchievementIndicator::CountWaiting() {
    return MissionManager::completeAchievementCount();
}

void UIUnitCollectionIndicator::Describe(Fields<UIUnitCollectionIndicator>& fields) {
    // UIClaimIndicator has no fields of its own to describe, so this goes on from UIBaseIndicator.
    fields.Base<UIBaseIndicator>();
    HALVEK_FIELDS(fields, m_eType);
}

void UIUnitCollectionIndicator::OnStart() {
    // Both events share a handler, whatever m_eType is. It ignores the number it is given and
    // recounts, because that number does not tell which of the two counts has changed.
    MissionManager::SubscribeCompleteHeroCollectionCount({this, &UIUnitCollectionIndicator::OnCountChanged},
                                                         false);
    MissionManager::SubscribeCompleteUnitCollectionCount({this, &UIUnitCollectionIndicator::OnCountChanged},
                                                         false);
    UIClaimIndicator::OnStart();
}

void UIUnitCollectionIndicator::OnDestroy() {
    UIClaimIndicator::OnDestroy();
    MissionManager::UnsubscribeCompleteHeroCollectionCount(
        {this, &UIUnitCollectionIndicator::OnCountChanged});
    MissionManager::UnsubscribeCompleteUnitCollectionCount(
        {this, &UIUnitCollectionIndicator::OnCountChanged});
}

int UIUnitCollectionIndicator::CountWaiting() {
    // With 3 for units and 2 for heroes, NORMAL_UNITS gives 3, HERO_UNITS 2 and ALL_UNITS 5.
    m_iHeroCount = MissionManager::completeHeroCollectionCount();
    m_iUnitCount = MissionManager::completeUnitCollectionCount();
    switch (m_eType) {
        case TYPE::NORMAL_UNITS: return m_iUnitCount;
        case TYPE::HERO_UNITS: return m_iHeroCount;
        case TYPE::ALL_UNITS: return m_iUnitCount + m_iHeroCount;
        // CHARACTER ends up here, so a badge of that type counts 0.
        default: return 0;
    }
}

} // namespace halvek
