/*
 * Shows a cover while the player's level is below the opening level, and prints that level on a
 * label.
 */
#include "ui/player_level/ui_player_level_lock.h"

#include "engine/core/format.h"
#include "engine/widgets/label.h"
#include "foundation/util/game_object_extensions.h"
#include "game/data/profile/user_manager.h"

namespace halvek {

void UIPlayerLevelLock::Describe(Fields<UIPlayerLevelLock>& fields) {
    HALVEK_FIELDS(fields, m_iOpenLevel, m_txtOpenLevel, m_objLock);
}

void UIPlayerLevelLock::OnStart() {
    // An opening level of 5 reads "LV. 5", while 1 or less leaves the label empty.
    if (m_txtOpenLevel) m_txtOpenLevel->SetText(m_iOpenLevel > 1 ? Format("LV. {0}", m_iOpenLevel) : "");
    UserManager::playerLevel().AddObserver({this, &UIPlayerLevelLock::OnPlayerLevel}, true);
}

void UIPlayerLevelLock::OnDestroy() {
    UserManager::playerLevel().DelObserver({this, &UIPlayerLevelLock::OnPlayerLevel});
}

void UIPlayerLevelLock::OnPlayerLevel(const ObEncInt& level) {
    // Reaching the opening level is enough: for 5, the cover shows at level 4 and is gone at 5.
    GameObjectExtensions::SafeSetActive(m_objLock, level.Value() < m_iOpenLevel);
}

} // namespace halvek
