/*
 * Draws one option of a hero and asks for its next level. InitUnit reads level and grade from an
 * owned hero and hands them to InitCharacter, which also works from a bare table row.
 * InitCharacter stores the character ID and option number, and RequestLevel later sends these two
 * to UserManager. The request itself redraws nothing here: the row changes when a UnitHero event
 * reaches Refresh, which runs InitUnit again.
 */
#include "ui/upgrade/ui_unit_detail_option_up.h"

#include "engine/core/format.h"
#include "engine/widgets/label.h"
#include "foundation/util/game_object_extensions.h"
#include "framework/localization/text_ex.h"
#include "game/data/profile/user_manager.h"
#include "ui/common/ui_currency.h"
#include "ui/upgrade/option_text.h"
#include "ui/upgrade/ui_hero_up_indicator.h"

namespace halvek {

void UIUnitDetailOptionUp::Describe(Fields<UIUnitDetailOptionUp>& fields) {
    fields.Base<UIRepeatingUpgrade>();
    HALVEK_FIELDS(fields, m_txtOptionLevel, m_txtOptionName, m_txtOptionValue, m_txtOptionValueNext,
                  m_uiPrice, m_objMaxLevel, m_objOpenEvolve, m_txtOpenEvolve, m_uiUpgradeIndicator);
    HALVEK_ACTIONS(fields, OnClickUpgrade);
}

void UIUnitDetailOptionUp::InitUnit(const std::shared_ptr<UnitHero>& argUnit, int argOptionNo) {
    if (!argUnit) return;
    InitCharacter(argUnit->heroData(), argOptionNo, argUnit->GetOptionLevel(argOptionNo),
                  argUnit->evolveGrade());
}

void UIUnitDetailOptionUp::InitCharacter(const std::shared_ptr<HalvekCharHero>& argCharData, int argOptionNo,
                                         int argOptLv, int argEvolve) {
    if (!argCharData) return;
    m_iCharacterID = argCharData->Id();

    const auto data = argCharData->GetOptionUpgradeData(argOptionNo);
    if (!data) return;
    m_iOptionNo = argOptionNo;
    ShowOption(*data, argCharData->element(), argOptLv);
    ShowLock(*data, argEvolve);
    if (m_uiUpgradeIndicator) m_uiUpgradeIndicator->SetCharacter(m_iCharacterID, m_iOptionNo);
}

bool UIUnitDetailOptionUp::RequestLevel() {
    return UserManager::ReqUnitUpgradeOption(m_iCharacterID, m_iOptionNo);
}

void UIUnitDetailOptionUp::OnStart() {
    _subscriptions.Add(UnitHero::onEvolve, {this, &UIUnitDetailOptionUp::Refresh});
    // The event is raised for every option, so the number is checked here and the hero in Refresh.
    // Both must match before the row is drawn again.
    _subscriptions.Add(UnitHero::onUpgradeOption, {this, [this](const UserManager::Hero& hero, int optionNo) {
                                                       if (optionNo == m_iOptionNo) Refresh(hero);
                                                   }});
}

// The events are shared by all heroes, so another hero's change must not overwrite this row. The
// hero is dereferenced at once and must not be null.
void UIUnitDetailOptionUp::Refresh(std::shared_ptr<UnitHero> hero) {
    if (hero->characterID() == m_iCharacterID) InitUnit(hero, m_iOptionNo);
}

void UIUnitDetailOptionUp::ShowOption(const OptionUpgradeData& data, CharacterElement element, int level) {
    // With a maximum of 10, level 9 shows the value of level 10 after ">>> ". At level 10 the next
    // value is hidden and the maximum marker appears, but GetValue is still asked for level 11.
    const bool canRise = level < data.maxLevel();
    if (m_txtOptionLevel) m_txtOptionLevel->SetText(std::to_string(level));
    OptionText::ShowName(m_txtOptionName, data.optionType());
    OptionText::ShowValue(m_txtOptionValue, data.optionType(), data.GetValue(level));
    OptionText::ShowValue(m_txtOptionValueNext, data.optionType(), data.GetValue(level + 1), ">>> ");
    ComponentExtensions::SafeSetActive(m_txtOptionValueNext, canRise);
    if (m_uiPrice) m_uiPrice->SetAmount(ElementExtensions::GetCurrency(element), data.GetPrice(level));
    GameObjectExtensions::SafeSetActive(m_objMaxLevel, !canRise);
}

void UIUnitDetailOptionUp::ShowLock(const OptionUpgradeData& data, int grade) {
    // An option that opens at grade 3 is locked at grade 2 and open from grade 3 on. The label
    // then reads "3성", three stars, and is filled in even when the lock is hidden.
    GameObjectExtensions::SafeSetActive(m_objOpenEvolve, grade < data.openEvolve());
    TextEx::SetLocalizedText(m_txtOpenEvolve, Format("{0}성", data.openEvolve()));
}

} // namespace halvek
