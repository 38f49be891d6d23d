/*
 * Times the drawing beneath the scene: a draw list rendered offscreen and read back, and a label
 * laid out and drawn into a list. The first builds its list once and captures it in each
 * iteration; the second rebuilds its list each time, which is part of its figure.
 */
#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"
#include "platform/graphics/offscreen_device.h"

#include <benchmark/benchmark.h>
#include <glm/ext/matrix_clip_space.hpp>

namespace halvek {
namespace {

constexpr int kBenchWidth = 540;
constexpr int kBenchHeight = 960;

// Maps one unit to one pixel, with the origin at the lower left.
void BeginPixelView(DrawList& list) {
    list.Reset(Color::Black());
    list.BeginView({glm::ortho<float>(0, kBenchWidth, 0, kBenchHeight), {0, 0, kBenchWidth, kBenchHeight}});
}

/// Three full layers and 1,500 sprites, spread over as many textures as the argument, drawn and read back.
void PaintBusyFrame(benchmark::State& state) {
    std::vector<std::unique_ptr<Texture>> pages;
    for (int i = 0; i < state.range(0); ++i) {
        pages.push_back(
            std::make_unique<Texture>(Bitmap{512, 512, std::vector<std::uint8_t>(512 * 512 * 4, 200)}));
    }
    DrawList list;
    BeginPixelView(list);
    for (int i = 0; i < 1503; ++i) {
        const bool isLayer = i < 3;
        // The strides scatter the sprites the same way in each run, and the remainders keep them
        // in view: x is at most 509, and 509 + 30 is below 540.
        const Rect area = isLayer ? Rect{0, 0, kBenchWidth, kBenchHeight}
                                  : Rect{i * 37 % 510 * 1.0f, i * 53 % 930 * 1.0f, 30, 30};
        // The texture changes every 12 rectangles: with 4 pages, 12 to 23 use page 1, and 48 is
        // back at page 0.
        list.AddRect(*pages[i / 12 % pages.size()], Matrix4(1.0f), area,
                     isLayer ? UvRect{} : UvRect{0, 0, 0.1f, 0.1f}, VertexColor(Color::White()));
    }

    OffscreenDevice device;
    // An untimed capture first, to keep first-use costs out of the figure.
    device.Capture(list, kBenchWidth, kBenchHeight);
    for (auto _ : state) benchmark::DoNotOptimize(device.Capture(list, kBenchWidth, kBenchHeight));
}
// Process time includes what a driver does on threads of its own.
BENCHMARK(PaintBusyFrame)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void LayOutAndDrawOutlinedLabel(benchmark::State& state) {
    DrawList list;
    for (auto _ : state) {
        BeginPixelView(list);
        TextLayout("Stage 128 <color=#ffcb38>1,024.5K</color> 골드", {}, {0, 0, 200, 20})
            .Draw(list, Matrix4(1.0f), {.outlineWidth = 1.5f});
    }
}
BENCHMARK(LayOutAndDrawOutlinedLabel);

} // namespace
} // namespace halvek
