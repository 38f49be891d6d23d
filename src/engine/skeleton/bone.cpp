#include "engine/skeleton/bone.h"

#include <cmath>
#include <numbers>

namespace halvek {
namespace {

constexpr float kRadiansPerBoneDegree = std::numbers::pi_v<float> / 180;
/// What a bone without a parent hangs from.
constexpr Affine2 kRootParent{};

/// The parent's axes without the rotation or scale that the bone declines to inherit.
Affine2 InheritedAxes(const Affine2& parent, const BoneData& bone) {
    if (bone.inheritScale && bone.inheritRotation) return parent;
    if (bone.inheritScale) return {std::hypot(parent.xx, parent.xy), 0, 0, std::hypot(parent.yx, parent.yy)};
    if (!bone.inheritRotation) return {};
    return Affine2::Place(0, 0, std::atan2(parent.xy, parent.xx) / kRadiansPerBoneDegree, 1, 1);
}

} // namespace

Affine2 Affine2::Place(float x, float y, float degrees, float scaleX, float scaleY) {
    if (degrees == 0) return {scaleX, 0, 0, scaleY, x, y};
    const float sine = std::sin(degrees * kRadiansPerBoneDegree);
    const float cosine = std::cos(degrees * kRadiansPerBoneDegree);
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y};
}

namespace {

/// What `Bone::UpdateWorldTransform` does, kept inline in the walk over a skeleton's bones.
[[gnu::always_inline]] inline void WorkOutWorld(Bone& bone, const Affine2& parent) {
    const Affine2 local =
        Affine2::Place(bone.x, bone.y, bone.rotation, bone.flipX ? -bone.scaleX : bone.scaleX,
                       bone.flipY ? -bone.scaleY : bone.scaleY);
    const BoneData& data = *bone.data;
    // Most bones inherit everything, and only the others are worth a call.
    const Affine2 axes = data.inheritScale && data.inheritRotation ? parent : InheritedAxes(parent, data);
    bone.world = {axes.xx * local.xx + axes.yx * local.xy,
                  axes.xy * local.xx + axes.yy * local.xy,
                  axes.xx * local.yx + axes.yx * local.yy,
                  axes.xy * local.yx + axes.yy * local.yy,
                  parent.MapX(bone.x, bone.y),
                  parent.MapY(bone.x, bone.y)};
}

} // namespace

void Bone::UpdateWorldTransform(const Affine2& parent) {
    WorkOutWorld(*this, parent);
}

void Bone::UpdateWorldTransforms(std::span<Bone> bones) {
    for (Bone& bone : bones) {
        const int parent = bone.data->parent;
        WorkOutWorld(bone, parent == BoneData::kNoParent ? kRootParent : bones[parent].world);
    }
}

} // namespace halvek
