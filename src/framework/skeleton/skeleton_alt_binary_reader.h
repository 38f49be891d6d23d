#pragma once

#include "engine/skeleton/skeleton_data.h"
#include "foundation/data/binary_io.h"

namespace halvek {

/// Reads the compact skeleton format. Every count is checked against the bytes that are left and every
/// index against what was read before it, so a damaged file throws instead of giving unsafe data.
class SkeletonAltBinaryReader {
public:
    /// None when the bytes do not start with the format's magic.
    static std::shared_ptr<SkeletonData> Read(ByteView stream, const AtlasAttachmentLoader& attachmentLoader);

    static BoneData ReadBone(BinaryReader& s, const SkeletonData& data, int version);
    static SlotData ReadSlot(BinaryReader& s, const SkeletonData& data);
    static Skin ReadSkin(BinaryReader& s, const SkeletonData& data,
                         const AtlasAttachmentLoader& attachmentLoader);
    static EventData ReadEvent(BinaryReader& s, const SkeletonData& data);
    static std::shared_ptr<Animation> ReadAnimation(BinaryReader& s, const SkeletonData& data);
    static std::vector<float> ReadAnimationCurve(BinaryReader& s, int frameCount);
};

} // namespace halvek
