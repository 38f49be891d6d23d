/*
 * Keeps a label equal to the player's level. The observer is added with a first call at once, so
 * the label is filled before the level next changes.
 */
#include "ui/player_level/ui_player_level.h"

#include "engine/widgets/label.h"
#include "game/data/profile/user_manager.h"

namespace halvek {

void UIPlayerLevel::Describe(Fields<UIPlayerLevel>& fields) {
    HALVEK_FIELDS(fields, m_txtLevel);
}

void UIPlayerLevel::OnStart() {
    UserManager::playerLevel().AddObserver({this, &UIPlayerLevel::OnPlayerLevel}, true);
}

void UIPlayerLevel::OnDestroy() {
    UserManager::playerLevel().DelObserver({this, &UIPlayerLevel::OnPlayerLevel});
}

void UIPlayerLevel::OnPlayerLevel(const ObEncInt& level) {
    if (m_txtLevel) m_txtLevel->SetText(std::to_string(level.Value()));
}

} // namespace halvek
