#pragma once

#include <cstddef>
#include <span>

#include "engine/skeleton/skeleton_data.h"

namespace halvek {

/// A slot of one posed skeleton.
struct Slot {
    const RegionAttachment* Region() const { return attachment ? attachment->AsRegion() : nullptr; }

    const SlotData* data = nullptr;
    Color color;
    const Attachment* attachment = nullptr;
};

/// One posed instance of skeleton data, which it keeps alive.
class Skeleton {
    // Ahead of the lists, which view the block: every frame reads the bones, the slots and the draw order
    // of every figure, and one block holds them all.
    std::shared_ptr<SkeletonData> _data;
    std::unique_ptr<std::byte[]> _block;

public:
    /// Starts in the setup pose. Throws without data.
    explicit Skeleton(std::shared_ptr<SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const std::shared_ptr<SkeletonData>& Data() const { return _data; }

    void SetToSetupPose();
    void SetDrawOrderToSetupPose();
    /// Works out the world transform of every bone from the pose.
    void UpdateWorldTransform();

    /// Takes effect as slots next choose their attachments. What a skin lacks comes from the default skin,
    /// and an unknown name selects the default skin.
    void SetSkin(std::string_view name);
    /// Shows the named attachment of the current skin in a slot, or nothing when there is none.
    void SetAttachment(int slot, std::string_view name);

    /// The slot drawn at a place, counted from the back.
    const Slot& SlotAt(size_t place) const { return slots[drawOrder[place]]; }
    /// The corners of what a slot shows, as of the last world transform. False when it shows no region.
    bool ComputeQuad(const Slot& slot, QuadCorners& corners) const {
        const RegionAttachment* region = slot.Region();
        if (region) region->ComputeWorldVertices(x, y, bones[slot.data->bone], corners);
        return region;
    }

    /// One for each of the data's, in its order.
    const std::span<Bone> bones;
    const std::span<Slot> slots;
    /// Slot indexes from back to front, one for each slot.
    const std::span<int> drawOrder;
    float x = 0, y = 0;
    float alpha = 1;

private:
    const Skin* _defaultSkin = nullptr;
    const Skin* _skin = nullptr;
};

} // namespace halvek
