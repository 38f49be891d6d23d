/*
 * Times event slots, observable values and the serializer. The slot and observer benchmarks run
 * through MeasureWithoutAllocating, which turns an allocation in the timed loop into an error,
 * while the serializer is timed without that check. The bare pointer test is the baseline for a
 * slot with no listeners.
 */
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "foundation/data/serializer.h"
#include "foundation/values/observable_type.h"

namespace halvek {
namespace {

struct Tally : Tracked {
    void OnAmount(int amount) { total += amount; }
    void OnGold(const ObEncLong& gold) { total += gold.Value(); }

    std::int64_t total = 0;
};

struct RoomFigure {
    static void Describe(Fields<RoomFigure>& fields) { HALVEK_FIELDS(fields, key, level, position); }

    int key = 0;
    int level = 0;
    Vector3 position;
};

template <class Work>
void MeasureWithoutAllocating(benchmark::State& state, Work work) {
    const std::int64_t before = AllocationCount();
    for (auto _ : state) work();
    // Totals are compared and not rates, so a single allocation in a million calls fails the run.
    if (AllocationCount() != before) state.SkipWithError("it allocated");
}

/// What an empty slot is to be compared with.
void TestOnePointer(benchmark::State& state) {
    void (*callback)(int) = nullptr;
    MeasureWithoutAllocating(state, [&] {
        // Passing the address makes the compiler assume that the pointer may have changed;
        // otherwise it could see the null and drop the test.
        benchmark::DoNotOptimize(&callback);
        if (callback) callback(1);
    });
}
BENCHMARK(TestOnePointer);

void CallSlot(benchmark::State& state) {
    // Sized once, as the slot is given the addresses of the elements, which growth would move.
    std::vector<Tally> listeners(state.range());
    EventEx::Type<int> slot;
    for (Tally& listener : listeners) slot.Add({&listener, &Tally::OnAmount});
    MeasureWithoutAllocating(state, [&] {
        benchmark::DoNotOptimize(&slot);
        slot.Call(1);
    });
}
BENCHMARK(CallSlot)->Arg(0)->Arg(1)->Arg(8);

void ChangeObservable(benchmark::State& state) {
    std::vector<Tally> listeners(state.range());
    ObEncLong gold;
    for (Tally& listener : listeners) gold.AddObserver({&listener, &Tally::OnGold});
    MeasureWithoutAllocating(state, [&] { ++gold; });
}
BENCHMARK(ChangeObservable)->Arg(8);

/// Every summon saves the whole room.
void SerializeRoom(benchmark::State& state) {
    OrderedMap<int, std::shared_ptr<RoomFigure>> room;
    // Filled before the timer starts, so that building the map is not measured.
    for (int key = 0; key < state.range(); ++key) room[key] = std::make_shared<RoomFigure>();
    for (auto _ : state) benchmark::DoNotOptimize(Serializer::Serialize(room));
}
BENCHMARK(SerializeRoom)->Arg(60)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace halvek
