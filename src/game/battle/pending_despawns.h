#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/routines/scheduler.h"
#include "engine/scene/transform.h"

namespace halvek {

/// The objects that wait to go back to their pools, oldest first. An ended wait takes out the oldest entry of
/// its object, or, for an object that has been freed, the oldest of a freed one; it finds it without walking
/// the list, which grows with the number of bullet tails that are fading.
class PendingDespawns {
public:
    struct Entry {
        Ref<Transform> tf;
        std::string poolName;
        RoutineHandle wait;
    };

    void Add(Entry entry);
    /// Takes out the oldest entry whose `tf` equals `tf`, if there is one.
    void RemoveOldestOf(const Ref<Transform>& tf);
    /// Empties the list, and answers what it held, oldest first.
    std::vector<Entry> TakeAll();

private:
    struct Slot {
        Entry entry;
        /// Where the object was when it was entered. A freed object's address may be given to another, so an
        /// entry found by it is still compared.
        const Transform* address = nullptr;
        bool waiting = true;
    };
    using Ticket = std::uint64_t;

    Slot& SlotOf(Ticket ticket) { return _slots[ticket - _frontTicket]; }
    std::optional<Ticket> OldestOfLiving(const Ref<Transform>& tf);
    std::optional<Ticket> OldestOfFreed();

    /// Entries that have left stay as gaps until they reach the front.
    std::deque<Slot> _slots;
    Ticket _frontTicket = 0;
    /// The tickets of the waiting entries, oldest first, by address.
    std::unordered_map<const Transform*, std::vector<Ticket>> _byAddress;
};

} // namespace halvek
