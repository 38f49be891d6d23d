#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace halvek {

class Object;

/// What an owner will spawn: so many clones of a template from a pool, and below it what each of those needs
/// in turn.
struct GameResourceEntry {
    const std::vector<GameResourceEntry>& GetChildEntries() const { return ChildEntries; }
    void AddChild(GameResourceEntry entry) { ChildEntries.push_back(std::move(entry)); }
    void AddChildren(const std::vector<GameResourceEntry>& entries) {
        ChildEntries.insert(ChildEntries.end(), entries.begin(), entries.end());
    }

    std::string PoolName = {};
    std::string ResourceName = {};
    Ref<Object> Prefab = {};
    /// For each clone of the parent entry.
    int Count = 0;
    std::vector<GameResourceEntry> ChildEntries = {};
};

} // namespace halvek
