/*
 * Shows a unit as a spine character at the unit's stored position and writes that position back as
 * the figure is dragged. Init supplies the unit and spawns the character; until then the methods
 * that need either one skip their work or return a default. Summon, merge and reward events reach
 * the figures through static events, so the handlers compare the unit with their own through Shows
 * before they celebrate.
 */
#include "ui/room/ui_unit_char_base.h"

#include "engine/scene/instantiate.h"
#include "foundation/util/rect_extensions.h"
#include "game/data/profile/unit_generator.h"
#include "game/data/profile/user_manager.h"
#include "game/data/units/team.h"
#include "game/data/units/unit_hero.h"
#include "game/data/units/unit_instance.h"
#include "game/meta/attendance/attendance_manager.h"
#include "game/meta/mail/mail_manager.h"
#include "game/meta/mission/mission_manager.h"
#include "ui/framework/ui_canvas_scaler.h"

namespace halvek {

template <class T>
void UIUnitCharBase<T>::Describe(Fields<UIUnitCharBase>& fields) {
    HALVEK_FIELDS(fields, m_prefabUnitUI, m_fUnitScale, m_trParent, m_effectNew, m_effectSummon,
                  m_effectMerge, m_effectTarget, m_effectTargetRed, m_effectTargetGreen);
}

template <class T>
void UIUnitCharBase<T>::Init(std::shared_ptr<T> argUnit, Ref<RectTransform> argDragArea) {
    // A null unit changes nothing, so a figure that was set up earlier keeps its unit and
    // character.
    if (!argUnit) return;
    m_unit = std::move(argUnit);
    transform().SetPosition({m_unit->position(), 0.0f});
    m_rtDragArea = argDragArea;
    if (!m_prefabUnitUI) return;

    // A repeated Init reuses the spawned character and sets it up again for the new unit.
    if (!m_uiCharacter) m_uiCharacter = Instantiate(*m_prefabUnitUI, parentTransform().object());
    const std::shared_ptr<ICharacter> row = Unit::GetCharacterData(characterID());
    m_uiCharacter->Init(characterID(), row ? row->charScale() : m_fUnitScale, this);
}

// Looks the RectTransform up on first use and keeps it. The result is dereferenced unchecked, so
// the object must have one.
template <class T>
RectTransform& UIUnitCharBase<T>::rectTransform() const {
    if (!m_rectTransform) m_rectTransform = RectTransform::Of(object());
    return *m_rectTransform;
}

template <class T>
int UIUnitCharBase<T>::characterID() const {
    return m_unit ? m_unit->characterID() : 0;
}

template <class T>
Rect UIUnitCharBase<T>::worldBoundBox() const {
    return m_uiCharacter ? RectExtensions::GetWorldRect(m_uiCharacter->Rectangle()).Normalized() : Rect{};
}

template <class T>
void UIUnitCharBase<T>::FlipX(bool flip) {
    if (!m_uiCharacter) return;
    m_uiCharacter->initialFlipX = flip;
    m_uiCharacter->ApplyScale();
}

template <class T>
void UIUnitCharBase<T>::SavePosition() {
    if (m_unit) m_unit->SetPosition(Vector2(transform().position()));
}

// Keeps the place where the figure was picked up, to which a room returns the unit when a drop
// puts it into the team.
template <class T>
void UIUnitCharBase<T>::BackupPosition() {
    if (m_unit) m_unit->SetPositionPrev(Vector2(transform().position()));
}

template <class T>
void UIUnitCharBase<T>::PlayEffect(UNIT_EFFECT_TYPE type) {
    if (EffectOnEnable* effect = EffectOf(type)) effect->Play(object());
}

template <class T>
void UIUnitCharBase<T>::StopEffect(UNIT_EFFECT_TYPE type) {
    if (EffectOnEnable* effect = EffectOf(type)) effect->Stop();
}

template <class T>
void UIUnitCharBase<T>::OnPointerDown(const PointerEvent& eventData) {
    object().SetAsLastSibling();
    // Has to come before the first drag step, since OnDrag overwrites the unit's current position.
    BackupPosition();
    onPointerDown.Call(*this, eventData);
}

template <class T>
void UIUnitCharBase<T>::OnDrag(const PointerEvent& eventData) {
    RectTransform& rect = rectTransform();
    rect.SetAnchoredPosition(rect.AnchoredPosition() +
                             eventData.delta * UICanvasScaler::GetAspectRatioMultiplier());
    // Clamps the figure's position and not its outline, so the picture may still reach past the
    // edge. With an area from x = -50 to 50, a figure dragged to x = 63 stays at 50.
    if (m_rtDragArea) {
        const Rect area = RectExtensions::GetWorldRect(m_rtDragArea);
        rect.SetPosition({glm::clamp(Vector2(rect.position()), area.min(), area.max()), 0.0f});
    }
    // Saved after the clamp and before the event, so listeners find the unit where its figure is.
    SavePosition();
    onDrag.Call(*this, eventData);
}

template <class T>
void UIUnitCharBase<T>::OnCreate() {
    _subscriptions.Add(UserManager::onUnitMerged, {this, &UIUnitCharBase::OnUnitMerged});
    _subscriptions.Add(UnitGenerator::onSummonUnit, {this, &UIUnitCharBase::OnUnitSummoned});
    _subscriptions.Add(UserManager::onBuyUnit, {this, &UIUnitCharBase::OnUnitRewarded});
    _subscriptions.Add(AttendanceManager::onAttendUnitReward, {this, &UIUnitCharBase::OnUnitRewarded});
    _subscriptions.Add(MissionManager::onUnitRewaraded, {this, &UIUnitCharBase::OnUnitRewarded});
    _subscriptions.Add(MailManager::onUnitReceived, {this, &UIUnitCharBase::OnUnitRewarded});
}

template <class T>
void UIUnitCharBase<T>::OnEnable() {
    for (EffectOnEnable* effect : Effects()) effect->OnEnable(object());
}

template <class T>
bool UIUnitCharBase<T>::Shows(const AnyUnit& unit) const {
    return TeamExtensions::IsEqual(unit, AnyUnit(m_unit));
}

// The order is a contract: EffectOf uses the numeric value of UNIT_EFFECT_TYPE as the index into
// this array.
template <class T>
std::array<EffectOnEnable*, 6> UIUnitCharBase<T>::Effects() {
    return {&m_effectNew,    &m_effectSummon,    &m_effectMerge,
            &m_effectTarget, &m_effectTargetRed, &m_effectTargetGreen};
}

template <class T>
EffectOnEnable* UIUnitCharBase<T>::EffectOf(UNIT_EFFECT_TYPE type) {
    const auto effects = Effects();
    const auto index = static_cast<std::size_t>(type);
    // A type outside 0 to 5 gives null, on which PlayEffect and StopEffect do nothing.
    return index < effects.size() ? effects[index] : nullptr;
}

template <class T>
void UIUnitCharBase<T>::OnUnitSummoned(const AnyUnit& unit) {
    if (Shows(unit)) Celebrate(UNIT_EFFECT_TYPE::SUMMON, CHARACTER_SPINE_ANI::IDLE2);
}

template <class T>
void UIUnitCharBase<T>::OnUnitMerged(const AnyUnit& unit) {
    if (Shows(unit)) Celebrate(UNIT_EFFECT_TYPE::MERGE, CHARACTER_SPINE_ANI::IDLE2);
}

template <class T>
void UIUnitCharBase<T>::OnUnitRewarded(const AnyUnit& unit) {
    if (Shows(unit)) Celebrate(UNIT_EFFECT_TYPE::NEW, CHARACTER_SPINE_ANI::VICTORY);
}

// The effect plays even if there is no character to animate.
template <class T>
void UIUnitCharBase<T>::Celebrate(UNIT_EFFECT_TYPE effect, CHARACTER_SPINE_ANI animation) {
    PlayEffect(effect);
    if (m_uiCharacter) m_uiCharacter->ReservePlayAnimation(animation);
}

// These match the extern declarations in the header. Another unit type needs a line in both
// places, as the bodies are not visible to other sources.
template class UIUnitCharBase<UnitHero>;
template class UIUnitCharBase<UnitInstance>;

} // namespace halvek
