#pragma once

#include "foundation/util/manager_state.h"
#include "framework/core/mono_singleton.h"
#include "game/data/profile/hero_upgrade_indicator.h"
#include "game/data/profile/shop_record.h"
#include "game/data/profile/stage_element.h"
#include "game/data/profile/user_lab.h"
#include "game/data/profile/user_tank.h"
#include "game/data/tables/halvek_lab.h"
#include "game/data/tables/halvek_lv_reward.h"
#include "game/data/tables/halvek_shop.h"
#include "game/data/tables/halvek_stage.h"
#include "game/data/types/stage_results.h"
#include "game/data/units/team.h"
#include "game/data/units/unit_hero.h"
#include "game/data/units/unit_normal.h"

namespace halvek {

/// The player's profile: the one owner and writer of saved progress. Everything is static and exists from
/// `CreateSavedValues`, reading as zero or empty until `onLoadComplete`; the one object in the scene loads
/// the tables and steps the timers.
///
/// A request returns whether it was done. One that is refused changes nothing, and raises the matching
/// `onNotEnough` event when it was for want of a currency. Each topic below has a source file of its own.
class UserManager : public MonoSingleton<UserManager> {
public:
    using HeroUpgradeIndicator = halvek::HeroUpgradeIndicator;
    template <class T>
    using ById = OrderedMap<int, std::shared_ptr<T>>;
    using Figure = std::shared_ptr<IUnitInstance>;
    using Soldier = std::shared_ptr<UnitInstance>;
    using Hero = std::shared_ptr<UnitHero>;
    using Product = std::shared_ptr<HalvekShop>;
    using MoneyObserver = ObEncLong::Observer;

    static constexpr int STAGE_PER_PLAYER_LEVEL = 10;
    static constexpr int STAGE_FIRST_CLEAR_REWARD = 5;
    static constexpr int STAGE_FAILED_BACK_COUNT = 5;
    static constexpr int RETURN_COOLTIME_SECONDS = 1800;
    static constexpr int DEFAULT_ROOM_SIZE = 12;
    static constexpr int MAX_TEAM_MEMBER_COUNT = 6;
    static constexpr int DEFAULT_TANK_ID = 180001;

    // Life cycle.

    /// Raised after each load, so again after a restore, which replaces every unit and record.
    static inline EventEx::Type<> onLoadComplete;

    static void CreateSavedValues();
    static void LoadTables();
    static bool isLoadCompleted();

    // Currencies.

    /// For a change that has a log name: the currency, the signed amount and that name.
    static inline EventEx::Type<CURRENCY, std::int64_t, const std::string&> onMoneyChanged;
    /// Each carries the price.
    static inline EventEx::Type<std::int64_t> onNotEnoughGold, onNotEnoughGem, onNotEnoughRPoint;
    static inline EventEx::Type<std::int64_t> onNotEnoughSoul, onNotEnoughPiece, onNotEnoughPieceShiny;
    static inline EventEx::Type<std::int64_t> onNotEnoughScrollAttack, onNotEnoughScrollHp;
    static inline EventEx::Type<std::int64_t> onNotEnoughScrollCriDmg, onNotEnoughScrollCriRate;
    static inline EventEx::Type<std::int64_t, CharacterElement> onNotEnoughElementCoin;

    static ObEncLong& userGold();
    static ObEncLong& userGem();
    static ObEncLong& userRPoint();
    static ObEncLong& userSoul();
    static ObEncLong& userPiece();
    static ObEncLong& userPieceShiny();

    /// Cash has no balance: it reads 0, and every price in it is affordable.
    static std::int64_t GetMoney(CURRENCY currency);
    static void AddMoney(CURRENCY currency, std::int64_t amount, const std::string& logName = {});
    static void AddMoney(CurrencyAmount amount, const std::string& logName = {});
    static bool HasEnoughPrice(CURRENCY currency, std::int64_t price, bool notify);
    static bool HasEnoughPrice(CurrencyAmount price, bool notify);
    /// Does not check the balance.
    static void ApplyPrice(CURRENCY currency, std::int64_t price, const std::string& logName = {});
    static void ApplyPrice(CurrencyAmount price, const std::string& logName = {});
    /// Keys and cash cannot be observed here.
    static void AddMoneyObserver(CURRENCY currency, const MoneyObserver& callback, bool callNow);
    static void DelMoneyObserver(CURRENCY currency, const MoneyObserver& callback);

