#pragma once

#include <any>
#include <array>
#include <compare>
#include <functional>
#include <memory>
#include <ranges>
#include <span>
#include <vector>

#include "engine/routines/routine.h"
#include "foundation/util/collection_extensions.h"

namespace halvek::EnumerableExtensions {

/// A lazy view of untyped elements as `T`. An empty one reads as the default; one of another type throws.
template <class T>
auto Cast(std::span<const std::any> iterator) {
    return std::views::transform(iterator, [](const std::any& element) {
        return element.has_value() ? std::any_cast<T>(element) : T();
    });
}

bool SafeContains(const auto& source, const auto& argValue) {
    return std::find(std::begin(source), std::end(source), argValue) != std::end(source);
}

/// Same length, and neither holds a value that the other lacks.
bool ContainsEquals(const auto& list1, const auto& list2) {
    const auto covers = [](const auto& whole, const auto& part) {
        return std::ranges::all_of(part, [&](const auto& element) { return SafeContains(whole, element); });
    };
    return std::size(list1) == std::size(list2) && covers(list1, list2) && covers(list2, list1);
}

template <class T>
std::array<T, 1> Yield(T item) {
    return {std::move(item)};
}

/// The first element whose key no other's comes before. `comparer` answers below, at or above 0.
template <class Sequence, class Selector, class Comparer = std::compare_three_way>
ElementOf<Sequence> MinBy(const Sequence& source, Selector selector, Comparer comparer = {}) {
    auto best = std::begin(source);
    if (best == std::end(source)) throw std::logic_error("Sequence contains no elements");
    auto bestKey = std::invoke(selector, *best);
    for (auto element = std::next(best); element != std::end(source); ++element) {
        auto key = std::invoke(selector, *element);
        if (comparer(key, bestKey) < 0) {
            best = element;
            bestKey = std::move(key);
        }
    }
    return *best;
}

template <class Sequence, class Selector, class Comparer = std::compare_three_way>
ElementOf<Sequence> MaxBy(const Sequence& source, Selector selector, Comparer comparer = {}) {
    return MinBy(source, selector,
                 [&](const auto& key, const auto& bestKey) { return comparer(key, bestKey) > 0 ? -1 : 0; });
}

/// The elements of a sequence in an order that is drawn as they are taken, and anew for every walk.
template <class T>
class Shuffled {
public:
    class Iterator {
    public:
        Iterator(std::vector<T> buffer, RandomGenerator& rng) : _buffer(std::move(buffer)), _rng(&rng) {
            Draw();
        }

        const T& operator*() const { return _buffer[_index]; }
        void operator++() {
            ++_index;
            Draw();
        }
        bool operator==(std::default_sentinel_t) const { return _index >= std::ssize(_buffer); }

    private:
        void Draw() {
            if (*this == std::default_sentinel) return;
            ListExtensions::Swap(_buffer, _index, _rng->Range(_index, static_cast<int>(_buffer.size())));
        }

        std::vector<T> _buffer;
        RandomGenerator* _rng;
        int _index = 0;
    };

    /// Draws from `shared` when one is given, else from a generator of its own.
    Shuffled(const auto& source, RandomGenerator* shared, std::uint64_t seed)
        : _source(std::begin(source), std::end(source)), _shared(shared), _own(seed) {}

    Iterator begin() { return {_source, _shared ? *_shared : _own}; }
    std::default_sentinel_t end() const { return {}; }

private:
    std::vector<T> _source;
    RandomGenerator* _shared;
    RandomGenerator _own;
};

template <class Sequence>
Shuffled<ElementOf<Sequence>> Shuffle(const Sequence& source, RandomGenerator& rng) {
    return {source, &rng, 0};
}

/// The default seed comes from the game's shared source, so that a seeded game repeats.
template <class Sequence>
Shuffled<ElementOf<Sequence>> Shuffle(const Sequence& source,
                                      std::uint64_t Seed = Random::generator().Next()) {
    return {source, nullptr, Seed};
}

/// Fills the last `shuffleCount` places of the list with random picks of its elements.
void Shuffle(RandomGenerator& randThis, auto& theList, int shuffleCount) {
    for (int unplaced = static_cast<int>(theList.size()); unplaced > 1 && shuffleCount > 0;
         --unplaced, --shuffleCount) {
        ListExtensions::Swap(theList, randThis.Range(0, unplaced), unplaced - 1);
    }
}

/// Shuffles the whole list, so that any place in it holds a random item.
void GetRandomItem(RandomGenerator& randThis, auto& theList) {
    Shuffle(randThis, theList, static_cast<int>(theList.size()));
}

/// Steps every routine once. True while any of them goes on.
bool MoveNext(std::span<Routine> enumerators);

/// Steps the routines together, once a frame whatever they wait for, until all have ended.
Routine CoWaitEnumerators(std::vector<Routine> enumerators);

} // namespace halvek::EnumerableExtensions
