/*
 * Takes the coroutine frames of routines from a block store, and returns each with its size.
 */
#include "engine/routines/routine.h"

#include "engine/core/block_store.h"

namespace halvek {

void* Routine::promise_type::operator new(std::size_t size) {
    return BlockStore::ForRoutines().Allocate(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    BlockStore::ForRoutines().Free(frame, size);
}

} // namespace halvek
