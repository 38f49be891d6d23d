/*
 * Compares the dot's index with the room size and the number of soldiers, and applies both results
 * whenever either number changes.
 */
#include "ui/room/ui_unit_dot.h"

#include "foundation/util/game_object_extensions.h"
#include "game/data/profile/user_manager.h"

namespace halvek {

void UIUnitDot::Initialize(int argIndex, int argUnitCount) {
    m_iIndex = argIndex;
    m_iUnitNormalCount = argUnitCount;
}

void UIUnitDot::OnStart() {
    _subscriptions.Add(UserManager::onUnitNormalAdded, {this, &UIUnitDot::UpdateNormalUnitCount});
    _subscriptions.Add(UserManager::onUnitNormalDeleted, {this, &UIUnitDot::UpdateNormalUnitCount});
    // Soldiers may have come or gone since the dot was made.
    m_iUnitNormalCount = UserManager::unitInstanceCount();
    _subscriptions.Observe(UserManager::roomSize(), {this, &UIUnitDot::OnRoomSize}, true);
}

// Recounts instead of adding or subtracting one, so the same handler serves both events.
void UIUnitDot::UpdateNormalUnitCount(const std::shared_ptr<UnitNormal>&,
                                      const std::shared_ptr<UnitInstance>&) {
    m_iUnitNormalCount = UserManager::unitInstanceCount();
    ApplyNormalUnitCapacity();
}

void UIUnitDot::OnRoomSize(const ObEncInt& argRoomSize) {
    m_iRoomSize = argRoomSize.Value();
    ApplyNormalUnitCapacity();
}

// Indices start at 0. With a room size of 30 and 12 soldiers, dots 0 to 11 are lit, 12 to 29 are
// shown unlit, and 30 onwards are hidden. A hidden dot keeps its subscriptions, so it can reappear
// when the room grows.
void UIUnitDot::ApplyNormalUnitCapacity() {
    object().SetActive(m_iIndex < m_iRoomSize);
    GameObjectExtensions::SafeSetActive(m_objOn, m_iIndex < m_iUnitNormalCount);
}

} // namespace halvek
