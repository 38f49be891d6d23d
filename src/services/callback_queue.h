#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace halvek {

/// Carries work from a service's threads to the main thread.
class CallbackQueue {
public:
    void Enqueue(std::function<void()> callback);
    /// Runs everything in order, also what is queued meanwhile. No callback runs under the lock.
    void RunAll();
    void Clear();

private:
    /// Empty when nothing is left.
    std::function<void()> Dequeue();

    std::mutex _mutex;
    std::deque<std::function<void()>> _callbacks;
};

} // namespace halvek
