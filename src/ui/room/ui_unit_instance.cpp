/*
 * Adds merging to the common figure: when a drag ends, the soldier looks for a partner near its
 * stored position and either merges at once or raises an event that asks first. It also plays a
 * notice when its unit was merged automatically.
 */
#include "ui/room/ui_unit_instance.h"

#include "engine/math/random.h"
#include "game/data/profile/unit_generator.h"
#include "game/data/profile/user_manager.h"
#include "game/data/units/unit_instance.h"
#include "ui/framework/ui_noti_base.h"

namespace halvek {

void UIUnitInstance::Describe(Fields<UIUnitInstance>& fields) {
    fields.Base<UIUnitCharBase>();
    HALVEK_FIELDS(fields, m_uiNotiAutoMerged);
}

UIUnitInstance::Soldier UIUnitInstance::GetMergeTarget(const std::vector<Soldier>& argTargets,
                                                       Vector2 argPosition) {
    Soldier nearest;
    // Starting at the limit makes one comparison do both tests. Targets at distances 12, 7 and 4
    // give the last one, while a lone target at exactly 10 gives null.
    float nearestDistance = MERGE_DISTANCE;
    for (const Soldier& target : argTargets) {
        const float distance = glm::length(target->position() - argPosition);
        if (distance < nearestDistance) {
            nearest = target;
            nearestDistance = distance;
        }
    }
    return nearest;
}

UIUnitInstance::Soldier UIUnitInstance::GetMergeTarget(const Soldier& argUnit) {
    return argUnit ? GetMergeTarget(UserManager::GetMergeTargets(argUnit), argUnit->position()) : nullptr;
}

void UIUnitInstance::Init(Soldier argUnit, Ref<RectTransform> argDragArea) {
    UIUnitCharBase::Init(std::move(argUnit), argDragArea);
    // Has to follow the base Init, because FlipX does nothing until the character exists.
    FlipX(Random::Range(0, 2) > 0);
}

void UIUnitInstance::OnEndDrag(const PointerEvent& eventData) {
    // The room goes first: a soldier that it puts into the team has no partners left.
    UIUnitCharBase::OnEndDrag(eventData);

    // Searches from the unit's stored position, which the room may just have changed while it
    // handled the drop.
    const Soldier target = GetMergeTarget(unit());
    if (!target) return;
    if (target->characterID() == characterID()) {
        UserManager::MergeUnit(unit(), target);
    } else {
        // Nothing is merged here; the listeners get the pair and decide.
        onTryMergeOtherUnits.Call(unit(), target);
    }
}

void UIUnitInstance::OnCreate() {
    UIUnitCharBase::OnCreate();
    _subscriptions.Add(UnitGenerator::onAutoMerged, {this, &UIUnitInstance::OnAutoMerged});
}

void UIUnitInstance::OnAutoMerged(const AnyUnit& unit) {
    if (m_uiNotiAutoMerged && Shows(unit)) m_uiNotiAutoMerged->Play();
}

} // namespace halvek
