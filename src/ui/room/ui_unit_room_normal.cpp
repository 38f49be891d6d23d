/*
 * Keeps the soldiers' figures in step with UserManager and guides a merge while one is dragged.
 * OnLoadComplete and OnStart bring in the first state; after that the added, deleted and room size
 * events drive the changes. A drag runs through begin, move and end, which share m_unitDragging,
 * m_lstMergetTargets and m_unitTargetUI, and ClearDragMarks resets all three.
 */
#include "ui/room/ui_unit_room_normal.h"

#include "engine/core/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "framework/core/child_maker.h"
#include "game/data/profile/user_manager.h"
#include "game/data/units/unit_instance.h"
#include "game/data/units/unit_normal.h"
#include "ui/room/ui_unit_dot.h"
#include "ui/video/ui_button_rv_daily_count.h"

namespace halvek {

void UIUnitRoomNormal::Describe(Fields<UIUnitRoomNormal>& fields) {
    fields.Base<UIUnitRoom>();
    HALVEK_FIELDS(fields, m_txtCapacity, m_makerDots);
    HALVEK_FIELDS(fields, m_sliderUnitGenRemainTime, m_txtGenPoint, m_aniSummon, m_objSummonEffect,
                  m_objAutoPlayRoot, m_objSpeedUp, m_txtSpeedUpRemainTime, m_objAutoPlay,
                  m_txtAutoPlayRemainTime, m_objSummonRemainHelp, m_objSummonRemainHelpSlow,
                  m_objSummonRemainHelpFinal, m_txtSummonRemainCount, m_colSummonNormal, m_colSummonSlow,
                  m_colSummonFinal, m_btnSummonCountRefill, m_txtSummonCountRefillAmount);
    HALVEK_ACTIONS(fields, OnClickSummonUnit, OnClickAutoPlay, OnClickAdRefillSummonCount);
}

void UIUnitRoomNormal::AddUserUnits() {
    Init(UserManager::units().Values());
}

Ref<UIUnitInstance> UIUnitRoomNormal::AddUnitUI(const UnitPtr& instance) {
    if (!instance) return nullptr;
    // A soldier reported twice keeps its first figure, and the count is not read again.
    if (const Ref<UIUnitInstance> known = GetUnitUI(instance)) return known;
    const Ref<UIUnitInstance> figure = IsTeamMember(instance) ? nullptr : UIUnitRoom::AddUnitUI(instance);
    // The count comes from UserManager and not from the figures, so it is refreshed even when a
    // team member got none.
    UpdateNormalUnitCount();
    return figure;
}

bool UIUnitRoomNormal::DelUnitUI(const UnitPtr& instance) {
    if (!UIUnitRoom::DelUnitUI(instance)) return false;
    // Auto merge can take either soldier in mid-drag, and a figure that is gone gets no end of its drag.
    std::erase(m_lstMergetTargets, instance);
    // The dragged soldier itself is gone, so its partners would keep their marks unless they are
    // cleared here.
    if (instance == m_unitDragging) ClearDragMarks();
    UpdateNormalUnitCount();
    return true;
}

void UIUnitRoomNormal::OnLoadComplete() {
    UIUnitRoom::OnLoadComplete();
    // InitDots is given m_iUnitNormalCount, so the count must be read before it.
    UpdateNormalUnitCount();
    InitDots(m_iUnitNormalCount);
    OnSummonStep(UnitGenerator::currentSummonStep());
}

void UIUnitRoomNormal::OnCreate() {
    UIUnitRoom::OnCreate();
    onReqRandomUnitPosition.Set({this, &UIUnitRoomNormal::randomUnitPosition});
}

void UIUnitRoomNormal::OnStart() {
    UIUnitRoom::OnStart();
    _subscriptions.Add(UserManager::onUnitNormalAdded, {this, &UIUnitRoomNormal::OnUnitNormalAdded});
    _subscriptions.Add(UserManager::onUnitNormalDeleted, {this, &UIUnitRoomNormal::OnUnitNormalDeleted});
    _subscriptions.Observe(UserManager::roomSize(), {this, &UIUnitRoomNormal::OnRoomSize}, true);
    StartSummonPanel();
    _subscriptions.Add(UIUnitInstance::onBeginDrag, {this, &UIUnitRoomNormal::OnUnitUIBeginDrag});
    _subscriptions.Add(UIUnitInstance::onDrag, {this, &UIUnitRoomNormal::OnUnitUIDrag});
    _subscriptions.Add(UIUnitInstance::onEndDrag, {this, &UIUnitRoomNormal::OnUnitUIEndDrag});
}

void UIUnitRoomNormal::Init(const std::vector<Kind>& kinds) {
    for (const Kind& kind : kinds) InitUnitNormal(*kind);
    SortUnits();
}

void UIUnitRoomNormal::InitUnitNormal(const UnitNormal& kind) {
    for (const UnitPtr& instance : kind.instances()) AddUnitUI(instance);
}

void UIUnitRoomNormal::InitDots(int argUnitCount) {
    if (!m_makerDots) return;
    // Old dots go first, so a second call does not double them. The loop then makes one for each
    // index from 0 to 29, whatever the unit count is.
    m_makerDots->ClearChildren();
    for (int index = 0; index < MAX_UNIT_ROOM_SIZE; ++index) {
        if (const Ref<UIUnitDot> dot = m_makerDots->CreateChild<UIUnitDot>())
            dot->Initialize(index, argUnitCount);
    }
}

void UIUnitRoomNormal::OnRoomSize(const ObEncInt& argRoomSize) {
    m_iRoomSize = argRoomSize.Value();
    ApplyNormalUnitCapacity();
}

void UIUnitRoomNormal::UpdateNormalUnitCount() {
    m_iUnitNormalCount = UserManager::unitInstanceCount();
    ApplyNormalUnitCapacity();
}

// OnRoomSize and UpdateNormalUnitCount both end here, each having stored its own half: 12 soldiers
// in a room of 20 read "12/20".
void UIUnitRoomNormal::ApplyNormalUnitCapacity() {
    if (m_txtCapacity) m_txtCapacity->SetText(Format("{0}/{1}", m_iUnitNormalCount, m_iRoomSize));
}

void UIUnitRoomNormal::OnUnitUIBeginDrag(FigureBase& argUnitUI, const PointerEvent&) {
    m_unitDragging = argUnitUI.unit();
    m_lstMergetTargets = UserManager::GetMergeTargets(m_unitDragging);
    // A partner without a figure in this room gets no mark, but stays in the list.
    for (const UnitPtr& target : m_lstMergetTargets) {
        if (const Ref<UIUnitInstance> figure = GetUnitUI(target))
            figure->PlayEffect(UNIT_EFFECT_TYPE::TARGET);
    }
    ShowTeamSlotIsEmpty(true);
}

void UIUnitRoomNormal::OnUnitUIDrag(FigureBase& argUnitUI, const PointerEvent& argData) {
    OnRoomUnitDrag(argUnitUI, argData);
    // The partner is picked by the dragged unit's position, read after OnRoomUnitDrag has handled
    // the event. If no figure is found for it, MoveRedMark gets null and takes the red mark away.
    MoveRedMark(GetUnitUI(UIUnitInstance::GetMergeTarget(m_lstMergetTargets, argUnitUI.unit()->position())));
}

void UIUnitRoomNormal::OnUnitUIEndDrag(FigureBase& argUnitUI, const PointerEvent& argData) {
    OnRoomUnitEndDrag(argUnitUI, argData);
    SortUnits();
    // The marks go last, so the drop is handled with the drag state still in place. If the drop
    // deleted the dragged soldier, DelUnitUI has cleared them already and this merely repeats it.
    ClearDragMarks();
}

// Keeps at most one figure red. Moving from partner A to partner B turns A back to TARGET and B to
// TARGET_RED; moving off to null only turns A back.
void UIUnitRoomNormal::MoveRedMark(const Ref<UIUnitInstance>& figure) {
    // Drag events keep coming over the same partner; without this its effects would be stopped and
    // played again at each one.
    if (figure == m_unitTargetUI) return;
    if (m_unitTargetUI) {
        m_unitTargetUI->StopEffect(UNIT_EFFECT_TYPE::TARGET_RED);
        m_unitTargetUI->PlayEffect(UNIT_EFFECT_TYPE::TARGET);
    }
    m_unitTargetUI = figure;
    if (figure) {
        figure->StopEffect(UNIT_EFFECT_TYPE::TARGET);
        figure->PlayEffect(UNIT_EFFECT_TYPE::TARGET_RED);
    }
}

void UIUnitRoomNormal::ClearDragMarks() {
    // All figures of the room are walked and both effects stopped, so no record of who carries
    // which mark is needed.
    for (const auto& [key, figure] : instances()) {
        figure->StopEffect(UNIT_EFFECT_TYPE::TARGET);
        figure->StopEffect(UNIT_EFFECT_TYPE::TARGET_RED);
    }
    SetDragActiveSlot(nullptr);
    ShowTeamSlotIsEmpty(false);
    m_unitDragging = nullptr;
    m_unitTargetUI = nullptr;
    // A figure lifted out of the team bar raises the same drag event, and must find nothing to mark.
    m_lstMergetTargets.clear();
}

} // namespace halvek
