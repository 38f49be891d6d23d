/*
 * Times one frame of a list from a changed text to the finished draw list. The types are
 * registered and the content is mounted before the template is built, since it rests on bases such
 * as Kit/ScrollList. Its single row is then copied to the wanted length, and each iteration sets
 * one price, runs the loop and paints.
 */
#include <benchmark/benchmark.h>

#include "engine/engine_types.h"
#include "engine/render/scene_painter.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "engine/scene/loop.h"
#include "engine/widgets/label.h"
#include "framework/framework_types.h"
#include "support/test_paths.h"
#include "ui/ui_types.h"

namespace halvek {
namespace {

/// A frame of a full-screen list in which one text changes, with its layout and its draw list.
void ScrollingListFrame(benchmark::State& state) {
    RegisterEngineTypes();
    RegisterFrameworkTypes();
    RegisterUiTypes();
    Resources::Mount(BuildPath("content"));
    const Ref<Object> scene = Templates::Build("Bench", Json::Parse(R"({"children": {
        "UiCamera": {"base": "Kit/Camera"},
        "Canvas": {"base": "Kit/Canvas", "children": {"List": {"base": "Kit/ScrollList", "children": {
            "Content/Row": {"base": "Kit/ListRow", "with": {"icon": "Icon/Attack", "name": "Attack", "detail": "+5%"},
                            "children": {"Buy": {"base": "Kit/PriceButton", "with": {"icon": "Icon/Gold"}}}}}}}}}})"));
    const Object& row = *scene->FindDescendant("Row");
    // Starts at 1 because the template already holds a row: for a list of 10 it makes 9 copies.
    for (int i = 1; i < state.range(0); ++i) Instantiate(row, row.parent());

    const Ref<Label> price = row.FindDescendant("Value")->GetComponent<Label>();
    ScenePainter painter;
    int gold = 0;
    for (auto _ : state) {
        // The number grows every time, so the label is never given the text it already shows.
        price->SetText(std::to_string(++gold));
        Loop::RunFrame(1.0 / 60);
        state.counters["draw_calls"] = static_cast<double>(painter.Paint().Batches().size());
    }
    Loop::Reset();
    Resources::Clear();
}
BENCHMARK(ScrollingListFrame)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace halvek
