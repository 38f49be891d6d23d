#pragma once

#include "engine/core/block_store.h"

#include <cstddef>

namespace halvek {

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
