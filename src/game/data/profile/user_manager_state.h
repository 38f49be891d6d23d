/*
 * Defines the data that the profile's methods share: values saved under a cloud key and, below
 * them, values worked out again while the game runs. Numbers and dates have cloud types of their
 * own; whole records and maps go through Saved. Changing the content of a Saved record does not
 * store it, so the methods call SaveLocal after each such edit. Member order matters, as lines
 * copies the pointers of the stage elements and must therefore be declared after them.
 */
#pragma once

#include "framework/cloud/cloud_data.h"
#include "framework/cloud/cloud_value_date_time.h"
#include "game/data/profile/user_manager.h"

namespace halvek {

/// All that the profile holds. Only the profile's own source files include this.
struct UserManager::State {
    static constexpr ConflictRule Latest = ConflictRule::Latest;
    static constexpr ConflictRule Highest = ConflictRule::Highest;

    /// A saved record that reads as its default until it has been pulled, so that it is never null.
    template <class T>
    class Saved {
    public:
        explicit Saved(const char* key, std::shared_ptr<T> fresh = std::make_shared<T>())
            : _cloud(key, Latest, fresh, fresh) {
            // Assigns a copy, so that edits made through value() do not reach the fresh object
            // that _cloud was given as its default. T must be copyable for this.
            _cloud.Assign(std::make_shared<T>(*fresh));
        }

        std::shared_ptr<T> value() const { return _cloud.value(); }
        // The reference owns nothing and lasts only while _cloud or another holder keeps the
        // object. Take value() to hold on to a record.
        T& operator*() const { return *value(); }
        T* operator->() const { return value().get(); }
        void SaveLocal() { _cloud.SaveLocal(); }

    private:
        CloudData<T> _cloud;
    };

    // Saved, and pulled in this order.
    CloudObEncLong s_lGem{"CLOUD_USER_GEM", Latest, 0, 0};
    CloudObEncLong s_lGold{"CLOUD_USER_GOLD", Latest, 0, 0};
    CloudObEncLong s_lSoul{"CLOUD_USER_SOUL", Latest, 0, 0};
    CloudObEncLong s_lPiece{"CLOUD_USER_PIECE", Latest, 0, 0};
    CloudObEncLong s_lPieceShiny{"CLOUD_USER_PIECE_SHINY", Latest, 0, 0};
    CloudObEncLong s_lPointR{"CLOUD_USER_R_POINT", Latest, 0, 0};
    CloudObEncInt s_iPlayerLevel{"CLOUD_PLAYER_LEVEL", Latest, 1, 1};
    // Starts at 1, so the first reward that ReqPlayerLevelReward accepts is the one for level 2.
    CloudObEncInt s_iPlayerRewardLevel{"CLOUD_PLAYER_REWARD_LEVEL", Latest, 1, 1};
    std::shared_ptr<StageElement> s_stageVoid = std::make_shared<StageElement>(CharacterElement::Neutral);
    std::shared_ptr<StageElement> s_stageFire = std::make_shared<StageElement>(CharacterElement::Fire);
    std::shared_ptr<StageElement> s_stageWater = std::make_shared<StageElement>(CharacterElement::Water);
    std::shared_ptr<StageElement> s_stageWood = std::make_shared<StageElement>(CharacterElement::Wood);
    CloudObEncInt s_stageElementIndex{"CLOUD_STAGE_ELEMENT", Latest, 1, 1};
    /// 0 only before the first play.
    CloudObEncInt s_currentStage{"CLOUD_CURRENT_STAGE", Latest, 0, 0};
    // Falls back to 1 with each ReturnStage, unlike s_totalTopStage.
    CloudObEncInt s_currentBestStage{"CLOUD_CURRENT_BEST_STAGE", Latest, 1, 1};
    CloudObEncInt s_totalTopStage{"CLOUD_TOTAL_TOP_STAGE", Latest, 1, 1};
    // Kept as a moment, not as seconds left, so the cooldown also runs while the game is closed.
    CloudValueDateTime s_dateReturnCooldown{"CLOUD_DATE_RETURN_COOLDOWN", Latest, {}, {}};
    Saved<ById<UnitNormal>> s_dicUnit{"CLOUD_UNITS"};
    // CheckShinyUnit adds 1 for each miss and sets 0 after a shiny pick.
    CloudObEncInt s_iShinyMergeFailCount{"CLOUD_SHINY_MERGE_FAIL_COUNT", Latest, 0, 0};
    Saved<ById<UnitHero>> s_dicHeroes{"CLOUD_HEROES"};
    Saved<Team> s_teamNormal{"CLOUD_TEAM_NORMAL", std::make_shared<Team>("Normal", MAX_TEAM_MEMBER_COUNT)};
    CloudObEncInt s_iTankID{"CLOUD_TANK_ID", Latest, 0, 0};
    Saved<ById<UserTank>> s_userTanks{"CLOUD_USER_TANKS"};
    Saved<UserLab> s_cloudUserLab{"CLOUD_USER_LAB"};
    Saved<ById<ShopRecord>> s_dicShopRecord{"CLOUD_SHOP_RECORD"};
    CloudObEncInt s_iSeasonTicketID{"CLOUD_SEASON_TICKET_ID", Latest, 0, 0};
    // AddSeasonTicketEnd only moves this date later, which suits Highest in place of Latest.
    CloudValueDateTime s_dateSeasonTicketEnd{"CLOUD_SEASON_TICKET_END", Highest, {}, {}};
    CloudValueDateTime s_dateSeasonTicketRewarded{"CLOUD_SEASON_TICKET_REWARDED", Highest, {}, {}};

    // Worked out while the game runs.
    std::array<std::shared_ptr<StageElement>, kElements.size()> lines{s_stageVoid, s_stageFire, s_stageWater,
                                                                      s_stageWood};
    bool isLoadCompleted = false;
    ObEncInt s_totalStageSum;
    ObEncInt s_totalStageRank;
    // Cached by UpdateReturnCooltime; 0 means that the cooldown is over.
    float s_fReturnRemainCool = 0.0f;
    ObEncInt s_iRoomSize{DEFAULT_ROOM_SIZE};
    ById<HeroUpgradeIndicator> s_dicHeroUpgradeIndicators;
    OrderedMap<int, bool> s_dicLabUpgradableTab;
    OrderedMap<int, bool> s_dicLabUpgradable;
    ObEncBool s_bLabOpened;
    // UpdateSeasonTicket derives this and the next two together. The seconds are refreshed only
    // while the flag is true.
    ObBool s_bIsInSeasonTicket;
    ObInt s_iSeasonTicketRemainSec;
    ObInt s_iSeasonTicketRewardPastDays;
    ObEncBool s_bAutoPlay;
};

} // namespace halvek