    /// Each returns the new balance, and raises no `onMoneyChanged`.
    static std::int64_t AddUserGold(std::int64_t amount);
    static std::int64_t AddUserGem(std::int64_t amount);
    static std::int64_t AddUserRPoint(std::int64_t amount);
    static std::int64_t AddUserSoul(std::int64_t amount);
    static std::int64_t AddUserPiece(std::int64_t amount);
    static std::int64_t AddUserPieceShiny(std::int64_t amount);
    static bool TryUseSoul(std::int64_t amount) { return TryUse(CURRENCY::SOUL_STONE, amount); }
    static bool TryUsePiece(std::int64_t amount) { return TryUse(CURRENCY::PIECE, amount); }
    static bool TryUsePieceShiny(std::int64_t amount) { return TryUse(CURRENCY::PIECE_SHINY, amount); }
    static bool TryUseRPoint(std::int64_t amount) { return TryUse(CURRENCY::R_POINT, amount); }

    // Units, merging and the team.

    static inline EventEx::Type<std::shared_ptr<UnitNormal>> onUnitNormalCreated;
    static inline EventEx::Type<std::shared_ptr<UnitNormal>, Soldier> onUnitNormalAdded, onUnitNormalDeleted;
    static inline EventEx::Type<Figure> onUnitMerged;
    /// The hero, and the pieces and shiny pieces paid.
    static inline EventEx::Type<Hero, int, int> onUnitMergedHero;
    /// The first copy of a hero, and each further one.
    static inline EventEx::Type<Hero> onUnitHeroOpened, onUnitHeroAdded;

    static const ById<UnitNormal>& units();
    static const ById<UnitHero>& heroes();
    static std::shared_ptr<Team> teamNormal();
    /// Soldiers only: heroes take no room.
    static int unitInstanceCount();
    static ObEncInt& roomSize();
    static bool isFullRoom() { return unitInstanceCount() >= roomSize().Value(); }

    static std::shared_ptr<UnitNormal> GetUnit(int characterId) { return units().Get(characterId); }
    static Hero GetHero(int characterId) { return heroes().Get(characterId); }
    static std::shared_ptr<Unit> GetUserUnit(int characterId);
    static std::shared_ptr<UnitNormal> GetUnitRank(int rank);
    static Figure GetUnitInstance(const UnitInstanceKey& key);
    static bool HasUnit(const std::shared_ptr<IUnit>& unit);

    /// Without a position, each figure gets a random one in the room. What was refused is null or left out.
    static Soldier AddUnit(int characterId, Vector2 position, bool checkCapacity);
    static std::vector<Figure> AddUnit(int characterId, int amount, bool checkCapacity);
    static std::vector<Figure> AddUnit(UnitAmount amount, bool checkCapacity);
    static Hero AddHero(int characterId, Vector2 position);
    static std::vector<Figure> AddHero(int characterId, int amount);
    static std::vector<Figure> AddHero(UnitAmount amount);
    /// A soldier or a hero, whichever the id is, however full the room.
    static Figure AddUserUnit(int characterId, Vector2 position);
    static std::vector<Figure> AddUserUnit(UnitAmount amount);

    /// Members of the team neither have targets nor are any.
    static std::vector<Soldier> GetMergeTargets(const Soldier& instance);
    /// The result stands where `a` stood. Null unless `b` is one of the targets of `a`.
    static Figure MergeUnit(Soldier a, Soldier b);
    /// Rolls for a shiny soldier; each miss improves the next roll.
    static bool CheckShinyUnit();

    static bool AddTeamMember(const std::shared_ptr<Team>& team, int slot, const Figure& unit);
    static bool AddTeamMemberToEmptySlot(const std::shared_ptr<Team>& team, const Figure& unit);
    static bool DelTeamMember(const std::shared_ptr<Team>& team, const Figure& unit);
    static bool DelTeamMember(const std::shared_ptr<Team>& team, int slot);
    static bool IsTeamMember(const Figure& unit) { return teamNormal()->IsMember(unit); }
    static void SaveTeam();
    /// For when the player has put a figure down somewhere else.
    static void SavePosition(const IUnitInstance& figure);
    static Hero GetTeamHero(int slot);
    /// Whether any soldier, or any hero, but the one given is outside the team.
    static bool IsExistWaitingUnit(const std::shared_ptr<Team>& team, const Soldier& except);
    static bool IsExistWaitingHero(const std::shared_ptr<Team>& team, const Hero& except);

    // Growth: levels, evolving, upgrades and conversion.

    static inline EventEx::Type<Hero> onUnitHeroConversion;
    static inline EventEx::Type<const std::vector<CurrencyAmount>&> onUnitHeroConversionReward;

