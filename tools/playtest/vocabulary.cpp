/*
 * Builds the table of words for scripts by passing one Vocabulary through the Add function of each
 * area in turn. The engine's own words are defined here. All of them write to the same object, so
 * a name assigned twice keeps the later entry.
 */
#include "playtest/vocabulary.h"

#include "engine/render/scene_painter.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "framework/localization/string_localizer.h"
#include "framework/skeleton/fast_spine.h"
#include "game/data/profile/user_manager.h"

namespace halvek {
namespace {

void AddEngineWords(Vocabulary& words) {
    words.watched["seconds"] = [] { return Json(Time::realtime()); };
    words.watched["time_scale"] = [] { return Json(Time::timeScale()); };
    // Each reading paints the scene anew just to count its batches.
    words.watched["draw_calls"] = [] { return Json(ScenePainter().Paint().Batches().size()); };

    words.givens["language"] = [](const std::string& name) {
        StringLocalizer::SetCurrentLanguage(FromJson<StringLocalizer::LANGUAGE>(name));
    };
    words.givens["animation"] = [](const std::string& name) {
        int playing = 0;
        // Figures without the animation are tolerated as long as one plays it.
        for (const Ref<FastSpine>& figure : Scene::FindComponents<FastSpine>())
            playing += figure->PlayAnimation(name, true);
        if (playing == 0) throw std::runtime_error("no figure has that animation");
    };
}

} // namespace

void Vocabulary::WatchProfile(const std::string& name, std::function<Json()> read) {
    // Load state is checked at each reading, so words can be registered before the profile has
    // loaded.
    watched[name] = [read = std::move(read)] { return UserManager::isLoadCompleted() ? read() : Json(); };
}

Vocabulary MakeVocabulary() {
    Vocabulary words;
    AddEngineWords(words);
    AddProfileWords(words);
    AddBattleWords(words);
    AddMonsterWords(words);
    AddBotWords(words);
    AddJourneyWords(words);
    AddMissionWords(words);
    AddUpgradeWords(words);
    AddStageWords(words);
    return words;
}

} // namespace halvek
