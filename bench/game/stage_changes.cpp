#include <algorithm>
#include <span>
#include <utility>

#include "bench/game/gauges.h"
#include "bench/game/scenario.h"
#include "bench/game/simulated_game.h"
#include "engine/render/scene_painter.h"
#include "engine/render/texture.h"
#include "engine/scene/loop.h"
#include "game/stage/flow/game_scene.h"
#include "platform/graphics/offscreen_device.h"

namespace halvek {
namespace {

/// Draws every frame, and remembers the longest. The graphics driver gets only the frames that bring it new
/// pixels, since filling the others in software would take minutes and tell nothing about the game.
class HitchWatch : public Tracked {
public:
    HitchWatch() {
        Draw();
        Loop::Add(Loop::Stage::Draw, {this, &HitchWatch::Draw});
        Loop::Add(Loop::Stage::Flush, {this, &HitchWatch::EndFrame});
        _frameStart = Gauges::ThreadSeconds();
    }

    double TakeLongestMs() { return 1e3 * std::exchange(_longest, 0.0); }

private:
    void Draw() {
        _d0 = Gauges::ThreadSeconds(); _names.clear();
        const DrawList& list = _painter.Paint();
        _d1 = Gauges::ThreadSeconds();
        if (HasNewPixels(list)) _device.Capture(list, SimulatedGame::kScreenWidth, SimulatedGame::kScreenHeight);
        _d2 = Gauges::ThreadSeconds();
    }

    bool HasNewPixels(const DrawList& list) {
        bool found = false;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (const Texture* texture : std::span(batch.textures).first(batch.textureCount)) {
                const unsigned seen = std::exchange(_revisions[texture], texture->Revision());
                found |= !texture->OnDevice() || seen != texture->Revision();
                if (!texture->OnDevice()) _names += " " + texture->Name();
            }
        }
        return found;
    }

    void EndFrame() {
        const double now = Gauges::ThreadSeconds();
        if (now - _frameStart > 0.006) fprintf(stderr, "t=%.2f total %.1f update %.1f list %.1f gl %.1f %s\n", Time::realtime(), 1e3*(now-_frameStart), 1e3*(_d0-_frameStart), 1e3*(_d1-_d0), 1e3*(_d2-_d1), _names.c_str());
        _longest = std::max(_longest, now - std::exchange(_frameStart, now));
    }

    double _d0, _d1, _d2; std::string _names;
    ScenePainter _painter;
    OffscreenDevice _device;
    std::map<const Texture*, unsigned> _revisions;
    double _frameStart = 0.0;
    double _longest = 0.0;
};

void PlayToNextStage(SimulatedGame& game) {
    game.PlayUntil([] { return !GameScene::instance()->IsPlaying(); });
    game.PlayUntil([] { return GameScene::instance()->IsPlaying(); });
}

} // namespace

/// Whole stages with their bosses, so every first sight of a monster, an effect or a letter is among the frames.
Scenario::Figures Scenario::StageChanges() {
    SimulatedGame game;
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
