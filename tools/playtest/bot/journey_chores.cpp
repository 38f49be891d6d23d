#include "framework/localization/string_localizer.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/dungeon/dungeon_manager.h"
#include "game/meta/explore/explore_manager.h"
#include "game/meta/jump/jump_manager.h"
#include "game/stage/flow/game_scene.h"
#include "playtest/bot/chores.h"
#include "playtest/bot/hands.h"
#include "playtest/sight.h"

#include <fmt/format.h>

namespace halvek {
namespace {

/// The few stages that a defeat takes back are only worth a ticket when no more can be stored.
constexpr int kShortestJump = UserManager::STAGE_FAILED_BACK_COUNT + 1;

/// Enough for one run at a high stake, which pays as much as several runs and takes less time.
constexpr int kKeysForARun = 10;
constexpr int kRaisesOfTheStake = 4;

bool IsOnTheRoad() {
    return GameScene::currentMode() == GameScene::MODE::NORMAL && GameScene::instance()->IsPlaying();
}

std::shared_ptr<ExploreResult> FindWillingRecruit() {
    for (const auto& found : ExploreManager::exploreResults()) {
        if (found && !found->isRecruited() && found->remainCount() > 0) return found;
    }
    return nullptr;
}

/// The button of the first dungeon that is open today and takes plain keys, while the list is shown.
Ref<Object> FindOpenVault() {
    for (const auto& [id, dungeon] : HalvekDungeonList::Table()) {
        if (dungeon->entryKey() < 1 || !DungeonManager::CheckEnterDungeon(dungeon, 1, false)) continue;
        const std::string name = StringLocalizer::GetLocalizedString(dungeon->dungeonName());
        for (const Ref<Object>& button : Sight::FindAll("Dungeons/Rows/Enter")) {
            if (Sight::TextOf(*button->parent()).find(name) != std::string::npos) return button;
        }
    }
    return {};
}

} // namespace

bool Chores::Jump(Hands& hands) {
    const int tickets = JumpManager::jumpTicket().Value();
    if (!JumpManager::isOpened().Value() || tickets < 1 || !IsOnTheRoad()) return false;
    const int shortest = tickets < JumpManager::jumpTicketMax().Value() ? kShortestJump : 1;
    return UserManager::topStage() - UserManager::curStageNo().Value() >= shortest && hands.Tap("Hud/Jump");
}

bool Chores::Return(Hands& hands) {
    return UserManager::isAvailableReturnNow() && IsOnTheRoad() && hands.Tap("Hud/Return") &&
           hands.Tap("ReturnInfo/Plain") && hands.Tap("ReturnConfirm/Yes");
}

bool Chores::Explore(Hands& hands) {
    if (!ExploreManager::isOpened().Value()) return false;
    if (const auto found = FindWillingRecruit()) {
        return hands.Show(DASHBOARD_MODE::EXPLORE) &&
               hands.Tap(fmt::format("Explore/Found/{}/Ask", found->index()));
    }
    return ExploreManager::exploreTicketCount().Value() > 0 && hands.Show(DASHBOARD_MODE::EXPLORE) &&
           hands.Tap("Explore/Search");
}

bool Chores::EnterDungeon(Hands& hands) {
    const bool isWanted = DungeonManager::isDungeonOpen().Value() && IsOnTheRoad() &&
                          DungeonManager::dungeonKey().Value() >= kKeysForARun;
    if (!isWanted || !hands.Tap("Hud/Dungeon") || !hands.Tap(FindOpenVault())) return false;
    for (int raise = 0; raise < kRaisesOfTheStake; ++raise) hands.Tap("DungeonReady/More");
    return hands.Tap("DungeonReady/Enter");
}

} // namespace halvek
