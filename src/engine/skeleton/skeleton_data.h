#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/animation.h"
#include "engine/skeleton/attachment.h"
#include "engine/skeleton/bone.h"

namespace halvek {

/// A place in the draw order, riding on a bone, that shows one attachment at a time.
struct SlotData {
    std::string name;
    int bone = 0;
    Color color{1, 1, 1, 1};
    /// Shown in the setup pose; empty for none.
    std::string attachmentName;
};

/// A kind of event that animations can fire, with its default values.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::optional<std::string> stringValue;
};

/// A set of attachments, each under a slot and a name.
class Skin {
public:
    static constexpr std::string_view kDefaultName = "default";

    struct Entry {
        int slot;
        std::string name;
        std::unique_ptr<Attachment> attachment;
    };

    explicit Skin(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<Entry>& Entries() const { return _entries; }

    void ShrinkToFit() { _entries.shrink_to_fit(); }
    /// Replaces an attachment of the same slot and name.
    void AddAttachment(int slot, std::string name, std::unique_ptr<Attachment> attachment);
    const Attachment* GetAttachment(int slot, std::string_view name) const;

private:
    std::string _name;
    std::vector<Entry> _entries;
};

/// Everything that the skeletons of one figure share. While any of them lives, only `animations` may grow.
struct SkeletonData {
    static constexpr int kNotFound = -1;

    int FindBoneIndex(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    int FindEventIndex(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const Skin* DefaultSkin() const { return FindSkin(Skin::kDefaultName); }
    std::shared_ptr<Animation> FindAnimation(std::string_view name) const;

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    std::vector<EventData> events;
    std::vector<std::shared_ptr<Animation>> animations;
};

} // namespace halvek
