/*
 * Declares a toast that joins two bases: UINotiBase plays and stops it, RewardList holds its rows.
 * Outside code can call ShowReward directly, while the private handlers react to events and end in
 * the same method.
 */
#pragma once

#include "foundation/events/subscriptions.h"
#include "ui/framework/ui_noti_base.h"
#include "ui/reward/reward_list.h"

namespace halvek {

class AchievementSave;
class DailyMissionSave;
class GuideMissionSave;
class Label;
class UnitCollectionSave;
struct HalvekAttendance;
struct HalvekLvReward;
struct HalvekShop;

/// The toast for claimed rewards. It shows what the events carry and grants nothing; a newer reward replaces
/// the one on screen. Titles and formats are text ids.
class UIRewardNoti : public UINotiBase, public RewardList {
public:
    static void Describe(Fields<UIRewardNoti>& fields);

    // Changes the title only; it neither plays the toast nor touches the rows.
    void SetTitle(std::string text, std::string format = {});
    void ShowReward(std::string title, std::span<const CurrencyAmount> amounts);
    // The span is read during the call to make the rows, so it may point to a temporary array.
    void ShowReward(std::string title, std::string format, std::span<const CurrencyAmount> amounts);

private:
    void OnStart() override;
    void OnDestroy() override;
    // Shorthand for one currency and one unit. Callers whose reward has no unit leave the last
    // argument out.
    void ShowOne(std::string title, std::string format, CurrencyAmount money, UnitAmount units = {});

    void OnAttendDay(const HalvekAttendance& day);
    void OnAttendAdRewarded(const HalvekAttendance& day);
    void OnDailyMissionRewarded(const DailyMissionSave& save);
    void OnDailyMissionAdRewarded(const DailyMissionSave& save);
    void OnGuideMissionRewarded(const GuideMissionSave& save);
    void OnAchievementRewarded(const AchievementSave& save);
    void OnAchievementRewardedAll(const std::vector<CurrencyAmount>& money,
                                  const std::vector<UnitAmount>& units);
    void OnUnitCollectionRewarded(const UnitCollectionSave& save, CurrencyAmount reward);
    void OnPlayerLevelReward(std::shared_ptr<HalvekLvReward> row);
    void OnSeasonDailyRewardReceived(std::shared_ptr<HalvekShop> product, int days);
    void OnUnitHeroConversionReward(const std::vector<CurrencyAmount>& money);

    Ref<Label> m_txtTitle;
    // Holds each event hook made in OnStart; OnDestroy clears them together.
    Subscriptions _subscriptions;
};

} // namespace halvek
