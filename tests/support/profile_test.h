#pragma once

#include "engine/cloud/cloud.h"
#include "engine/time/wall_clock.h"
#include "foundation/foundation_types.h"
#include "framework/framework_types.h"
#include "game/data/data_hooks.h"
#include "game/data/game_data.h"
#include "game/data/profile/unit_generator.h"
#include "game/data/profile/user_manager.h"
#include "game/data/settings/halvek_game_settings.h"
#include "support/engine_test.h"
#include "support/fake_platform.h"

namespace halvek {

/// Gives a test a new player's loaded profile, on the baked content and preferences in memory. The wall clock
/// starts on a Friday at nine in the morning and keeps pace with the frames. A derived fixture registers its
/// types and fills its hooks in its constructor, which runs before the launch.
class ProfileTest : public EngineTest {
protected:
    ProfileTest() {
        RegisterFoundationTypes();
        RegisterFrameworkTypes();
        RegisterGameDataTypes();
        MountBakedContent();
        Loop::Add(Loop::Stage::Input, {this, &ProfileTest::KeepPace});
    }

    ~ProfileTest() override {
        Loop::Remove(Loop::Stage::Input, {this, &ProfileTest::KeepPace});
        // The objects must go while the platform is still there.
        Loop::Reset();
    }

    void SetUp() override { Launch(); }

    /// Starts the game on what the preferences hold. Calling it again is a kill and a relaunch: no quit step
    /// runs, and every object and saved value is made anew.
    void Launch() {
        Kill();
        BuildServices();
        BuildProfile();
        ASSERT_TRUE(RunUntil(&UserManager::isLoadCompleted, 1.0));
        // Lets the clock be fetched and the player be signed in.
        RunFrames(3);
    }

    /// Leaves an empty scene and unloaded values.
    static void Kill() {
        Loop::Reset();
        Cloud::Reset();
        SavedValues::Create();
    }

    /// Override this to build all of "System/Framework", with the sound and the pools.
    virtual void BuildServices() {
        Build(R"({"children": {"Clock": {"TimeManager": {}}, "Cloud": {"CloudManager": {}}}})", "Services");
    }

    static void BuildProfile() { Build(R"({"base": "System/Profile"})", "Profile"); }

    /// Moves the wall clock on without playing, and gives the game a few frames to notice.
    void PassTime(TimeSpan span) {
        clock.Advance(span);
        RunFrames(5);
    }

    static UserManager::Soldier GiveSoldier(int rank) {
        return UserManager::AddUnit(HalvekCharNormal::GetRankData(rank)->Key, Vector2(0.0f), false);
    }

    /// Clears stages, for no gold, until the given one is the next to play.
    static void ClearStagesUntil(int stage) {
        while (UserManager::curStageNo().Value() < stage) UserManager::ClearStage({});
    }

    ManualWallClock clock{DateTime(2030, 3, 1, 9)};
    FakePlatform platform;

private:
    void KeepPace() {
        clock.Advance(TimeSpan::FromMilliseconds(RoundToInt(Time::unscaledDeltaTime() * 1000)));
    }
};

} // namespace halvek
