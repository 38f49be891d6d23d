/*
 * Declares the rule set as one plain struct of public members, with a single shared instance
 * behind Data(). The members are grouped by type and not by topic, so the numbers of one feature
 * can lie far apart. Nearly all start at zero or empty, and the few other initializers are what a
 * reader sees before Load() and again after a load that found nothing. Load() should therefore run
 * before code relies on any limit or price.
 */
#pragma once

#include "engine/reflect/fields.h"
#include "engine/time/date_time.h"
#include "game/data/types/character_class.h"

namespace halvek {

/// The rule set of "GameRule.json".
struct GameRule {
    // A new member needs both a declaration below and an entry in the lists of this method. With
    // the declaration alone the code compiles, but the member keeps its initializer.
    static void Describe(Fields<GameRule>& fields);

    /// Holds the initial values until a rule file has been read.
    static GameRule& Data();
    // Assigns the whole object, so changes made earlier through Data() are lost, including those
    // to members that the file does not mention.
    static void Load();

    /// A level without a row adds nothing.
    int GetCoreHpWithoutMutiplierBonus(int userLevel) const;

    // The part of the core's hit points that does not depend on the user level. The level's
    // HpBonus is added on top of it.
    int BaseTankHp = 0;

    // Part of the file format; the game does not read these.
    bool EnableEndless{}, EnableHorde{}, EnableFriendRaid{}, EnablePvp{}, EnableTutorial{}, EnableGuild{};
    bool EnableAds{}, EnableAdsGacha{}, EnableNaverCafe{}, NudgeSpecialPurchaseTrackerTest{};
    bool EnableCharacterWebBoard{}, NoDiscountForEventRegion{};

    // Both maps are empty until rules are loaded, so a lookup has to allow for a class that has no
    // entry.
    OrderedMap<CharacterClass, float> AttackDamageBaseFactors, AttackSpeedBaseFactors;

