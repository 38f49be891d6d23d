#pragma once

#include "engine/core/ordered_map.h"
#include "framework/fx/game_resource_entry.h"

namespace halvek {

/// Sums up what a battle's owners will spawn, then stocks the spawn pools with it. Use one for one preload.
class GameResourcePoolLoader {
public:
    struct ResourcePool {
        /// From the first entry that named the resource.
        Ref<Object> Prefab;
        int Count = 0;
    };

    void AddResourceEntry(const GameResourceEntry& entry) { AddResourceRecursive(entry, 1, 0); }
    void AddResourceEntries(const std::vector<GameResourceEntry>& entries);

    /// A template that is pooled already keeps the stock it has.
    void LoadResourcePool() const;

private:
    void AddResourceRecursive(const GameResourceEntry& entry, int parentCount, int loopDepth);

    /// By pool name, then by resource name.
    OrderedMap<std::string, OrderedMap<std::string, ResourcePool>> _poolContainer;
};

} // namespace halvek