    static bool ReqUnitLevelUp(int characterId, int levels);
    static bool ReqUnitLevelUp(const std::shared_ptr<Unit>& unit, int levels);
    static bool ReqUnitEvolve(int characterId) { return ReqUnitEvolve(GetHero(characterId)); }
    static bool ReqUnitEvolve(const Hero& hero);
    static bool ReqUnitUpgradeOption(int characterId, int slot);
    static bool ReqUnitUpgradeOption(const Hero& hero, int slot);

    /// `copies` maps heroes to how many to convert; an entry that the player cannot cover is left out.
    /// Returns the price in gold.
    static std::int64_t GetHeroConversionPrice(const OrderedMap<int, int>& copies, std::int64_t& soul,
                                               std::int64_t& pieces, std::int64_t& shinyPieces);
    static bool ReqHeroConversion(OrderedMap<int, int> copies);

    static std::shared_ptr<HeroUpgradeIndicator> GetHeroUpgradeIndicator(int characterId);
    static bool isExistEvolveOrUpgradableHeroes();

    // Stage progress.

    /// The row is null for a level that has none.
    static inline EventEx::Type<std::shared_ptr<HalvekLvReward>> onPlayerLevelReward;
    /// Also raised once at the start, with `None` if the profile has not been loaded by then.
    static inline EventEx::Type<CharacterElement> onStageElement;
    static inline EventEx::Type<StageElement&> onStageFirstClear;
    /// The line and the gems.
    static inline EventEx::Type<StageElement&, std::int64_t> onStageFirstClearReward;
    static inline EventEx::Type<int> onTotalTopStage;
    static inline EventEx::Type<Figure> onOfflineUnitReward;

    static ObEncInt& playerLevel();
    /// The highest level whose reward was taken.
    static ObEncInt& playerRewardLevel();
    static ObEncInt& curStageNo();
    /// The highest stage cleared since the last return, on any line at all, and the sum over the lines.
    static ObEncInt& curBestStageNo();
    static ObEncInt& totalTopStageNo();
    static ObEncInt& totalStageSum();
    static ObEncInt& totalStageRank();

    /// The neutral line for a value that is no element.
    static StageElement& GetStageElement(CharacterElement element);
    static const std::array<std::shared_ptr<StageElement>, kElements.size()>& GetStageElementEnumerator();
    static StageElement& stageVoid() { return GetStageElement(CharacterElement::Neutral); }
    static StageElement& stageFire() { return GetStageElement(CharacterElement::Fire); }
    static StageElement& stageWater() { return GetStageElement(CharacterElement::Water); }
    static StageElement& stageWood() { return GetStageElement(CharacterElement::Wood); }
    static CharacterElement currentStageElement();
    static StageElement& currentStageElementData() { return GetStageElement(currentStageElement()); }
    static int topStage() { return currentStageElementData().topStage().Value(); }
    static std::shared_ptr<HalvekStage> currentStageData();
    static void SetStageElement(CharacterElement element);

    /// The stage whose clear reaches a player level, and the level that a stage's clear reaches.
    static constexpr int GetStageNo(int level) { return (level - 1) * STAGE_PER_PLAYER_LEVEL; }
    static constexpr int GetPlayerLevel(int stage) { return stage / STAGE_PER_PLAYER_LEVEL + 1; }

    static void ClearStage(const ResultClear& result);
    static void FailedStage();
    /// Never past the line's top stage; null when already there.
    static std::shared_ptr<JumpResult> JumpStage(int count);
    static bool ProcessOffline(const std::shared_ptr<const OfflineResult>& reward);
    /// Only the next reward can be taken. Whether its level has been reached is for the caller to check.
    static bool ReqPlayerLevelReward(int level);
    static void RefreshTotalStageRank();

    static DateTime dateReturnCooldown();
    static float remainReturnCool();
    static bool isAvailableReturnNow();
    static ReturnInfo GetReturnInfo();
    static bool ReturnStage(const ReturnInfo& info);

    // The laboratory and tanks.

    /// A tab or research, and whether it is now affordable.
    static inline EventEx::Type<int, bool> onLabTabUpgradable, onLabItemUpgradable;
    static inline EventEx::Type<std::shared_ptr<UserTank>> onTankAdded;

    static bool isLabAvailable();
    static ObEncBool& isLabOpened();
    static bool isLabUpgradable();
    static bool GetLabTabUpgradable(int tab);
    static bool GetLabUpgradable(int researchId);
    static bool IsLabUpgradable(const std::shared_ptr<HalvekLab>& research);
    static int GetLabLevel(int researchId);
    /// The sum of the levels of the researches that raise the option.
    static int GetLabOptionLevel(OPTION option);
    static bool ReqLabLevelUp(int researchId);

