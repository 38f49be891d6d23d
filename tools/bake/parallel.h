#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace halvek {

/// Calls `work` on every item, on all cores, and passes on an exception that any call throws.
template <class Item, class Work>
void ForEachInParallel(std::vector<Item>& items, Work work) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(
        std::min<size_t>(items.size(), std::max(1u, std::thread::hardware_concurrency())));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index; (index = next++) < items.size();) work(items[index]);
        });
    }
    for (std::future<void>& worker : workers) worker.get();
}

} // namespace halvek