    // These integers start at 0. A maximum such as GoldMax is then a limit of 0 and not "no
    // limit", which matters to code that runs before Load().
    int PowerLevelFactor{}, CharacterRaisePowerLevelCost{}, CharacterAwakeningSlotMaxCount{};
    int AwakeningMaterialMaxGrade{}, AutoFavoriteCharacterRarity{}, GoldInitial{}, RubyInitial{};
    int JackpotKeyInitial{}, TankInitial{}, PvpSoulInital{}, GoldMax{}, RubyMax{}, StaminaMax{};
    int RaidStaminaMax{}, FameMax{}, MedalMax{}, EndlessStarMax{}, RankMax{}, JackpotKeyMax{};
    int QuickPlayCountMax{}, PvpSoulMax{}, NormalRegionMaxId{}, SuperiorRegionMaxId{}, HordeStageCount{};
    int PvpSlotCount{}, TranscendenceMax{}, TranscendenceEnableLevel{}, TranscendenceLevelFactor{};
    int TranscendenceLevelExp{}, StaminaBaseCount{}, RaidStaminaBaseCount{}, EndlessTeamBaseCount{};
    int GameFriendRecommendedMax{}, GroupDeleteMaxCountInDay{}, GroupConfirmMaxCountInDay{};
    int FriendAlternativeMainItemCharacterId{}, FriendCoplayFameReward{}, GroupFriendCoplayFameReward{};
    int DesiredFriendRewardDefaultSetting{}, FriendRewardMaxCount{}, AdventurerRequiredRank{};
    int AdventurerRecommendIndexMax{}, AdventurerRecommendCount{}, RubyMakerCount{}, RubyMakerMaxCount{};
    // The members that end in StageId hold the id of a stage, not a count of stages cleared, so
    // compare them with ids only.
    int TutorialGachaRuby{}, TutorialTankMedal{}, WeeklyMedalCharacterCount{}, AutoPlayRequiredStageId{};
    int EvolveRequiredStageId{}, TeamRemoveRequiredStageId{}, MissionRequiredStageId{}, SellRequiredStageId{};
    int RaiseRequiredStageId{}, TranscendRequiredStageId{}, AwakenRequiredStageId{};
    int TankRaiseRequiredStageId{}, TankManageRequiredStageId{}, HordeRequiredStageId{};
    int SpecialStageRequiredStageId{}, GuerrillaRequiredStageId{}, FriendRaidRequiredStageId{};
    int EndlessRequiredStageId{}, PlazaButtonRequiredStageId{}, CommunityButtonRequiredStageId{};
    // From AutoPlayRequiredLevel on, the thresholds are levels. Some features have both kinds,
    // such as HordeRequiredLevel and HordeRequiredStageId. They are independent numbers, and
    // changing one does not move the other.
    int HallOfFameButtonRequiredStageId{}, AutoPlayRequiredLevel{}, EvolveRequiredLevel{};
    int TankRaiseRequiredLevel{}, SpecialStageRequiredLevel{}, FriendRaidRequiredLevel{};
    int HordeRequiredLevel{}, PvpRequiredLevel{}, CommunityButtonRequiredLevel{};
    int CaveOfTrainingRequiredLevel{}, EndlessRequiredLevel{}, AwakenRequiredLevel{};
    int SoulStoneRequiredLevel{}, SuperiorStageRequiredLevel{}, TranscendRequiredLevel{};
    // Name lengths come as a minimum and a maximum in separate members. Keep the minimum at or
    // below the maximum when editing the file, or no length can satisfy both.
    int EventStageRequiredLevel{}, AdsRequiredLevel{}, UserNameMinLength{}, UserNameMaxLength{};
    int GuildNameMinLength{}, GuildNameMaxLength{}, ChatMaxUserCountPerChannel{};
    int ChatShowCharacterRarityMinimum{}, ChatMessageMaxLength{}, PrivateChatChannelNameMaxLength{};
    int PrivateChatChannelMax{}, PrivateChatRequestMaxCount{}, PrivateChatMaxUserCountPerChannel{};
    int QuickPlayRequiredGrade{}, DailyJackpotKeyCount{}, DaysRequiredToReregister{};
    int QuickPlayFriendRaidAttackTimeFactor{}, BoxSpawnMaxCount{}, AccountNumberFactor{};
    int GachaElementPeriodDays{}, GachaClassPeriodDays{}, GameContinueCountMax{}, RegionDiscountCountMax{};
    int HordeDailyHallOfFameDays{}, HordeDailyHallOfFameRankerCount{}, HordeWeeklyHallOfFameWeeks{};
    int HordeWeeklyHallOfFameRankerCount{}, GuildHallOfFameCount{}, EventHallOfFameEventCount{};
    int EventHallOfFameRankerCount{}, MakeFriendTutorialMaxCount{}, RegisterEventRegionOpenPeriodHours{};
    int LobbyBannerState{}, InfiniteDailyHallOfFameDays{}, InfiniteDailyHallOfFameRankerCount{};
    int InfiniteWeeklyHallOfFameWeeks{}, InfiniteWeeklyHallOfFameRankerCount{}, PvpWeeklyHallOfFameWeeks{};
    // PvpMatchCount and the three members on the next line are the integers that do not start at
    // 0, so they have usable values even without a rule file.
    int PvpWeeklyHallOfFameRankerCount{}, MaxPvpMatchRefreshCount{}, BasicPvpScore{}, PvpMatchCount = 4;
    int PvpRankingTime = 15, PvpBossTeamSettingHpPenalty = 10, PvpBossTeamSettingAttackPenalty = 10;
    int LeaderSkillElementHarmonyCount{}, LeaderSkillClassHarmonyCount{};

    // The scale of these floats is not part of their type, and their names mix rates, factors,
    // probabilities and percents. Check the code that uses a member before changing its number or
    // comparing it with another.
    float GamePlaySpeedUpRate{}, CharacterRaiseLevelCost{}, CharacterRaiseExpFactor{};
    float CharacterRaiseLuckProbability{}, CharacterRaiseLuckBonusFactor{};
    float CharacterRaiseElementBonusFactor{}, CharacterSellGoldLevelFactor{}, RubyGachaRotationProbBias{};
    float RubyGachaNormalFestivalProbBias{}, RubyGachaSpecialFestivalProbBias{};
    float RubyGachaRotationNoticeProb{}, RubyGachaNormalFestivalNoticeProb{};
    float RubyGachaSpecialFestivalNoticeProb{}, FameGachaNormalFestivalProbBias{};
    float FameGachaNormalFestivalNoticeProb{}, GachaFamePowerBonusProbability{};
    float GachaRubyPowerBonusProbability{}, CoplayQuickBonusRate{}, ElementAdvantageDamage{};
    float WinRateDeviationFactor{}, WinRateStandardFactor{}, QuickPlayTicketDropRateInStage{};
    float QuickPlayFriendRaidRequireHpPercent{}, QuickPlayFriendRaidAttackMaxPercent{}, RegionDiscountRate{};
    // These two start at 900 and are floats, while PvpRankingTime is an int that starts at 15. Do
    // not treat the three as interchangeable because their names are alike.
    float PvpRefundWaveCardPvpSoulPer{}, ClosePvpRankingTime = 900.0f, FixingPvpRankingTime = 900.0f;

