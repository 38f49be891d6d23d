#pragma once

#include <array>
#include <cstddef>

namespace halvek {

/// Memory for what a step walks by the thousand: objects and components in one store, routine frames in
/// another. Blocks of one size are cut from large pages in turn and go back to a list of their size, so that
/// parts made one after another lie side by side and a large scene does not wait for memory at every object.
/// Pages are never returned: a scene's worth of blocks is soon needed again. Main thread only.
class BlockStore {
public:
    static BlockStore& ForScene();
    static BlockStore& ForRoutines();

    void* Allocate(std::size_t size);
    void Free(void* block, std::size_t size);

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        FreeBlock* free = nullptr;
        char* next = nullptr;
        char* end = nullptr;
    };

    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargestBlock = 2048;

    static std::size_t GranulesOf(std::size_t size);

    std::array<SizeClass, kLargestBlock / kGranule + 1> _classes{};
};

/// Takes the memory of a container from the scene's store, for the short lists that each part of a scene
/// keeps, such as an object's components and children. Those of parts made one after another then lie side by
/// side, as a walk of the tree meets them, where each would otherwise take a heap block of its own among
/// blocks of every other kind. Main thread only, as the store is.
template <class T>
class SceneAllocator {
public:
    using value_type = T;

    SceneAllocator() = default;
    template <class U>
    SceneAllocator(const SceneAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= 16, "blocks of the store are aligned to 16 bytes");
        return static_cast<T*>(BlockStore::ForScene().Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) { BlockStore::ForScene().Free(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const SceneAllocator<U>& /*other*/) const {
        return true;
    }
};

} // namespace halvek
