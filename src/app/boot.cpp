/*
 * Brings the game up in a fixed order and takes it down again. The constructor starts the platform
 * services, checks the fonts, mounts the content, and then registers types and installs hooks, all
 * of which must be done before Start loads a scene. Suspend and Resume belong together, around a
 * time without frames. The destructor quits the loop while the services, being a member, still
 * exist.
 */
#include "app/boot.h"

#include "engine/core/application.h"
#include "engine/engine_types.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/text/font.h"
#include "foundation/foundation_types.h"
#include "framework/framework_types.h"
#include "game/battle/battle_types.h"
#include "game/data/game_data.h"
#include "game/meta/meta.h"
#include "game/monster/monster_types.h"
#include "game/stage/stage_types.h"
#include "services/services.h"
#include "ui/ui_types.h"

#include <fmt/format.h>

#include <filesystem>

namespace halvek {
namespace {

/// The baked content lies beside the program where it was built, and where the install put it otherwise.
std::string FindContentFolder() {
    // Goes by the program's own file and not by the working directory, so the game finds its
    // content wherever it is started from.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path beside = program / "content";
    if (std::filesystem::is_directory(beside)) return beside;
    const std::filesystem::path installed = (program / HALVEK_INSTALLED_CONTENT).lexically_normal();
    if (std::filesystem::is_directory(installed)) return installed;
    throw std::runtime_error(
        fmt::format("its content is missing from {} and {}", beside.string(), installed.string()));
}

} // namespace

void Boot::RegisterAllTypes() {
    RegisterEngineTypes();
    RegisterFoundationTypes();
    RegisterFrameworkTypes();
    RegisterGameDataTypes();
    RegisterBattleTypes();
    RegisterMonsterTypes();
    RegisterStageTypes();
    RegisterServicesTypes();
    RegisterMetaTypes();
    RegisterUiTypes();
}

void Boot::InstallAllHooks() {
    InstallStageHooks();
    InstallServicesHooks();
    InstallMetaHooks();
    InstallUiHooks();
}

Boot::Boot(const Options& options)
    : _services({.contentFolder = FindContentFolder(),
                 .dataFolder = options.dataDir,
                 .sound = options.sound,
                 .openLinks = options.openLinks}) {
    // Better one clear message now than an error from every label.
    for (const bool bold : {false, true}) Font::Get(FontFace::Korean, bold);

    // Asks the services for the folder and does not use options.dataDir, which may be empty to
    // mean the usual place.
    Application::SetPersistentDataPath(_services.dataFolder().path());
    Resources::Mount(FindContentFolder());
    Random::Seed(options.seed);
    Loop::Add(Loop::Stage::Input, &Input::BeginFrame);
    RegisterAllTypes();
    InstallAllHooks();
    SavedValues::Create();
}

Boot::~Boot() {
    Loop::Quit();
}

void Boot::Start(const std::string& scene) {
    Scene::LoadNow(scene);
    // A scene that failed to load is recognised by having no objects, so a scene that is truly
    // empty is refused too.
    if (Scene::objects().empty()) throw std::runtime_error("the scene \"" + scene + "\" could not be loaded");
}

void Boot::Suspend() {
    // Focus goes before the pause begins and comes back after it ends, so Resume undoes these two
    // steps in reverse.
    Loop::SetFocused(false);
    Loop::SetPaused(true);
}

void Boot::Resume(double secondsAway) {
    // The clocks must already show the absence when the game hears that it is over.
    Loop::RunFrame(secondsAway);
    Loop::SetPaused(false);
    Loop::SetFocused(true);
}

} // namespace halvek