    // The 16-bit members hold at most 32767. A larger limit needs a wider type here, not just a
    // new number in the file.
    std::int16_t CharacterPowerLevelMax{}, VipLevelInitial{}, TankLevelMax{}, SoulStoneMax{};
    std::int16_t WaveCardSkillSlotMax{}, IncomingFriendRequestMax{}, DesiredFriendRewardMinCount{};
    std::int16_t SelectFriendRewardCount{}, SpecialFriendRewardSendMaxCount{}, SuperiorRegionRequiredLevel{};
    std::int16_t FriendRaidStaminaCost{}, FriendRaidContributionRewardUserCount{}, PvpRefundWaveCardLevel{};

    // Holds 0 to 255. Cast it to int before writing it to a stream, which would otherwise print it
    // as a character.
    std::uint8_t SuperiorRegionRequiredRank{};

    // The one 64-bit number in the set. Storing it in an int can lose its upper half.
    std::int64_t ChatChannelMaxCount{};

    // Durations that carry their unit in the type, unlike the ranking times above, which are bare
    // numbers.
    TimeSpan StaminaRefillPeriod, RaidStaminaRefillPeriod, GroupPostBoxBaseTime;
    TimeSpan FriendDeletionHistoryExpirationTime, FriendRequestExpirationTime, RewardExpirationTime;
    TimeSpan RubyMakerInterval, RepurchaseDiscountDuration;

    std::string CommentInitial;

    // The only list that has entries before a rule file is read.
    std::vector<std::string> UseVoiceDataLocals = {"JP", "KR"};

    // Each list is empty until rules are loaded, and its length comes from the data. Test the
    // index against the size before using it.
    std::vector<int> CharacterRaiseCosts, CharacterAwakeningCosts, GachaFameBaseCharacter, TranscendenceExp;
    std::vector<int> CharacterSellGoldGradeBases, TeamBaseCounts, InventoryBaseSizes, GroupBaseSizes;
    std::vector<int> GroupPostBoxBaseSizes, GrowPackagePercent, GrowPackageLevelLimit;
    std::vector<int> EndlessPersonalRewardRequireDistances, WaveCardTeamRequireUserLevel;
    std::vector<int> TutorialOscarTrophyRewards, TutorialPvpNormalWaveCardIds, TutorialPvpBossWaveCardIds;
    std::vector<int> DailyIncreaseQuickPlayTicketCounts, PvpRewardSoulGradeFromScore, PvpRewardSoul;

    // Elements have the same 32767 ceiling as the 16-bit members above.
    std::vector<std::int16_t> InventoryExtraSizeMaxes;

    std::vector<float> RubyGachaGradeProbInfos, ShopWaveCardGradeProbs, TranscendenceProbability;
    std::vector<float> QuickPlayWinRateCategory;

    // Tables as rows of integers. Rows may differ in length, so an index has to be tested against
    // its own row and not against the first one. The type does not tell what a column means, so a
    // change to the column order in the data must go together with the code that reads it.
    std::vector<std::vector<int>> CharacterLevelExpTables, GachaRubyRotationCharacter, CharacterInitials;
    std::vector<std::vector<int>> RaiseMaterials, AwakenMaterialStages, TutorialAwakenMaterials;
    std::vector<std::vector<int>> TranscendencePrice, GrowPackageRewardRequireLevels;
    std::vector<std::vector<int>> WaveCardLevelPvpSoulTables, TutorialStage1Rewards;
    std::vector<std::vector<int>> TutorialGachaCharacterIds, TutorialEvolveCharacterIds;
    std::vector<std::vector<int>> TutorialAwakenCharacterIds, TutorialTranscendCharacterIds;
    std::vector<std::vector<int>> GoddessRegionElementTable, RaiseTutorialMaterialIds;
    std::vector<std::vector<int>> LobbyBannerShopProductLists, MatchMinMax;
};

} // namespace halvek
