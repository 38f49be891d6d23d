#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/scene/component.h"

namespace halvek {

/// The walk down the scene tree that painting makes, for `ScenePainter` and `Canvas` alike. It mostly waits
/// on memory, so an object keeps for it which of its components paint and which of its children are active:
/// the walk learns both without fetching the other components or the idle children, such as a pool's, and
/// fetches ahead the children that it will come to.
class PaintWalk {
public:
    /// How many of an object's first children have their activity on its first cache line.
    static constexpr std::size_t kActiveBits = Object::kActiveBits;

    /// Calls `visit(Component&, PaintRole)` in component order for the object's components with one of the
    /// roles; none may be added meanwhile. A component has only one role.
    template <class Visit>
    [[gnu::always_inline]] static void ForEachPainter(const Object& object, std::uint8_t roles,
                                                      Visit&& visit) {
        const std::uint32_t widgets = roles & kWidgetRole ? object._widgetSlots : 0;
        const std::uint32_t slots = (roles & kRendererRole ? object._rendererSlots : 0) | widgets;
        // Counted through the painters of either kind, as the first two are kept apart from the list.
        std::uint32_t noted = (object._rendererSlots | object._widgetSlots) & ~Object::kPastNotedSlots;
        for (int rank = 0; noted; noted &= noted - 1, ++rank) {
            const int slot = std::countr_zero(noted);
            if (!((slots >> slot) & 1)) continue;
            Component& painter =
                rank < Object::kKeptPainters ? *object._painters[rank] : *object._components[slot];
            visit(painter, ((widgets >> slot) & 1) ? kWidgetRole : kRendererRole);
        }
        // Read from the slots rather than from the size of the list, which lies on another line.
        if (!(slots & Object::kPastNotedSlots)) return;
        for (std::size_t i = Object::kNotedSlots; i < object._components.size(); ++i) {
            Component& component = *object._components[i];
            if (const std::uint8_t role = Object::PaintRoleOf(component) & roles)
                visit(component, static_cast<PaintRole>(role));
        }
    }

    /// Whether the object may have children to walk, known from its first cache line.
    static bool MayHaveChildren(const Object& object) { return object._hasChildrenWithGaps; }

    /// Calls `visit(const Object&)` for each of the object's active children, in order. The list is walked as
    /// it lies, empty places and all, so that a long list of a pool's clones is not closed up every frame.
    template <class Visit>
    [[gnu::always_inline]] static void ForEachActiveChild(const Object& object, Visit&& visit) {
        const std::span<const std::unique_ptr<Object>> children = object._children;
        if (children.size() <= kActiveBits)
            VisitShortList(children, object._firstChildrenActive, visit);
        else
            VisitLongList(children, object._childrenActive, visit);
    }

    /// Whether each child is active, in the order of the list as it lies, where an empty place is 0; and the
    /// first `kActiveBits` of the same as bits, the first place lowest.
    static std::span<const std::uint8_t> ChildrenActive(const Object& object) {
        return object._childrenActive;
    }
    static std::uint64_t FirstChildrenActive(const Object& object) { return object._firstChildrenActive; }

private:
    /// How far ahead the walk starts fetching children.
    static constexpr int kFetchAhead = 4;

    /// The first step of fetching an object: its first cache line.
    static void Fetch(const Object& object) { __builtin_prefetch(&object); }
    /// The next, once the first line has arrived: the first painters, and the line that tells of the
    /// children if there are any.
    static void FetchPainters(const Object& object) {
        __builtin_prefetch(object._painters[0]);
        __builtin_prefetch(object._painters[1]);
        if (object._hasChildrenWithGaps) __builtin_prefetch(&object._children);
    }

    /// Most lists are short, and their parent holds which children are active on its own first line. Each
    /// child is fetched as far ahead as the list allows, and its painters once it has arrived.
    template <class Visit>
    [[gnu::always_inline]] static void VisitShortList(std::span<const std::unique_ptr<Object>> children,
                                                      std::uint64_t active, Visit& visit) {
        std::uint64_t near = active;
        for (int k = 0; k < kFetchAhead && near; ++k) near &= near - 1;
        std::uint64_t far = near;
        for (int k = 0; k < kFetchAhead && far; ++k) far &= far - 1;
        for (std::uint64_t left = active; left; left &= left - 1) {
            if (far) {
                Fetch(*children[std::countr_zero(far)]);
                far &= far - 1;
            }
            if (near) {
                FetchPainters(*children[std::countr_zero(near)]);
                near &= near - 1;
            }
            visit(static_cast<const Object&>(*children[std::countr_zero(left)]));
        }
    }

    /// Most children of a pool's object lie idle. The walk is in two parts, split where the farther fetch
    /// would run past the end: a long list spends most of its walk in the first, which need not ask for each
    /// child where the end is.
    template <class Visit>
    [[gnu::always_inline]] static void VisitLongList(std::span<const std::unique_ptr<Object>> children,
                                                     std::span<const std::uint8_t> active, Visit& visit) {
        const auto count = static_cast<int>(children.size());
        int i = 0;
        for (; i + 2 * kFetchAhead < count; ++i) {
            if (active[i + 2 * kFetchAhead]) Fetch(*children[i + 2 * kFetchAhead]);
            if (active[i + kFetchAhead]) FetchPainters(*children[i + kFetchAhead]);
            if (active[i]) visit(static_cast<const Object&>(*children[i]));
        }
        for (; i < count; ++i) {
            if (i + kFetchAhead < count && active[i + kFetchAhead]) FetchPainters(*children[i + kFetchAhead]);
            if (active[i]) visit(static_cast<const Object&>(*children[i]));
        }
    }
};

} // namespace halvek
