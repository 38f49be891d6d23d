/*
 * Reads the clock ticks that ProcessKey keeps as its key.
 */
#include "foundation/values/masked.h"

#include "engine/time/date_time.h"

namespace halvek {

std::int64_t EncryptManager::ReadLocalTicks() {
    return DateTime::Now().Ticks();
}

} // namespace halvek
