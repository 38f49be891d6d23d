#include "game/data/profile/user_manager.h"
#include "game/meta/attendance/attendance_manager.h"
#include "game/meta/mission/mission_manager.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "playtest/sight.h"
#include "playtest/vocabulary.h"

namespace halvek {
namespace {

/// Long enough to see a drag pointer start its stroke again.
constexpr int kFramesOfAStroke = 70;

int ClaimedGuideSteps() {
    return static_cast<int>(std::ranges::count_if(MissionManager::guideMissionSaves(), [](const auto& entry) {
        return entry.second->state() == MissionState::REWARDED;
    }));
}

/// Passes over the steps before it, unpaid.
void SkipGuideTo(const std::string& step) {
    for (int id = 1; id < ParseInteger(step); ++id) {
        const auto record = MissionManager::GetGuideMissionSave(id, true);
        record->SetProgress(record->goalCount());
        record->SetRewarded();
    }
}

/// "UNIT_SUMMON 50" counts for the daily missions and achievements of that kind.
void AddMissionProgress(const std::string& value) {
    const std::size_t blank = value.find(' ');
    const auto type = ParseEnum<QUEST_TYPE>(value.substr(0, blank));
    if (!type || blank == std::string::npos) throw std::runtime_error("expected KIND AMOUNT");
    const int amount = ParseInteger(value.substr(blank + 1));
    const auto manager = Sight::Find("Missions")->GetComponent<MissionManager>();
    manager->IncDailyMissionProgress(*type, 0, amount);
    manager->IncAchievementProgress(*type, 0, amount);
}

Vector2 PlaceOnScreen(const Object& object) {
    return Sight::AreaOf(object).value().center();
}

/// Watches the hand for one stroke, which begins where it jumps to and ends where it jumped from.
void CopyStroke(Player& player, Ref<Object> hand) {
    Vector2 from{}, to{}, last = PlaceOnScreen(*hand);
    for (int frame = 0; frame < kFramesOfAStroke; ++frame) {
        player.Wait(Player::kFrameSeconds);
        if (!Sight::IsVisible(*hand)) return;
        const Vector2 now = PlaceOnScreen(*hand);
        if (glm::distance(now, last) > glm::distance(from, to)) std::tie(from, to) = std::pair(now, last);
        last = now;
    }
    player.Stroke(from, to);
}

/// A player who knows nothing of the game, and touches only where the guide shows.
void FollowPointers(Player& player) {
    if (const Ref<Object> claim = Sight::FindTouchable("Guide/Claim")) {
        player.Tap(claim);
    } else if (!Sight::Find("Guide/Hint")) {
        if (const Ref<Object> panel = Sight::FindTouchable("Guide/Mission")) player.Tap(panel);
    } else if (const Ref<Object> finger = Sight::Find("TapHere")) {
        player.TapAt(PlaceOnScreen(*finger));
    } else if (const Ref<Object> hand = Sight::Find("DragHere")) {
        CopyStroke(player, hand);
    } else if (const Ref<Object> ring = Sight::Find("Mark/Ring")) {
        player.TapAt(PlaceOnScreen(*ring));
    }
    constexpr double kThinkingSeconds = 0.5;
    player.Wait(kThinkingSeconds);
}

} // namespace

void AddMissionWords(Vocabulary& words) {
    words.WatchProfile("guide_steps", &ClaimedGuideSteps);
    words.WatchProfile("daily_ready", &MissionManager::completeDailyMissionCount);
    words.WatchProfile("achievements_ready", &MissionManager::completeAchievementCount);
    words.WatchProfile("attended_day", [] { return AttendanceManager::lastAttendDay().Value(); });

    words.givens["guide_step"] = &SkipGuideTo;
    words.givens["progress"] = &AddMissionProgress;
    words.followGuide = &FollowPointers;
}

} // namespace halvek
