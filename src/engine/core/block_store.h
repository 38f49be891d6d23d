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

} // namespace halvek
