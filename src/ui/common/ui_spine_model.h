#pragma once

#include "framework/skeleton/skeleton_graphic.h"

namespace halvek {

/// A skeleton that the layout names, scaled, with a rectangle that follows its pose.
class UISpineModel : public SkeletonGraphic {
public:
    static void Describe(Fields<UISpineModel>& fields);

    void SetData(std::shared_ptr<SkeletonDataAsset> argData);
    /// Plays on track 0, which an empty name clears. Does nothing without a skeleton.
    void PlayAnimation(const std::string& argName, bool argLoop);
    Color TintColor() const { return color(); }
    void SetTintColor(Color tint) { SetColor(tint); }
    virtual void ApplyScale();

    float scale = 1.0f;

protected:
    void OnStart() override { ApplyScale(); }
    void Update() override;
    void FitRectangle();

    /// Added to the size of the pose, in the object's own units.
    Vector2 m_sizeBoundApply{0.0f};
};

} // namespace halvek
