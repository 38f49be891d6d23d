/*
 * Passes callbacks between threads in first-in, first-out order, holding the lock just while the
 * list itself is touched.
 */
#include "services/callback_queue.h"

namespace halvek {

void CallbackQueue::Enqueue(std::function<void()> callback) {
    const std::scoped_lock lock(_mutex);
    // Empty callbacks are dropped, because RunAll would take one for the end of the queue.
    if (callback) _callbacks.push_back(std::move(callback));
}

void CallbackQueue::RunAll() {
    while (const std::function<void()> callback = Dequeue()) callback();
}

void CallbackQueue::Clear() {
    const std::scoped_lock lock(_mutex);
    _callbacks.clear();
}

std::function<void()> CallbackQueue::Dequeue() {
    const std::scoped_lock lock(_mutex);
    if (_callbacks.empty()) return {};
    std::function<void()> oldest = std::move(_callbacks.front());
    _callbacks.pop_front();
    return oldest;
}

} // namespace halvek
