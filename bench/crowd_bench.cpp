/*
 * Times animation and draw-list building for 300 skeletons and 100 particle effects, without a
 * battle. BuildCrowd puts generated figures and an atlas into the resources and then places the
 * objects that use them. CrowdFrame runs the loop and paints, first to settle and then under the
 * timer. The loop and the resources are global, so both are emptied at the end.
 */
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/scene_painter.h"
#include "engine/scene/loop.h"
#include "engine/scene/transform.h"
#include "framework/skeleton/fast_spine.h"
#include "support/test_figure.h"

namespace halvek {
namespace {

constexpr int kCrowdSkeletons = 300;
constexpr int kCrowdSlots = 12;
constexpr int kCrowdPages = 6;
constexpr int kCrowdEffects = 100;
constexpr int kParticlesInEffect = 20;
constexpr double kCrowdFrameSeconds = 1.0 / 60;

/// Busier than any real figure: each slot has a bone of its own that moves and turns along curves.
std::string BusySkeleton() {
    // The first and last keys are equal, so the looped move does not jump where it starts again.
    const Json keys = Json::Parse(R"({"translate": [[0, 0, 0], [0.3, 2, 4], [0.6, -2, 1], [1, 0, 0]],
                                      "rotate": [[0, 0], [0.25, 20], [0.75, -20], [1, 0]]})");
    Json bones, slots, skin, timelines;
    for (int i = 0; i < kCrowdSlots; ++i) {
        const std::string name = std::to_string(i);
        // Bones form a tree with up to three children each: 1 and 2 hang from 0, 3 to 5 from 1, 9
        // to 11 from 3. Bone 0 has to be the exception, as 0 / 3 would make it its own parent.
        bones.Set(name,
                  i == 0 ? Json::Members() : Json::Members{{"parent", std::to_string(i / 3)}, {"y", 10}});
        slots.Set(name, Json::Members{{"bone", name}, {"attachment", "a"}});
        skin.Set(name, Json::Parse(R"({"a": {}})"));
        timelines.Set(name, keys);
    }
    const Json move = Json::Members{{"ease", "smooth"}, {"bones", timelines}};
    return Json(Json::Members{{"bones", bones},
                              {"slots", slots},
                              {"skins", Json::Members{{"default", skin}}},
                              {"animations", Json::Members{{"Move", move}}}})
        .Dump();
}

template <class T>
Ref<T> PlaceOnField() {
    const Ref<Object> object = Object::Create("Member");
    object->transform().SetPosition({Random::Range(-70.0f, 70.0f), 0, Random::Range(20.0f, 225.0f)});
    return object->AddComponent<T>();
}

void BuildCrowd() {
    Object::Create("Camera")->AddComponent<Camera>()->transform().SetPosition({0, 60, -120});
    // Figures are dealt out in turn: skeleton 7 gets Figure1, as 7 % 6 is 1, and 50 skeletons
    // share each.
    const auto figurePath = [](int i) { return "Figure" + std::to_string(i % kCrowdPages); };
    // The figures and the atlas go in first, because the loop below loads them.
    for (int i = 0; i < kCrowdPages; ++i) PutTestFigure(figurePath(i), BusySkeleton());
    Resources::Put("atlas/index.atlas", std::string(kTestAtlas));

    for (int i = 0; i < kCrowdSkeletons; ++i) {
        const Ref<FastSpine> spine = PlaceOnField<FastSpine>();
        spine->Load(Resources::Load<SkeletonDataAsset>(figurePath(i)));
        spine->PlayAnimation("Move", true, 1, Random::Value());
    }
    for (int i = 0; i < kCrowdEffects; ++i) {
        // At 600 a second the cap of 20 is reached in about two frames, so the cap sets the load
        // and not the rate.
        JsonReader().Read(*PlaceOnField<ParticleSystem>(), Json::Parse(R"({"sprite": "a", "loop": true,
            "rate": 600, "maxParticles": )" + std::to_string(kParticlesInEffect) +
                                                                       R"(, "startLifetime": [0.3, 0.8],
            "startSpeed": [5, 9], "gravityModifier": 9, "spin": [-90, 90], "sizeOverLife": [0, 1, 0.5],
            "alphaOverLife": [1, 1, 0]})"));
    }
}

/// Animating a crowded field and building its draw list. The budget is 1.5 ms and 60 draw calls.
void CrowdFrame(benchmark::State& state) {
    // The library may call this function several times while it looks for an iteration count, so
    // each call starts with an empty loop.
    Loop::Reset();
    BuildCrowd();
    ScenePainter painter;
    // Without the trailing return type the lambda would return by value and charge each frame for
    // a copy of the list.
    const auto runFrame = [&]() -> const DrawList& {
        Loop::RunFrame(kCrowdFrameSeconds);
        return painter.Paint();
    };
    // One simulated second outside the timer lets the effects fill up, so that the allocations
    // counted below are those of a settled crowd.
    for (int i = 0; i < 60; ++i) runFrame();

    const std::int64_t before = AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(runFrame().Vertices().data());
    // Taken before the extra frame below, which is not an iteration.
    const auto allocations = static_cast<double>(AllocationCount() - before);

    const DrawList& list = runFrame();
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
    state.counters["quads"] = static_cast<double>(list.Vertices().size() / 4);
    Loop::Reset();
    Resources::Clear();
}
BENCHMARK(CrowdFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace halvek
