/*
 * Raises the events that start a hero or recruit reveal and watches which named parts of the popup
 * are shown as time runs. Calling an event directly lets a test choose the moment a reveal begins,
 * without playing up to it. RunUntil waits for a cue and reports whether it came before its limit,
 * while RunSeconds just lets a stretch pass.
 */
#include "game/meta/explore/explore_manager.h"
#include "support/screen_test.h"
#include "ui/reveal/ui_get_hero.h"
#include "ui/reveal/ui_recruit_hero.h"

namespace halvek {
namespace {

class Reveals : public ScreenTest {
protected:
    static void MergeInto(int heroId) {
        UserManager::onUnitMergedHero.Call(UserManager::AddHero(heroId, Vector2(0.0f)), 0, 0);
    }
};

TEST_F(Reveals, AHeroComesOutOfTheMachineOnTimeEvenWhileTheGameIsPaused) {
    const auto popup = Show<UIGetHero>("Screens/Reveal/NewCharacter");
    // With the scale at zero no scaled time passes, so the cues can be met only by a sequence that
    // runs on unscaled time.
    Time::SetTimeScale(0);
    MergeInto(10020221);

    const std::pair<double, const char*> cues[] = {
        {1.0, "Working"}, {5.0, "White"}, {6.5, "Arrival"}, {8.5, "Info"}};
    const double opened = Time::unscaledTime();
    for (const auto& [seconds, name] : cues) {
        ASSERT_TRUE(RunUntil([&] { return IsShown(popup, name); }, 10)) << name;
        EXPECT_NEAR(Time::unscaledTime() - opened, seconds, 0.1) << name;
    }
    // Info comes at 8.5 and the popup closes at 18.5, so the wait is ten seconds and the limit of
    // 11 leaves one to spare.
    ASSERT_TRUE(RunUntil([&] { return !popup->isOpend(); }, 11));
    EXPECT_NEAR(Time::unscaledTime() - opened, 18.5, 0.1);
}

TEST_F(Reveals, SkippingShowsNoFlashAndASecondHeroStartsOver) {
    const auto popup = Show<UIGetHero>("Screens/Reveal/NewCharacter");
    MergeInto(10020221);
    popup->OnClickSkip();
    // Six seconds reach past the 5.0 at which the flash would come unskipped.
    EXPECT_FALSE(RunUntil([&] { return IsShown(popup, "White"); }, 6));
    EXPECT_EQ(TextOf(popup, "Name"), "Cinder");

    MergeInto(10020331);
    EXPECT_TRUE(IsShown(popup, "Machine"));
    RunSeconds(9);
    EXPECT_TRUE(IsShown(popup, "Info"));
    EXPECT_EQ(TextOf(popup, "Name"), "Pip");
}

TEST_F(Reveals, AnEarlierRefusalDoesNotLandOnALaterSuccess) {
    const auto reveal = Show<UIGetHero>("Screens/Reveal/NewCharacter");
    const auto popup = Show<UIRecruitHero>("Screens/Reveal/Recruit");
    const auto result = ExploreResult::CreateExploreResult(0);

    ExploreManager::onRecruitUnit.Call(result, nullptr);
    // The pause puts the success in the middle of the running refusal; the ten seconds further
    // down give any leftover step of that refusal time to show itself.
    RunSeconds(1);
    ExploreManager::onRecruitUnitNow.Call(result, GiveSoldier(5));
    EXPECT_FALSE(reveal->isOpend());
    RunSeconds(10);

    EXPECT_TRUE(IsShown(popup, "Joined"));
    EXPECT_FALSE(IsShown(popup, "Declined"));
    EXPECT_FALSE(IsShown(popup, "Offer"));
}

TEST_F(Reveals, ARefusalOffersTheCharacterForGems) {
    const auto popup = Show<UIRecruitHero>("Screens/Reveal/Recruit");
    const auto result = ExploreResult::CreateExploreResult(0);
    ExploreManager::onRecruitUnit.Call(result, nullptr);

    ASSERT_TRUE(RunUntil([&] { return IsShown(popup, "Offer"); }, 10));
    EXPECT_EQ(TextOf(popup, "Value"),
              FormatValue(Unit::GetCharacterData(result->characterID())->scoutPrice(), "n0"));
}

} // namespace
} // namespace halvek
