/*
 * Fills a unit's icon from an id, a unit amount or character data. The overloads end in the one
 * that takes an id and a count, which passes the id to the sprite loader and writes the count.
 * Widgets the layout leaves out are skipped.
 */
#include "ui/common/ui_unit_icon.h"

#include "engine/core/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/data/settings/sprite_settings.h"
#include "game/data/tables/character_interfaces.h"
#include "game/data/types/reward_data.h"
#include "ui/common/ui_sprite_loader.h"

namespace halvek {

void UIUnitIcon::Describe(Fields<UIUnitIcon>& fields) {
    HALVEK_FIELDS(fields, m_uiIcon, m_imgElement, m_txtAmount);
}

// The element picture is not touched here; only the overload that takes character data sets it.
void UIUnitIcon::SetCharacter(int argCharID, int argAmount) {
    if (m_uiIcon) m_uiIcon->LoadCharacterIcon(argCharID);
    SetAmount(argAmount);
}

void UIUnitIcon::SetCharacter(const UnitAmount& argAmount) {
    SetCharacter(argAmount.characterID(), argAmount.amount());
}

void UIUnitIcon::SetCharacter(const std::shared_ptr<ICharacter>& argCharData) {
    // Null data leaves the icon as it was.
    if (!argCharData) return;
    SetCharacter(argCharData->Id(), 0);
    SetElement(argCharData->element());
}

void UIUnitIcon::SetAmount(int argAmount) {
    if (m_txtAmount) m_txtAmount->SetText(Format("x{0}", argAmount));
}

void UIUnitIcon::SetElement(CharacterElement argElement) {
    if (m_imgElement) m_imgElement->SetSprite(SpriteSettings::GetIcon(argElement));
}

} // namespace halvek
