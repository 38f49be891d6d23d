#include "game/battle/pending_despawns.h"

#include <algorithm>

namespace halvek {

void PendingDespawns::Add(Entry entry) {
    const Transform* address = entry.tf.Get();
    _byAddress[address].push_back(_frontTicket + _slots.size());
    _slots.push_back({std::move(entry), address});
}

void PendingDespawns::RemoveOldestOf(const Ref<Transform>& tf) {
    const std::optional<Ticket> ticket = tf ? OldestOfLiving(tf) : OldestOfFreed();
    if (!ticket) return;

    Slot& slot = SlotOf(*ticket);
    const auto tickets = _byAddress.find(slot.address);
    std::erase(tickets->second, *ticket);
    if (tickets->second.empty()) _byAddress.erase(tickets);
    slot = {};
    slot.waiting = false;
    while (!_slots.empty() && !_slots.front().waiting) {
        _slots.pop_front();
        ++_frontTicket;
    }
}

std::optional<PendingDespawns::Ticket> PendingDespawns::OldestOfLiving(const Ref<Transform>& tf) {
    // Only an entry made while the object lived can equal it, and that one was filed under its address.
    const auto tickets = _byAddress.find(tf.Get());
    if (tickets == _byAddress.end()) return {};
    const auto same =
        std::ranges::find_if(tickets->second, [&](Ticket t) { return SlotOf(t).entry.tf == tf; });
    return same == tickets->second.end() ? std::nullopt : std::optional(*same);
}

std::optional<PendingDespawns::Ticket> PendingDespawns::OldestOfFreed() {
    // Any freed object equals a freed one, so this is the rare case that walks the list.
    const auto freed =
        std::ranges::find_if(_slots, [](const Slot& slot) { return slot.waiting && !slot.entry.tf; });
    if (freed == _slots.end()) return {};
    return _frontTicket + static_cast<Ticket>(freed - _slots.begin());
}

std::vector<PendingDespawns::Entry> PendingDespawns::TakeAll() {
    std::vector<Entry> entries;
    for (Slot& slot : _slots) {
        if (slot.waiting) entries.push_back(std::move(slot.entry));
    }
    _frontTicket += _slots.size();
    _slots.clear();
    _byAddress.clear();
    return entries;
}

} // namespace halvek
