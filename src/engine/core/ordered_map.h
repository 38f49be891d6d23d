#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace halvek {

/// A map that is walked in insertion order. Small maps, and those whose key has no hash, are searched in
/// line. As with a vector, inserting or erasing invalidates references to entries.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) insert_or_assign(key, value);
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    iterator find(const Key& key) { return begin() + IndexOf(key); }
    const_iterator find(const Key& key) const { return begin() + IndexOf(key); }
    bool contains(const Key& key) const { return IndexOf(key) != size(); }

    /// The value under `key`, or null.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const std::size_t index = IndexOf(key);
        return index == size() ? nullptr : &_entries[index].second;
    }

    /// A copy of the value under `key`, or `fallback`.
    Value Get(const Key& key, Value fallback = Value()) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("the map has no such key");
    }

    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const auto found = find(key); found != end()) return {found, false};
        _entries.emplace_back(key, Value(std::forward<Args>(args)...));
        IndexFrom(_index.size());
        return {end() - 1, true};
    }

    /// A replaced value keeps its place in the order.
    void insert_or_assign(const Key& key, Value value) {
        if (Value* held = Find(key)) {
            *held = std::move(value);
        } else {
            try_emplace(key, std::move(value));
        }
    }

    bool erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return false;
        erase(found);
        return true;
    }

    iterator erase(const_iterator position) {
        const std::size_t index = position - begin();
        const bool indexed = !_index.empty();
        if constexpr (kHashable) _index.erase(position->first);
        _entries.erase(position);
        if (indexed) IndexFrom(index);
        return begin() + index;
    }

    void clear() {
        _entries.clear();
        _index.clear();
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const auto& entry : _entries) keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(size());
        for (const auto& entry : _entries) values.push_back(entry.second);
        return values;
    }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    static constexpr bool kHashable = std::is_default_constructible_v<std::hash<Key>>;
    static constexpr std::size_t kLargestUnindexed = 16;

    std::size_t IndexOf(const Key& key) const {
        if constexpr (kHashable) {
            if (!_index.empty()) {
                const auto found = _index.find(key);
                return found == _index.end() ? size() : found->second;
            }
        }
        std::size_t index = 0;
        while (index < size() && !(_entries[index].first == key)) ++index;
        return index;
    }

    void IndexFrom([[maybe_unused]] std::size_t first) {
        if constexpr (kHashable) {
            if (_index.empty() && size() <= kLargestUnindexed) return;
            for (std::size_t i = first; i < size(); ++i) _index.insert_or_assign(_entries[i].first, i);
        }
    }

    std::vector<value_type> _entries;
    std::unordered_map<std::conditional_t<kHashable, Key, int>, std::size_t> _index;
};

} // namespace halvek
