#pragma once

#include "app/boot.h"
#include "engine/widgets/label.h"
#include "support/profile_test.h"

namespace halvek {

/// Builds the game's own layouts, in English, over a new player's profile. Nothing is drawn or touched.
class ScreenTest : public ProfileTest {
protected:
    ScreenTest() {
        Boot::RegisterAllTypes();
        Boot::InstallAllHooks();
    }

    void BuildServices() override {
        ProfileTest::BuildServices();
        Build(R"({"base": "System/StringLocalizer"})", "Localizer");
        Build(R"({"base": "System/Missions"})", "Missions");
    }

    /// Starts a template, and gives the component on its top object.
    template <class T>
    static Ref<T> Show(const std::string& path) {
        const Ref<T> shown = Build(R"({"base": ")" + path + R"("})")->template GetComponent<T>();
        RunFrames();
        return shown;
    }

    static bool IsShown(Ref<Component> screen, std::string_view name) {
        return screen->object().FindDescendant(name)->activeInHierarchy();
    }

    static std::string TextOf(Ref<Component> screen, std::string_view name) {
        return screen->object().FindDescendant(name)->GetComponent<Label>()->text();
    }

    static void SetGold(std::int64_t amount) { UserManager::AddUserGold(amount - UserManager::userGold()); }
};

} // namespace halvek
