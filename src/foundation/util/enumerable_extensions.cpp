/*
 * Runs routines side by side, stepping the whole set once per frame until a pass advances none.
 */
#include "foundation/util/enumerable_extensions.h"

namespace halvek::EnumerableExtensions {

bool MoveNext(std::span<Routine> enumerators) {
    bool anyAdvanced = false;
    // Unlike ||, |= still steps the remaining routines after one has advanced.
    for (Routine& routine : enumerators) anyAdvanced |= routine.Step();
    return anyAdvanced;
}

Routine CoWaitEnumerators(std::vector<Routine> enumerators) {
    while (MoveNext(enumerators)) co_yield NextFrame;
}

} // namespace halvek::EnumerableExtensions
