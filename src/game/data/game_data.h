#pragma once

#include "foundation/events/event_ex.h"

namespace halvek {

void RegisterGameDataTypes();

/// The saved values of the whole game must exist before the saved game is pulled, always in the same order.
struct SavedValues {
    /// Later modules add the function that makes theirs.
    static inline EventEx::Type<> onCreate;

    /// The app calls this once, before the first scene. Another call replaces the values by unloaded ones, as
    /// a new process has them.
    static void Create();
};

} // namespace halvek
