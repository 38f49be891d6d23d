/*
 * Collects what the game owes the player and performs the guide step that takes a stroke. The
 * claims for missions, achievements, attendance, mail and player level first ask the game's own
 * data whether anything is due, and only then open a screen and tap. Their && chains stop at the
 * first step that fails, so a true result means that the last tap took.
 */
#include "game/data/profile/user_manager.h"
#include "game/meta/attendance/attendance_manager.h"
#include "playtest/bot/chores.h"
#include "playtest/bot/guide_step.h"
#include "playtest/bot/hands.h"
#include "playtest/player.h"
#include "playtest/sight.h"
#include "services/mail/firebase_cloud_mail_box.h"

namespace halvek {
namespace {

/// In fractions of the battlefield, y up: along the row in which the team stands.
constexpr Vector2 kNudgeFrom{0.5f, 0.2f};
constexpr Vector2 kNudgeTo{0.65f, 0.2f};

/// Taps for as long as there is such a button, and returns whether there was one.
bool TapAll(Hands& hands, std::string_view path) {
    // Bounds the loop for a button that stays tappable after its tap.
    constexpr int kMostTaps = 20;
    int taps = 0;
    while (taps < kMostTaps && hands.Tap(path)) ++taps;
    return taps > 0;
}

} // namespace

bool Chores::FollowGuide(Hands& hands) {
    if (!GuideAsksFor(QUEST_TYPE::MOVE_TEAM_MEMBER)) return hands.Tap("Guide/Claim");
    // The fractions scale with the touch area: on one 400 wide that begins at x = 0, the stroke
    // runs from 200 to 260.
    const Rect field = *Sight::AreaOf(*Sight::Find("Hud/Touch"));
    hands.player().Stroke(field.min() + field.size() * kNudgeFrom, field.min() + field.size() * kNudgeTo);
    return true;
}

bool Chores::OpenChest(Hands& hands) {
    return hands.Tap("Chest/Open");
}

bool Chores::ClaimMissions(Hands& hands) {
    return MissionManager::completeDailyMissionCount() > 0 && hands.OpenFromMenu("DailyMission") &&
           TapAll(hands, "DailyMissions/Claim");
}

bool Chores::ClaimAchievements(Hands& hands) {
    return MissionManager::completeAchievementCount() > 0 && hands.Show(DASHBOARD_MODE::ACHIEVEMENT) &&
           TapAll(hands, "Achievement/ClaimAll");
}

bool Chores::ClaimAttendance(Hands& hands) {
    return !AttendanceManager::isAttendToday() && hands.OpenFromMenu("Attendance") &&
           hands.Tap("DailyGifts/Claim");
}

bool Chores::ClaimMail(Hands& hands) {
    return !FirebaseCloudMailBox::userMails().empty() && hands.OpenFromMenu("Mail") &&
           hands.Tap("MailBox/Claim");
}

bool Chores::ClaimPlayerLevel(Hands& hands) {
    // At level 7 with rewards taken up to level 5, there is something to claim; at equal levels
    // the panel stays shut.
    return UserManager::playerRewardLevel().Value() < UserManager::playerLevel().Value() &&
           hands.Tap("TopBar/Player") && TapAll(hands, "PlayerInfo/Claim");
}

} // namespace halvek
