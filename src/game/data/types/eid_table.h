/*
 * Groups single ids as compile-time constants by the kind of thing they identify, with no state or
 * logic of its own.
 */
#pragma once

/// Entity ids that are fixed, whatever the tables hold.
namespace halvek::EidTable {

namespace Region {
inline constexpr int FirstRegion = 200100;
inline constexpr int FirstSuperiorRegion = 206000;
inline constexpr int Horde = 208000;
inline constexpr int GoldMine = 208100;
inline constexpr int Goddess = 208700;
inline constexpr int FriendRaid = 209000;
inline constexpr int Endless = 209100;
inline constexpr int Pvp = 209200;
} // namespace Region

namespace Stage {
inline constexpr int IntroStage = 200001;
// From here on, each stage id is the id of the region constant of the same kind plus one:
// FirstStage 200101 follows FirstRegion 200100, and PvpStage 209201 follows Pvp 209200.
inline constexpr int FirstStage = 200101;
inline constexpr int FirstSuperiorStage = 206001;
inline constexpr int FirstHordeStage = 208001;
inline constexpr int EndlessStage = 209101;
inline constexpr int PvpStage = 209201;
} // namespace Stage

/// Reserved: the shop's own products are the rows of `HalvekShop`.
enum class ShopProduct {
    // Entries without a number count up by one from here, so RubySubscriptionPackage is 300108 and
    // ResetPvpFreeRefresh, the last of the run, is 300141. An entry inserted in the middle would
    // shift the id of every unnumbered one after it.
    Ruby = 300107,
    RubySubscriptionPackage,
    GrowPackage,
    RefillStamina,
    InventorySize,
    ResetFriendsCoolTime,
    ResetRegionPlayCount,
    RechargeQuickPlayCount,
    Gold,
    NameTicket,
    JackpotKey,
    ResetGoddessPlayCount,
    ResetStagePlayCount,
    ResetBossRelayPlayCount,
    RefillRaidStamina,
    RubyGacha,
    RubyGachaMultiple,
    FameGacha,
    FameGachaMultiple,
    JackpotBox,
    MedalGachaMultiple,
    ContinueGame,
    RewardAdditional,
    AdsRuby,
    AdsRefillStamina,
    AdsRefillRaidStamina,
    AdsRechargeQuickPlayCount,
    AdsJackpotKey,
    AdsContinueGame,
    AdsInventorySize,
    AdsResetFriendsCoolTime,
    AdsGacha,
    ResetWaveCard,
    BuyWaveCard,
    ResetPvpFreeRefresh,
    // An explicit value breaks the run, which would have given 300142 here.
    ResetPvPRemainingPlayCount = 300705,
    RefundWaveCardPvpSoul = 999999
};

namespace CharacterPickTicket {
inline constexpr int FirstPickTicket = 320001;
} // namespace CharacterPickTicket

namespace Awakening {
inline constexpr int LegendMaterialId = 10011011;
inline constexpr int AttackPowerUpMaterialId = 10015011;
inline constexpr int AttackPowerMultiplyUpMaterialId = 10015111;
inline constexpr int SkillUpMaterialId = 10015211;
inline constexpr int LeaderSkillUpMaterialId = 10015311;
} // namespace Awakening

namespace FriendRaid {
inline constexpr int Tutorial = 220099;
} // namespace FriendRaid

} // namespace halvek::EidTable
