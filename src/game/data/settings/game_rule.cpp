/*
 * Keeps the one shared rule set and fills it from its JSON file. Describe hands the members to the
 * reflection layer, Load() asks JsonAssetHelper for a fresh rule set and assigns it over the
 * object that Data() owns, and the rest of the program reads through Data(). The object itself
 * stays in place across loads, so only its contents change. The core hit points are the one value
 * worked out here, and they need the user level table as well as the rules.
 */
#include "game/data/settings/game_rule.h"

#include "game/data/settings/template_settings.h"
#include "game/data/tables/user_level.h"
#include "game/data/types/eid_helper.h"

namespace halvek {

// The four calls take the same fields object, so the described set is the sum of their lists. A
// member left out of all of them is not handed to fields and keeps its initializer from the
// header. When a member is renamed or removed, change its entry here in the same step, because the
// macro refers to members by name.
void GameRule::Describe(Fields<GameRule>& fields) {
    HALVEK_FIELDS(fields, BaseTankHp, EnableEndless, EnableHorde, EnableFriendRaid, EnablePvp, EnableTutorial,
                  EnableGuild, EnableAds, EnableAdsGacha, EnableNaverCafe, NudgeSpecialPurchaseTrackerTest,
                  EnableCharacterWebBoard, NoDiscountForEventRegion, AttackDamageBaseFactors,
                  AttackSpeedBaseFactors, PowerLevelFactor, CharacterRaisePowerLevelCost,
                  CharacterAwakeningSlotMaxCount, AwakeningMaterialMaxGrade, AutoFavoriteCharacterRarity,
                  GoldInitial, RubyInitial, JackpotKeyInitial, TankInitial, PvpSoulInital, GoldMax, RubyMax,
                  StaminaMax, RaidStaminaMax, FameMax, MedalMax, EndlessStarMax, RankMax, JackpotKeyMax,
                  QuickPlayCountMax, PvpSoulMax, NormalRegionMaxId, SuperiorRegionMaxId, HordeStageCount,
                  PvpSlotCount, TranscendenceMax, TranscendenceEnableLevel, TranscendenceLevelFactor,
                  TranscendenceLevelExp, StaminaBaseCount, RaidStaminaBaseCount, EndlessTeamBaseCount,
                  GameFriendRecommendedMax, GroupDeleteMaxCountInDay, GroupConfirmMaxCountInDay,
                  FriendAlternativeMainItemCharacterId, FriendCoplayFameReward, GroupFriendCoplayFameReward,
                  DesiredFriendRewardDefaultSetting, FriendRewardMaxCount, AdventurerRequiredRank,
                  AdventurerRecommendIndexMax, AdventurerRecommendCount, RubyMakerCount, RubyMakerMaxCount);
    // A feature's stage id and its level are separate entries, as with EvolveRequiredStageId and
    // EvolveRequiredLevel. Dropping one entry would leave that member at 0 while the other is
    // still described.
    HALVEK_FIELDS(
        fields, TutorialGachaRuby, TutorialTankMedal, WeeklyMedalCharacterCount, AutoPlayRequiredStageId,
        EvolveRequiredStageId, TeamRemoveRequiredStageId, MissionRequiredStageId, SellRequiredStageId,
        RaiseRequiredStageId, TranscendRequiredStageId, AwakenRequiredStageId, TankRaiseRequiredStageId,
        TankManageRequiredStageId, HordeRequiredStageId, SpecialStageRequiredStageId,
        GuerrillaRequiredStageId, FriendRaidRequiredStageId, EndlessRequiredStageId,
        PlazaButtonRequiredStageId, CommunityButtonRequiredStageId, HallOfFameButtonRequiredStageId,
        AutoPlayRequiredLevel, EvolveRequiredLevel, TankRaiseRequiredLevel, SpecialStageRequiredLevel,
        FriendRaidRequiredLevel, HordeRequiredLevel, PvpRequiredLevel, CommunityButtonRequiredLevel,
        CaveOfTrainingRequiredLevel, EndlessRequiredLevel, AwakenRequiredLevel, SoulStoneRequiredLevel,
        SuperiorStageRequiredLevel, TranscendRequiredLevel, EventStageRequiredLevel, AdsRequiredLevel,
        UserNameMinLength, UserNameMaxLength, GuildNameMinLength, GuildNameMaxLength,
        ChatMaxUserCountPerChannel, ChatShowCharacterRarityMinimum, ChatMessageMaxLength,
        PrivateChatChannelNameMaxLength, PrivateChatChannelMax, PrivateChatRequestMaxCount,
        PrivateChatMaxUserCountPerChannel, QuickPlayRequiredGrade, DailyJackpotKeyCount,
        DaysRequiredToReregister, QuickPlayFriendRaidAttackTimeFactor, BoxSpawnMaxCount, AccountNumberFactor,
        GachaElementPeriodDays, GachaClassPeriodDays, GameContinueCountMax, RegionDiscountCountMax,
        HordeDailyHallOfFameDays, HordeDailyHallOfFameRankerCount);
    // This list runs across int, float and 16-bit members, so fields must accept each of those
    // types.
    HALVEK_FIELDS(
        fields, HordeWeeklyHallOfFameWeeks, HordeWeeklyHallOfFameRankerCount, GuildHallOfFameCount,
        EventHallOfFameEventCount, EventHallOfFameRankerCount, MakeFriendTutorialMaxCount,
        RegisterEventRegionOpenPeriodHours, LobbyBannerState, InfiniteDailyHallOfFameDays,
        InfiniteDailyHallOfFameRankerCount, InfiniteWeeklyHallOfFameWeeks,
        InfiniteWeeklyHallOfFameRankerCount, PvpWeeklyHallOfFameWeeks, PvpWeeklyHallOfFameRankerCount,
        MaxPvpMatchRefreshCount, BasicPvpScore, PvpMatchCount, PvpRankingTime, PvpBossTeamSettingHpPenalty,
        PvpBossTeamSettingAttackPenalty, LeaderSkillElementHarmonyCount, LeaderSkillClassHarmonyCount,
        GamePlaySpeedUpRate, CharacterRaiseLevelCost, CharacterRaiseExpFactor, CharacterRaiseLuckProbability,
        CharacterRaiseLuckBonusFactor, CharacterRaiseElementBonusFactor, CharacterSellGoldLevelFactor,
        RubyGachaRotationProbBias, RubyGachaNormalFestivalProbBias, RubyGachaSpecialFestivalProbBias,
        RubyGachaRotationNoticeProb, RubyGachaNormalFestivalNoticeProb, RubyGachaSpecialFestivalNoticeProb,
        FameGachaNormalFestivalProbBias, FameGachaNormalFestivalNoticeProb, GachaFamePowerBonusProbability,
        GachaRubyPowerBonusProbability, CoplayQuickBonusRate, ElementAdvantageDamage, WinRateDeviationFactor,
        WinRateStandardFactor, QuickPlayTicketDropRateInStage, QuickPlayFriendRaidRequireHpPercent,
        QuickPlayFriendRaidAttackMaxPercent, RegionDiscountRate, PvpRefundWaveCardPvpSoulPer,
        ClosePvpRankingTime, FixingPvpRankingTime, CharacterPowerLevelMax, VipLevelInitial, TankLevelMax,
        SoulStoneMax, WaveCardSkillSlotMax, IncomingFriendRequestMax, DesiredFriendRewardMinCount,
        SelectFriendRewardCount, SpecialFriendRewardSendMaxCount, SuperiorRegionRequiredLevel);
    // Durations, a string, flat lists and lists of lists are described here beside plain numbers.
    // A new member of some other type needs support in the reflection layer first.
    HALVEK_FIELDS(
        fields, FriendRaidStaminaCost, FriendRaidContributionRewardUserCount, PvpRefundWaveCardLevel,
        SuperiorRegionRequiredRank, ChatChannelMaxCount, StaminaRefillPeriod, RaidStaminaRefillPeriod,
        GroupPostBoxBaseTime, FriendDeletionHistoryExpirationTime, FriendRequestExpirationTime,
        RewardExpirationTime, RubyMakerInterval, RepurchaseDiscountDuration, CommentInitial,
        UseVoiceDataLocals, CharacterRaiseCosts, CharacterAwakeningCosts, GachaFameBaseCharacter,
        TranscendenceExp, CharacterSellGoldGradeBases, TeamBaseCounts, InventoryBaseSizes, GroupBaseSizes,
        GroupPostBoxBaseSizes, GrowPackagePercent, GrowPackageLevelLimit,
        EndlessPersonalRewardRequireDistances, WaveCardTeamRequireUserLevel, TutorialOscarTrophyRewards,
        TutorialPvpNormalWaveCardIds, TutorialPvpBossWaveCardIds, DailyIncreaseQuickPlayTicketCounts,
        PvpRewardSoulGradeFromScore, PvpRewardSoul, InventoryExtraSizeMaxes, RubyGachaGradeProbInfos,
        ShopWaveCardGradeProbs, TranscendenceProbability, QuickPlayWinRateCategory, CharacterLevelExpTables,
        GachaRubyRotationCharacter, CharacterInitials, RaiseMaterials, AwakenMaterialStages,
        TutorialAwakenMaterials, TranscendencePrice, GrowPackageRewardRequireLevels,
        WaveCardLevelPvpSoulTables, TutorialStage1Rewards, TutorialGachaCharacterIds,
        TutorialEvolveCharacterIds, TutorialAwakenCharacterIds, TutorialTranscendCharacterIds,
        GoddessRegionElementTable, RaiseTutorialMaterialIds, LobbyBannerShopProductLists, MatchMinMax);
}

// The object is built on the first call and lives until the program ends, so a reference to it
// stays valid after Load(). References or iterators into its vectors do not have that guarantee,
// because Load() assigns new contents to them. The language makes the first construction
// thread-safe, but it does not guard later writes against readers.
GameRule& GameRule::Data() {
    static GameRule rules;
    return rules;
}

void GameRule::Load() {
    // The result may be null, which the next line has to test before it dereferences.
    const auto rules = JsonAssetHelper::LoadFromJson<GameRule>("GameRule.json");
    // The loaded rules are copied into the shared object, so the loaded one can be released when
    // this method returns. If nothing was loaded, a default rule set overwrites the old values
    // instead of leaving them: PvpMatchCount goes back to 4 and GoldMax to 0, even if an earlier
    // load had filled them.
    Data() = rules ? *rules : GameRule();
}

// With BaseTankHp at 100 and a row for level 7 whose HpBonus is 40, level 7 gives 140. A level of
// 0 or below gives the plain 100.
int GameRule::GetCoreHpWithoutMutiplierBonus(int userLevel) const {
    // Levels start at 1, so zero and negative numbers skip the id and the table lookup and take
    // the same null path as a level whose row is not found.
    const auto level = userLevel > 0 ? UserLevel::GetData(EidHelper::MakeUserLevelId(userLevel)) : nullptr;
    return BaseTankHp + (level ? level->HpBonus : 0);
}

} // namespace halvek
