/*
 * Puts a skeleton on screen, scales it and keeps its rectangle at the size of the drawn mesh plus
 * a margin. The rectangle is fitted when data is set and again after each update.
 */
#include "ui/common/ui_spine_model.h"

#include "engine/skeleton/animation_state.h"

namespace halvek {

void UISpineModel::Describe(Fields<UISpineModel>& fields) {
    fields.Base<SkeletonGraphic>();
    HALVEK_FIELDS(fields, scale);
}

void UISpineModel::SetData(std::shared_ptr<SkeletonDataAsset> argData) {
    skeletonDataAsset = std::move(argData);
    Initialize(false);
    // Comes before the fit, since an override may work out the margin that the fit adds.
    ApplyScale();
    FitRectangle();
}

void UISpineModel::PlayAnimation(const std::string& argName, bool argLoop) {
    if (!AnimationState()) return;
    if (argName.empty()) {
        AnimationState()->ClearTrack(0);
    } else {
        AnimationState()->SetAnimation(0, argName, argLoop);
    }
}

void UISpineModel::ApplyScale() {
    transform().SetLocalScale(Vector3(scale));
}

void UISpineModel::Update() {
    SkeletonGraphic::Update();
    FitRectangle();
}

void UISpineModel::FitRectangle() {
    Rectangle().SetSize(MeshBounds().size() + m_sizeBoundApply);
}

} // namespace halvek
