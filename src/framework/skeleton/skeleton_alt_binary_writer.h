#pragma once

#include "engine/skeleton/skeleton_data.h"
#include "foundation/data/binary_io.h"

namespace halvek {

/// Writes the compact skeleton format. It has no room for bone lengths, the curves of colour keys, the
/// values of event keys, or anything but the type of an attachment that is not a region.
class SkeletonAltBinaryWriter {
public:
    static void Write(BinaryWriter& stream, const SkeletonData& data);

    static void WriteBone(BinaryWriter& s, const SkeletonData& data, const BoneData& bone);
    static void WriteSlot(BinaryWriter& s, const SkeletonData& data, const SlotData& slot);
    static void WriteSkin(BinaryWriter& s, const SkeletonData& data, const Skin& skin);
    static void WriteEvent(BinaryWriter& s, const SkeletonData& data, const EventData& event);
    static void WriteAnimation(BinaryWriter& s, const SkeletonData& data, const Animation& animation);
    static void WriteAnimationCurve(BinaryWriter& s, int frameCount, std::span<const float> curves);
};

} // namespace halvek
