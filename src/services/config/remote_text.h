#pragma once

#include <algorithm>

#include "engine/core/strings.h"

namespace halvek {

/// A list's records are all read within one frame, so a server cannot name more than this.
inline constexpr std::size_t kMostListedIds = 100;

/// The entries that are numbers above 0, each once, in order.
template <class Id>
std::vector<Id> ListedIds(const std::vector<std::string>& entries) {
    std::vector<Id> ids;
    for (const std::string& entry : entries) {
        const Id id = ParseWhole<Id>(entry).value_or(0);
        if (id > 0 && std::ranges::count(ids, id) == 0) ids.push_back(id);
        if (ids.size() == kMostListedIds) break;
    }
    return ids;
}

} // namespace halvek
