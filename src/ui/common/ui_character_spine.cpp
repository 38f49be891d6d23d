/*
 * Loads a character's skeleton by id and plays its animations. Init records the id and starts the
 * load if the object is active; otherwise OnEnable does so later. CoSetData hands the result to
 * the base class and then plays the reserved animation. Touches go on to the event handler, if
 * there is one.
 */
#include "ui/common/ui_character_spine.h"

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "foundation/util/debug.h"
#include "framework/skeleton/skeleton_data_asset.h"
#include "game/battle/resource_request.h"

namespace halvek {

void UICharacterSpine::Describe(Fields<UICharacterSpine>& fields) {
    fields.Base<UISpineModel>();
    HALVEK_FIELDS(fields, CharacterSpineModelFront, m_sizeBoundExtend, m_iID);
}

void UICharacterSpine::Init(int argId, float argScale, Ref<ICharacterUIEventHandler> argEventHandler) {
    m_iID = argId;
    scale = argScale;
    m_eventHandler = argEventHandler;
    m_bLoadComplete = false;
    if (object().activeInHierarchy()) StartLoad();
}

void UICharacterSpine::PlayAnimation(CHARACTER_SPINE_ANI argType) {
    switch (argType) {
        case CHARACTER_SPINE_ANI::IDLE: return PlayAnimation("Idle", true);
        case CHARACTER_SPINE_ANI::IDLE2: return PlayOnceThenIdle("Idle2");
        case CHARACTER_SPINE_ANI::VICTORY: return PlayOnceThenIdle("Victory");
        case CHARACTER_SPINE_ANI::DEFEAT: return PlayOnceThenIdle("Defeat");
    }
}

void UICharacterSpine::ReservePlayAnimation(CHARACTER_SPINE_ANI argType) {
    if (m_bLoadComplete) return PlayAnimation(argType);
    m_onLoadComplete.Set(EventEx::On<>([this, argType] { PlayAnimation(argType); }));
}

void UICharacterSpine::AddAnimation(const std::string& animationName, bool loop, float delay,
                                    float timeScale) {
    // Without a skeleton the request is dropped, not kept for later; ReservePlayAnimation is the
    // way to wait for a load. The time scale is set on the queued entry alone, so other animations
    // keep their speed.
    if (AnimationState()) AnimationState()->AddAnimation(0, animationName, loop, delay).timeScale = timeScale;
}

// A negative x scale mirrors the model. The margin is divided by the scale because the rectangle
// is sized in the object's own units: a margin of 2 at scale 0.01 becomes 200. At scale 0 the
// previous margin stays, which avoids a division by zero.
void UICharacterSpine::ApplyScale() {
    transform().SetLocalScale({initialFlipX ? -scale : scale, scale, scale});
    if (scale != 0.0f) m_sizeBoundApply = m_sizeBoundExtend / scale;
}

void UICharacterSpine::OnPointerDown(const PointerEvent& eventData) {
    if (m_eventHandler) m_eventHandler->OnPointerDown(eventData);
}

void UICharacterSpine::OnBeginDrag(const PointerEvent& eventData) {
    if (m_eventHandler) m_eventHandler->OnBeginDrag(eventData);
}

void UICharacterSpine::OnDrag(const PointerEvent& eventData) {
    if (m_eventHandler) m_eventHandler->OnDrag(eventData);
}

void UICharacterSpine::OnEndDrag(const PointerEvent& eventData) {
    if (m_eventHandler) m_eventHandler->OnEndDrag(eventData);
}

void UICharacterSpine::OnEnable() {
    // An id of 0 means that no character has been chosen yet.
    if (m_iID > 0 && !m_bLoadComplete) StartLoad();
}

void UICharacterSpine::StartLoad() {
    // A load still running for an earlier id would otherwise put its skeleton over the new one.
    StopLoad();
    m_coLoading = StartRoutine(CoSetData(m_iID));
}

void UICharacterSpine::StopLoad() {
    std::exchange(m_coLoading, {}).Stop();
}

Routine UICharacterSpine::CoSetData(int id) {
    ResourceRequest<int, SkeletonDataAsset> request(id, CharacterSpineModelFront);
    co_yield request.CoLoad();

    // Set before the result is checked, so a failed id is not loaded again each time the view is
    // shown.
    m_bLoadComplete = true;
    if (!request.Result) {
        Debug::LogErrorFormat("UICharacterSpine.CoSetData( {0} ) is failed!", id);
        co_return;
    }
    SetData(request.Result);
    // The skeleton must be set first, since playing does nothing without one. The reservation is
    // taken out before it is called, so it runs only once.
    std::exchange(m_onLoadComplete, {}).Call();
}

void UICharacterSpine::PlayOnceThenIdle(const std::string& name) {
    if (!AnimationState()) return;
    AnimationState()->ClearTracks();
    // Set before the animations are added, so that the start of the first one is caught too. Going
    // back to the setup pose keeps changes made by one animation from showing in the next.
    AnimationState()->onStart = [this](int) { Skeleton()->SetToSetupPose(); };
    AddAnimation(name, false, 0.0f, 1.0f);
    AddAnimation("Idle", true, 0.0f, 1.0f);
}

} // namespace halvek
