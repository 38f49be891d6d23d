#pragma once

#include <cstdint>

namespace halvek {

/// How often this thread has called operator new; the benchmark program replaces it to count.
std::int64_t AllocationCount();

} // namespace halvek
