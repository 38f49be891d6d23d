/*
 * Builds a skeleton and its animation state from a data asset, moves them on at each update and
 * draws a tinted quad for each slot that shows a region. Initialize fills the private members
 * together and Clear empties them together, so a set _skeleton tells the other methods that the
 * animation state and material are there too.
 */
#include "framework/skeleton/skeleton_graphic.h"

#include "engine/time/time.h"
#include "engine/widgets/widget_painter.h"

namespace halvek {
namespace {

constexpr std::array<QuadCorner, 4> kDrawListCorners = {kBottomLeft, kUpperLeft, kUpperRight, kBottomRight};

} // namespace

void SkeletonGraphic::Describe(Fields<SkeletonGraphic>& fields) {
    fields.Base<Graphic>();
    HALVEK_FIELDS(fields, skeletonDataAsset, initialSkinName, startingAnimation, startingLoop, initialFlipX,
                  unscaledTime);
}

void SkeletonGraphic::Initialize(bool overwrite) {
    const std::shared_ptr<SkeletonDataAsset>& asset = skeletonDataAsset.Get();
    // Comparing the source lets a changed skeletonDataAsset rebuild without overwrite. After a
    // failed build _skeleton is null, so the next call tries again.
    if (_skeleton && _source == asset && !overwrite) return;
    Clear();
    const std::shared_ptr<SkeletonData> data = asset ? asset->GetSkeletonData(false) : nullptr;
    // The old skeleton is already gone here, so a missing or damaged asset leaves nothing to draw.
    if (!data) return;

    _material = asset->atlasAsset->GetMaterial();
    _source = asset;
    _skeleton = std::make_unique<halvek::Skeleton>(data);
    _skeleton->SetSkin(initialSkinName);
    _skeleton->SetToSetupPose();
    // Done here as well as in Update, so that the figure has its world transforms before the first
    // update.
    _skeleton->UpdateWorldTransform();
    _animationState = std::make_unique<halvek::AnimationState>(asset->GetAnimationStateData());
    if (!startingAnimation.empty()) _animationState->SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonGraphic::Clear() {
    _animationState.reset();
    _skeleton.reset();
    _material.reset();
    _source.reset();
}

Rect SkeletonGraphic::MeshBounds() const {
    if (!_skeleton) return {};
    // The limits start inside out, so the first quad replaces both. If no slot gives a quad, low.x
    // stays above high.x and the result is the empty Rect. A single quad from (-1, 0) to (1, 2)
    // gives corners (-50, 0) and (50, 100).
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high = -low;
    QuadCorners corners;
    for (const Slot& slot : _skeleton->slots) {
        if (!_skeleton->ComputeQuad(slot, corners)) continue;
        for (QuadCorner corner : kDrawListCorners) {
            low = glm::min(low, CornerOf(corners, corner));
            high = glm::max(high, CornerOf(corners, corner));
        }
    }
    return low.x > high.x ? Rect{} : Rect::FromCorners(low * kUnitScale, high * kUnitScale);
}

void SkeletonGraphic::Draw(WidgetPainter& painter) {
    if (!_skeleton) return;
    QuadCorners corners;
    for (size_t place = 0; place < _skeleton->drawOrder.size(); ++place) {
        const Slot& slot = _skeleton->SlotAt(place);
        if (!_skeleton->ComputeQuad(slot, corners)) continue;

        const RegionAttachment& region = *slot.Region();
        Color tint = color() * slot.color * region.color;
        // Skeleton alpha fades opacity alone. Alphas of 1, 0.5 and 1 with a skeleton alpha of 0.5
        // end at 0.25.
        tint.a *= _skeleton->alpha;
        const Color32 shade = VertexColor(painter.Shade(tint));
        Vertex* vertex = painter.list.AddQuads(*_material->mainTexture, 1).data();
        for (QuadCorner corner : kDrawListCorners) {
            vertex++->Set(painter.ToWorld(CornerOf(corners, corner) * kUnitScale),
                          CornerOf(region.uvs, corner), shade);
        }
    }
}

void SkeletonGraphic::OnCreate() {
    Initialize(false);
}

void SkeletonGraphic::Update() {
    if (!_skeleton) return;
    _animationState->Update(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    _animationState->Apply(*_skeleton);
    // Comes last because the world transforms follow from the pose that Apply has just set.
    _skeleton->UpdateWorldTransform();
}

} // namespace halvek
