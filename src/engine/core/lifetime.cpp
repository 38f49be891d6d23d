#include "engine/core/lifetime.h"

#include <vector>

namespace halvek {
namespace {

struct LifetimeTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

/// Never freed: tracked objects in static storage end their lifetimes after main has returned.
LifetimeTable& Lifetimes() {
    static LifetimeTable& table = *new LifetimeTable;
    return table;
}

} // namespace

Lifetime Lifetime::Begin() {
    LifetimeTable& table = Lifetimes();
    Lifetime lifetime;
    if (table.freeSlots.empty()) {
        lifetime._slot = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(1);
        s_generations = table.generations.data();
    } else {
        lifetime._slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    lifetime._generation = table.generations[lifetime._slot];
    return lifetime;
}

void Lifetime::End() const {
    if (!IsAlive()) return;
    // A slot whose count has wrapped is retired, so that no old handle comes back to life.
    if (++s_generations[_slot] != 0) Lifetimes().freeSlots.push_back(_slot);
}

} // namespace halvek
