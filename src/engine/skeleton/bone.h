#pragma once

#include <span>
#include <string>

namespace halvek {

/// A transform of the plane: the images of the two axes and of the origin.
struct Affine2 {
    float xx = 1, xy = 0;
    float yx = 0, yy = 1;
    float x = 0, y = 0;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine2 Place(float x, float y, float degrees, float scaleX, float scaleY);

    float MapX(float px, float py) const { return xx * px + yx * py + x; }
    float MapY(float px, float py) const { return xy * px + yy * py + y; }
};

/// Where a bone lies in its parent's space.
struct BonePose {
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    bool flipX = false, flipY = false;
};

/// A bone as authored, in its setup pose.
struct BoneData : BonePose {
    static constexpr int kNoParent = -1;

    std::string name;
    /// Index of an earlier bone.
    int parent = kNoParent;
    float length = 0;
    bool inheritScale = true;
    bool inheritRotation = true;
};

/// A bone of one posed skeleton.
struct Bone : BonePose {
    void SetToSetupPose() { static_cast<BonePose&>(*this) = *data; }
    void UpdateWorldTransform(const Affine2& parent);
    /// Works out the world transform of each bone, from the parent's, of bones listed parents first.
    static void UpdateWorldTransforms(std::span<Bone> bones);

    const BoneData* data = nullptr;
    /// From the bone's space to the skeleton's.
    Affine2 world;
};

} // namespace halvek
