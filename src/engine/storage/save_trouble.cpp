/*
 * Keeps a first-in, first-out line of troubles in memory, which `Raise` fills and `TakeNext`
 * empties one at a time.
 */
#include "engine/storage/save_trouble.h"

#include <vector>

namespace halvek {
namespace {

constinit std::vector<SaveTrouble> s_waitingTroubles;

} // namespace

void SaveTrouble::Raise(Kind kind, std::string file) {
    // The newer `file` replaces the older one, and the line never outgrows the number of kinds.
    std::erase_if(s_waitingTroubles, [kind](const SaveTrouble& waiting) { return waiting.kind == kind; });
    s_waitingTroubles.push_back({kind, std::move(file)});
}

std::optional<SaveTrouble> SaveTrouble::TakeNext() {
    if (s_waitingTroubles.empty()) return {};
    SaveTrouble next = std::move(s_waitingTroubles.front());
    s_waitingTroubles.erase(s_waitingTroubles.begin());
    return next;
}

} // namespace halvek
