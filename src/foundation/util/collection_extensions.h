#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/math/random.h"

// Forgiving access to collections: a bad index or an empty collection gives a default instead of an error.
// Random picks draw from the game's shared source.

namespace halvek {

template <class Collection>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<Collection&>()))>;

namespace ArrayExtensions {

/// `index` is a number or an enumeration.
template <class Array, class Index>
ElementOf<Array> SafeGetAt(const Array& array, Index index, ElementOf<Array> defaultValue = {}) {
    const auto position = static_cast<std::size_t>(index);
    return position < std::size(array) ? array[position] : defaultValue;
}

template <class Array>
bool SafeSetAt(Array& array, int iIndex, ElementOf<Array> argValue) {
    if (iIndex < 0 || iIndex >= std::ssize(array)) return false;
    array[iIndex] = std::move(argValue);
    return true;
}

/// -1 for an empty array.
int ClampIndex(const auto& array, int iIndex) {
    return std::min(std::max(iIndex, 0), static_cast<int>(std::size(array)) - 1);
}

auto ClampGetAt(const auto& array, int iIndex) {
    return SafeGetAt(array, ClampIndex(array, iIndex));
}

/// Also true past the end.
bool IsLastIndex(const auto& array, int iIndex) {
    return iIndex >= std::ssize(array) - 1;
}

} // namespace ArrayExtensions

namespace ListExtensions {

using ArrayExtensions::SafeGetAt;

/// -1 for an empty list.
int PickRandomIndex(const auto& source) {
    return std::empty(source) ? -1 : Random::Range(0, static_cast<int>(std::size(source)));
}

auto PickRandomElement(const auto& source) {
    return SafeGetAt(source, PickRandomIndex(source));
}

/// Takes an element out; a negative index picks a random one, and one past the end throws.
template <class List>
ElementOf<List> PopAt(List& source, int iIndex) {
    if (source.empty()) return {};
    if (iIndex < 0) iIndex = PickRandomIndex(source);
    ElementOf<List> element = std::move(source.at(iIndex));
    source.erase(source.begin() + iIndex);
    return element;
}

void Swap(auto& source, int indexA, int indexB) {
    if (indexA < 0 || indexA >= std::ssize(source)) throw std::out_of_range("indexA");
    if (indexB < 0 || indexB >= std::ssize(source)) throw std::out_of_range("indexB");
    if (indexA != indexB) std::swap(source[indexA], source[indexB]);
}

/// Walks a list from its end by index, so the current element and those behind it may be removed meanwhile.
template <class List>
class ReverseIterator {
public:
    struct Enumerator {
        ElementOf<List> operator*() const { return list->at(remaining - 1); }
        void operator++() { --remaining; }
        bool operator==(std::default_sentinel_t) const { return remaining == 0; }

        const List* list;
        std::size_t remaining;
    };

    explicit ReverseIterator(const List& source) : _source(source) {}
    ReverseIterator(List&&) = delete;

    Enumerator begin() const { return {&_source, _source.size()}; }
    std::default_sentinel_t end() const { return {}; }

private:
    const List& _source;
};

template <class List>
auto GetReverseEnumerator(const List& source) {
    return ReverseIterator<List>(source).begin();
}

} // namespace ListExtensions

namespace DictionaryExtensions {

template <class Map>
typename Map::mapped_type SafeGetAt(const Map& source, const typename Map::key_type& argKey,
                                    typename Map::mapped_type defaultValue = {}) {
    const auto entry = source.find(argKey);
    return entry == source.end() ? defaultValue : entry->second;
}

template <class Map>
bool TryPickRandomKey(const Map& source, typename Map::key_type& argKey) {
    argKey = {};
    if (!source.empty()) argKey = std::next(source.begin(), ListExtensions::PickRandomIndex(source))->first;
    return !source.empty();
}

template <class Map>
bool TryPickRandomValue(const Map& source, typename Map::mapped_type& argValue) {
    argValue = {};
    if (!source.empty())
        argValue = std::next(source.begin(), ListExtensions::PickRandomIndex(source))->second;
    return !source.empty();
}

} // namespace DictionaryExtensions

/// A queue is a `std::deque` whose front is its head. Removals keep the order of the rest.
namespace QueueExtensions {

void MoveHeadToTail(auto& source) {
    source.push_back(source.at(0));
    source.pop_front();
}

/// Only the equal element nearest to the head goes.
template <class Queue>
bool Remove(Queue& source, const ElementOf<Queue>& remValue) {
    const auto found = std::find(source.begin(), source.end(), remValue);
    if (found == source.end()) return false;
    source.erase(found);
    return true;
}

void RemoveAt(auto& queue, int index) {
    if (index >= 0 && index < std::ssize(queue)) queue.erase(queue.begin() + index);
}

void RemoveRange(auto& source, const auto& remValues) {
    const auto isListed = [&](const auto& element) {
        return std::find(std::begin(remValues), std::end(remValues), element) != std::end(remValues);
    };
    source.erase(std::remove_if(source.begin(), source.end(), isListed), source.end());
}

} // namespace QueueExtensions

/// A stack is a `std::vector` whose back is its top.
namespace StackExtensions {

/// Only the equal element nearest to the top goes.
template <class Stack>
bool Remove(Stack& source, const ElementOf<Stack>& remValue) {
    const auto found = std::find(source.rbegin(), source.rend(), remValue);
    if (found == source.rend()) return false;
    source.erase(std::prev(found.base()));
    return true;
}

} // namespace StackExtensions
} // namespace halvek
