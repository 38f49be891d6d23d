#include <algorithm>
#include <span>
#include <utility>

#include "bench/game/gauges.h"
#include "bench/game/scenario.h"
#include "bench/game/simulated_game.h"
#include "engine/render/scene_painter.h"
#include "engine/render/texture.h"
#include "engine/scene/loop.h"
#include "engine/skeleton/page_preloader.h"
#include "game/stage/flow/game_scene.h"
#include "platform/graphics/offscreen_device.h"

namespace halvek {
namespace {

/// Draws every frame, and remembers the longest. The graphics driver gets only the frames that bring it new
/// pixels, since filling the others in software would take minutes and tell nothing about the game.
class HitchWatch : public Tracked {
public:
    HitchWatch() {
        // As while the title screen shows.
        Draw();
        while (!_pages.IsDone()) _pages.HandOverOne(_device);
        Loop::Add(Loop::Stage::Draw, {this, &HitchWatch::Draw});
        Loop::Add(Loop::Stage::Flush, {this, &HitchWatch::EndFrame});
        _frameStart = Gauges::ThreadSeconds();
    }

    double TakeLongestMs() { return 1e3 * std::exchange(_longest, 0.0); }

private:
    void Draw() {
        const DrawList& list = _painter.Paint();
        if (HasNewPixels(list))
            _device.Paint(list, SimulatedGame::kScreenWidth, SimulatedGame::kScreenHeight);
    }

    bool HasNewPixels(const DrawList& list) {
        bool found = false;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (const Texture* texture : std::span(batch.textures).first(batch.textureCount)) {
                const unsigned seen = std::exchange(_revisions[texture], texture->Revision());
                found |= !texture->OnDevice() || seen != texture->Revision();
            }
        }
        return found;
    }

    void EndFrame() {
        const double now = Gauges::ThreadSeconds();
        _longest = std::max(_longest, now - std::exchange(_frameStart, now));
    }

    ScenePainter _painter;
    OffscreenDevice _device;
    PagePreloader _pages;
    std::map<const Texture*, unsigned> _revisions;
    double _frameStart = 0.0;
    double _longest = 0.0;
};

void PlayToNextStage(SimulatedGame& game) {
    game.PlayUntil([] { return !GameScene::instance()->IsPlaying(); });
    game.PlayUntil([] { return GameScene::instance()->IsPlaying(); });
}

} // namespace

/// Whole stages with their bosses, so every first sight of a monster, an effect or a letter is among the
/// frames.
Scenario::Figures Scenario::StageChanges() {
    SimulatedGame game(SimulatedGame::Sound::On);
    game.Give("stage", "48");
    game.Give("team", "10");
    game.player().Wait(10.0);
    HitchWatch watch;
    Figures longest;

    game.Start();
    game.player().Wait(2.0);
    longest["from_title_ms"] = watch.TakeLongestMs();

    for (int stage = 0; stage < 8; ++stage) PlayToNextStage(game);
    longest["next_stage_ms"] = watch.TakeLongestMs();

    for (const char* element : {"Fire", "Water", "Wood"}) {
        game.Give("element", element);
        PlayToNextStage(game);
        PlayToNextStage(game);
    }
    longest["new_element_ms"] = watch.TakeLongestMs();

    GameScene::instance()->DefeatGame();
    PlayToNextStage(game);
    longest["defeat_ms"] = watch.TakeLongestMs();
    return longest;
}

} // namespace halvek
