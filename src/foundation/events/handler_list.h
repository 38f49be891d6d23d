#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/handler.h"

namespace halvek {

/// An immutable list of handlers. Copies share it, so a call in progress is safe from any change.
template <class Signature>
class HandlerList {
public:
    using Element = Handler<Signature>;

    constexpr HandlerList() = default;
    explicit HandlerList(const Element& handler) : HandlerList(handler ? Storage{handler} : Storage()) {}

    std::span<const Element> elements() const { return _elements ? *_elements : std::span<const Element>(); }
    explicit operator bool() const { return _elements != nullptr; }

    HandlerList With(const HandlerList& tail) const {
        // Each change makes a new list, so room to grow would only ever lie unused.
        Storage joined;
        joined.reserve(elements().size() + tail.elements().size());
        joined.insert(joined.end(), elements().begin(), elements().end());
        joined.insert(joined.end(), tail.elements().begin(), tail.elements().end());
        return HandlerList(std::move(joined));
    }

    /// Of a handler that is listed twice, the later one goes.
    HandlerList Without(const Element& handler) const {
        Storage rest = Copy();
        const auto last = std::find(rest.rbegin(), rest.rend(), handler);
        if (last != rest.rend()) rest.erase(std::prev(last.base()));
        return HandlerList(std::move(rest));
    }

    HandlerList WithoutDestroyedOwners() const {
        Storage rest = Copy();
        std::erase_if(rest, [](const Element& handler) { return !handler.IsAlive(); });
        return HandlerList(std::move(rest));
    }

    bool operator==(const HandlerList& other) const {
        return std::equal(elements().begin(), elements().end(), other.elements().begin(),
                          other.elements().end());
    }

private:
    using Storage = std::vector<Element>;

    explicit HandlerList(Storage elements)
        : _elements(elements.empty() ? nullptr : std::make_shared<const Storage>(std::move(elements))) {}

    Storage Copy() const { return _elements ? *_elements : Storage(); }

    std::shared_ptr<const Storage> _elements;
};

} // namespace halvek
