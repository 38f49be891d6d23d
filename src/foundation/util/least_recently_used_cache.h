#pragma once

#include <list>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/handler.h"
#include "engine/time/time.h"

namespace halvek {

/// Keeps at most a fixed number of values, and makes room by evicting the one used longest ago.
/// Only eviction hands a value to the destroy action; replacing and clearing do not.
template <class TKey, class TValue>
class LeastRecentlyUsedCache {
public:
    explicit LeastRecentlyUsedCache(int capacity, Handler<void(const TValue&)> destroyAction = {})
        : capacity(capacity), _destroyAction(std::move(destroyAction)) {
        if (capacity <= 0) throw std::out_of_range("Capacity should be greater than zero");
    }
    LeastRecentlyUsedCache(LeastRecentlyUsedCache&&) = default;
    LeastRecentlyUsedCache& operator=(LeastRecentlyUsedCache&&) = default;

    void Set(const TKey& key, TValue value) {
        if (const auto entry = entries.find(key); entry != entries.end()) {
            entry->second->Value = std::move(value);
            MoveToHead(entry->second);
            return;
        }
        if (std::ssize(entries) >= capacity) _destroyAction(TakeTail());
        _byUse.push_front({Time::time(), _nextSerial++, key, std::move(value)});
        entries.emplace(key, _byUse.begin());
    }

    /// A miss gives the default value.
    bool TryGetValue(const TKey& key, TValue& value) {
        const auto entry = entries.find(key);
        const bool found = entry != entries.end();
        if (found) MoveToHead(entry->second);
        value = found ? entry->second->Value : TValue();
        return found;
    }

    /// In the order in which the keys came in.
    std::vector<TValue> GetAll() const {
        std::list<Node> nodes = _byUse;
        nodes.sort([](const Node& a, const Node& b) { return a.Serial < b.Serial; });
        std::vector<TValue> values;
        for (Node& node : nodes) values.push_back(std::move(node.Value));
        return values;
    }

    void Clear() {
        entries.clear();
        _byUse.clear();
    }

    /// Gives the least recent value back to the caller, if it has lain unused for longer than `TimeToLive`.
    bool TryRemoveTail(TValue& value) {
        const bool expired = !_byUse.empty() && Time::time() - _byUse.back().UseTime > TimeToLive;
        value = expired ? TakeTail() : TValue();
        return expired;
    }

    float TimeToLive = 0;

private:
    struct Node {
        double UseTime;
        std::uint64_t Serial;
        TKey Key;
        TValue Value;
    };
    using Position = typename std::list<Node>::iterator;

    void MoveToHead(Position node) {
        node->UseTime = Time::time();
        _byUse.splice(_byUse.begin(), _byUse, node);
    }

    TValue TakeTail() {
        Node tail = std::move(_byUse.back());
        _byUse.pop_back();
        entries.erase(tail.Key);
        return std::move(tail.Value);
    }

    std::unordered_map<TKey, Position> entries;
    int capacity;
    Handler<void(const TValue&)> _destroyAction;
    /// The head is the most recent.
    std::list<Node> _byUse;
    std::uint64_t _nextSerial = 0;
};

} // namespace halvek
