/*
 * Replaces operator new and two forms of delete with malloc and free, counting the calls to new on
 * each thread; the standard new[] forwards here and counts too.
 */
#include "bench/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::int64_t s_allocationCount = 0;
}

std::int64_t halvek::AllocationCount() {
    return s_allocationCount;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++s_allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
