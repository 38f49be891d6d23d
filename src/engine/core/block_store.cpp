#include "engine/core/block_store.h"

#include <algorithm>
#include <new>
#include <utility>

namespace halvek {
namespace {

constexpr std::size_t kPageSize = 64 * 1024;
constexpr std::size_t kCacheLine = 64;

// Reused blocks would hide a use after free from the address sanitizer.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kReusesBlocks = false;
#else
constexpr bool kReusesBlocks = true;
#endif

constinit BlockStore s_sceneStore;
constinit BlockStore s_routineStore;

} // namespace

BlockStore& BlockStore::ForScene() {
    return s_sceneStore;
}

BlockStore& BlockStore::ForRoutines() {
    return s_routineStore;
}

std::size_t BlockStore::GranulesOf(std::size_t size) {
    return std::max<std::size_t>((size + kGranule - 1) / kGranule, 1);
}

void* BlockStore::Allocate(std::size_t size) {
    if (!kReusesBlocks || size > kLargestBlock) return ::operator new(size);
    SizeClass& sizeClass = _classes[GranulesOf(size)];
    if (sizeClass.free) return std::exchange(sizeClass.free, sizeClass.free->next);

    const std::size_t blockSize = GranulesOf(size) * kGranule;
    if (static_cast<std::size_t>(sizeClass.end - sizeClass.next) < blockSize) {
        // A page starts on a cache line, so that a block of a line's size takes one.
        sizeClass.next = static_cast<char*>(::operator new (kPageSize, std::align_val_t{kCacheLine}));
        sizeClass.end = sizeClass.next + kPageSize;
    }
    return std::exchange(sizeClass.next, sizeClass.next + blockSize);
}

void BlockStore::Free(void* block, std::size_t size) {
    if (!kReusesBlocks || size > kLargestBlock) return ::operator delete(block);
    SizeClass& sizeClass = _classes[GranulesOf(size)];
    sizeClass.free = new (block) FreeBlock{sizeClass.free};
}

} // namespace halvek
