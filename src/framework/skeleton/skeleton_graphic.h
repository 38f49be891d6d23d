#pragma once

#include "engine/widgets/graphic.h"
#include "framework/skeleton/skeleton_data_asset.h"

namespace halvek {

/// Animates and draws a skeleton on a canvas, with its feet at the object's pivot.
class SkeletonGraphic : public Graphic {
public:
    /// Local units for each skeleton unit: at a scale of 0.009, a figure of 100 stands 45 canvas units tall.
    static constexpr float kUnitScale = 50;

    static void Describe(Fields<SkeletonGraphic>& fields);

    /// Builds the skeleton of `skeletonDataAsset`. One already built from it stays, unless `overwrite`.
    void Initialize(bool overwrite);
    /// Drops the skeleton, so that nothing is drawn until the next `Initialize`.
    void Clear();

    /// Null until initialised.
    halvek::Skeleton* Skeleton() const { return _skeleton.get(); }
    halvek::AnimationState* AnimationState() const { return _animationState.get(); }

    /// Of the present pose, in the object's space; of no size when nothing shows.
    Rect MeshBounds() const;

    void Draw(WidgetPainter& painter) override;

    Asset<SkeletonDataAsset> skeletonDataAsset;
    std::string initialSkinName;
    /// Played on track 0 once initialised.
    std::string startingAnimation;
    bool startingLoop = true;
    /// Asks whoever scales the object to mirror it.
    bool initialFlipX = false;
    /// Animates while the game is paused, too.
    bool unscaledTime = false;

protected:
    void OnCreate() override;
    void Update() override;

private:
    std::shared_ptr<SkeletonDataAsset> _source;
    std::shared_ptr<Material> _material;
    std::unique_ptr<halvek::Skeleton> _skeleton;
    std::unique_ptr<halvek::AnimationState> _animationState;
};

} // namespace halvek
