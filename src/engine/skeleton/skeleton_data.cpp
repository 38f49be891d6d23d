/*
 * Finds the parts of a skeleton by name, with linear searches that return the first match. Lookups
 * of bones, slots and events give an index or kNotFound, and the others give null for an unknown
 * name.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

namespace halvek {
namespace {

template <class Record>
int IndexOfNamed(const std::vector<Record>& records, std::string_view name) {
    const auto found = std::ranges::find(records, name, &Record::name);
    return found == records.end() ? SkeletonData::kNotFound : static_cast<int>(found - records.begin());
}

} // namespace

// The old entry is destroyed along with its attachment, so a slot still showing it would hold a
// dangling pointer. The replacement goes to the end of the entries.
void Skin::AddAttachment(int slot, std::string name, std::unique_ptr<Attachment> attachment) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.slot == slot && entry.name == name; });
    _entries.push_back({slot, std::move(name), std::move(attachment)});
}

const Attachment* Skin::GetAttachment(int slot, std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (entry.slot == slot && entry.name == name) return entry.attachment.get();
    }
    return nullptr;
}

int SkeletonData::FindBoneIndex(std::string_view name) const {
    return IndexOfNamed(bones, name);
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
    return IndexOfNamed(slots, name);
}

int SkeletonData::FindEventIndex(std::string_view name) const {
    return IndexOfNamed(events, name);
}

// The result points into the vector of skins and is good only until that vector reallocates.
const Skin* SkeletonData::FindSkin(std::string_view name) const {
    const auto found = std::ranges::find(skins, name, &Skin::Name);
    return found == skins.end() ? nullptr : &*found;
}

std::shared_ptr<Animation> SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : *found;
}

} // namespace halvek
