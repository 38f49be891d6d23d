#pragma once

#include "game/meta/meta.h"
#include "support/profile_test.h"

namespace halvek {

/// A profile with the managers of offline progress, jumps, dungeons, exploration and runes, but no battle.
class JourneyTest : public ProfileTest {
protected:
    JourneyTest() {
        RegisterMetaTypes();
        InstallMetaHooks();
    }

    void BuildServices() override {
        ProfileTest::BuildServices();
        managers = Build(R"({"base": "System/Journey"})", "Journey");
    }

    static void ReachPlayerLevel(int level) { ClearStagesUntil(UserManager::GetStageNo(level) + 1); }

    Ref<Object> managers;
};

} // namespace halvek
