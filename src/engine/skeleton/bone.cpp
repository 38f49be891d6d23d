#include "engine/skeleton/bone.h"

#include <cmath>
#include <numbers>

namespace halvek {
namespace {

constexpr float kRadiansPerBoneDegree = std::numbers::pi_v<float> / 180;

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

void Bone::UpdateWorldTransform(const Affine2& parent) {
    const Affine2 local = Affine2::Place(x, y, rotation, flipX ? -scaleX : scaleX, flipY ? -scaleY : scaleY);
    const Affine2 axes = InheritedAxes(parent, *data);
    world = {axes.xx * local.xx + axes.yx * local.xy,
             axes.xy * local.xx + axes.yy * local.xy,
             axes.xx * local.yx + axes.yx * local.yy,
             axes.xy * local.yx + axes.yy * local.yy,
             parent.MapX(x, y),
             parent.MapY(x, y)};
}

} // namespace halvek
