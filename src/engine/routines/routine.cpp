#include "engine/routines/routine.h"

#include <array>
#include <new>

namespace halvek {
namespace {

struct FreeFrame {
    FreeFrame* next;
};

constexpr std::size_t kFrameGranule = 64;

// Recycling would hide a use after free from the address sanitizer.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kLargestRecycledFrame = 0;
#else
constexpr std::size_t kLargestRecycledFrame = 2048;
#endif

constinit std::array<FreeFrame*, kLargestRecycledFrame / kFrameGranule + 1> s_freeFrames{};

std::size_t GranulesOf(std::size_t size) {
    return (size + kFrameGranule - 1) / kFrameGranule;
}

} // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    if (size > kLargestRecycledFrame) return ::operator new(size);
    FreeFrame*& head = s_freeFrames[GranulesOf(size)];
    return head ? std::exchange(head, head->next) : ::operator new(GranulesOf(size) * kFrameGranule);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    if (size > kLargestRecycledFrame) return ::operator delete(frame);
    FreeFrame*& head = s_freeFrames[GranulesOf(size)];
    head = new (frame) FreeFrame{head};
}

} // namespace halvek