    static ObEncInt& tankID();
    static const ById<UserTank>& userTanks();
    static std::shared_ptr<UserTank> GetTank(int tankId) { return userTanks().Get(tankId); }
    /// The first tank is also selected.
    static std::shared_ptr<UserTank> AddTank(int tankId);

    /// Whether characters move by themselves. Never saved, and unrelated to the summoner's auto play.
    static ObEncBool& isAutoPlay();

    // The shop and the season ticket.

    static inline EventEx::Type<Product> onBuyFailed, onBuySuccess;
    static inline EventEx::Type<Figure> onBuyUnit;
    static inline EventEx::Type<DateTime> onSeasonTicketEnd;
    /// The ticket's product, which may be null, and the days paid.
    static inline EventEx::Type<Product, int> onSeasonDailyRewardReceived;

    static const ById<ShopRecord>& shopRecords();
    static std::shared_ptr<ShopRecord> GetShopRecord(int productId) { return shopRecords().Get(productId); }
    /// An amount of 0 opens a timed offer.
    static void RecordShopping(const Product& product, int amount);
    static bool IsPurchasable(const Product& product, int amount = 1);
    static bool IsPurchasableExcludePrevID(const Product& product, int amount = 1);
    static bool ReqBuyProduct(int productId) { return ReqBuyProduct(HalvekShop::GetData(productId)); }
    static bool ReqBuyProduct(const Product& product);
    /// Grants and records the product without taking its price.
    static void RewardProduct(const Product& product);

    static ObEncInt& seasonTicketID();
    static DateTime seasonTicketEndTime();
    static ObBool& isInSeasonTicket();
    /// Seconds.
    static ObInt& seasonTicketRemainTime();
    static ObInt& seasonTicketRewardPastDays();
    static void AddSeasonTicketEnd(const Product& product);
    /// Pays all the days that are waiting.
    static bool ReqSeasonDailyReward();

private:
    struct State;
    static ManagerState<State> state;

    void OnAwake() override;
    void OnStart() override;
    void Update() override;
    void OnQuit() override;

    static void OnLoadComplete();
    static void StartNewProfile();
    static void Subscribe();
    static void Unsubscribe();
    static void OnOption(OPTION option, float total);
    static void OnStageElementIndex(const ObEncInt& index);
    static void OnUserGem(const ObEncLong&) { UpdateLabLevelUpAvailable(); }
    static void OnUserRPoint(const ObEncLong&) { UpdateLabLevelUpAvailable(); }
    static void OnUserGold(const ObEncLong&) { UpdateHeroEvolvable(); }
    static void OnUserSoul(const ObEncLong&) { UpdateHeroEvolvable(); }
    static void OnPlayerLevel(const ObEncInt&) { InitLaboratory(); }
    static void OnNeutralCoin(const ObEncLong&) { UpdateHeroUpgradable(CharacterElement::Neutral); }
    static void OnFireCoin(const ObEncLong&) { UpdateHeroUpgradable(CharacterElement::Fire); }
    static void OnWaterCoin(const ObEncLong&) { UpdateHeroUpgradable(CharacterElement::Water); }
    static void OnWoodCoin(const ObEncLong&) { UpdateHeroUpgradable(CharacterElement::Wood); }

    static bool TryUse(CURRENCY currency, std::int64_t amount);

    static void OnOptionForRoomSize(OPTION option, float total);
    static bool DelUnit(const Soldier& instance);
    static Figure MergeIntoSoldier(const Soldier& a, const Soldier& b);
    static Figure MergeIntoHero(const Soldier& a, const Soldier& b);

    static void InitHeroUpgradeIndicators();
    static void OnUnitHeroAdded(Hero hero);
    static void UpdateHeroEvolvable();
    static void UpdateHeroUpgradable(CharacterElement element);

    static void RecordFirstClear(int stage);
    static void AddOfflineRewardUnit(std::shared_ptr<HalvekCharNormal> soldier, int amount);
    static void UpdateTotalStageSum();
    static void UpdateReturnCooltime();

    static void InitLaboratory();
    static void UpdateLabLevelUpAvailable();

    static void OnUnitHeroOpened(Hero hero);
    static void InitShopRecords();
    static void UpdateShopRecord();
    static void UpdateSeasonTicket();
    static void UpdateSeasonTicket(DateTime now);
};

} // namespace halvek
