#pragma once

#include <unordered_set>

#include "engine/core/strings.h"

namespace halvek {

/// The entries that are numbers above 0, each once, in order. How many there can be is bounded only by the
/// size of the reply that holds them.
template <class Id>
std::vector<Id> ListedIds(const std::vector<std::string>& entries) {
    std::vector<Id> ids;
    std::unordered_set<Id> seen;
    for (const std::string& entry : entries) {
        const Id id = ParseWhole<Id>(entry).value_or(0);
        if (id > 0 && seen.insert(id).second) ids.push_back(id);
    }
    return ids;
}

} // namespace halvek
