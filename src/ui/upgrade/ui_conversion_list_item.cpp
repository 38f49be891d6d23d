/*
 * Keeps the shared table of how many copies of each hero are reserved for conversion, and draws
 * the rows that count them. A click changes the table through the static methods, which then raise
 * an event; the rows of that hero answer by recounting. Rows hold no count of their own, so a
 * hero's free row and reserved row stay in step.
 */
#include "ui/upgrade/ui_conversion_list_item.h"

#include "foundation/util/game_object_extensions.h"
#include "game/data/profile/user_manager.h"
#include "ui/common/ui_unit_icon.h"
#include "ui/upgrade/ui_evolve_stars.h"

namespace halvek {

void UIConversionListItem::Describe(Fields<UIConversionListItem>& fields) {
    HALVEK_FIELDS(fields, m_uiIcon, m_objRanks, m_uiStars, m_objRererve, m_objInventory);
    HALVEK_ACTIONS(fields, OnClickAddConversion, OnClickDelConversion);
}

void UIConversionListItem::AddConversionReserve(int argCharID) {
    const auto hero = UserManager::GetHero(argCharID);
    const int reserved = GetConversionReserveCount(argCharID);
    // With 3 copies owned the third reservation passes, since 2 < 3, and a fourth is ignored.
    if (hero && reserved < hero->amount()) SetReserveCount(argCharID, reserved + 1);
}

void UIConversionListItem::DelConversionReserve(int argCharID) {
    const int reserved = GetConversionReserveCount(argCharID);
    // The entry stays in the table at 0 when the last reservation is taken back.
    if (reserved > 0) SetReserveCount(argCharID, reserved - 1);
}

void UIConversionListItem::ClearConversionReserves() {
    s_dicConversionReserves.clear();
    onClearConversionReserves.Call();
}

void UIConversionListItem::SetReserveCount(int characterId, int count) {
    // The table changes before the event goes out, because listeners such as the upgrade screen
    // read the whole table in their handlers.
    s_dicConversionReserves[characterId] = count;
    onConversionReserve.Call(characterId, count);
}

void UIConversionListItem::OnCreate() {
    // Bound for the row's whole life and not just while it is active: a row hidden at 0 must hear
    // the event that gives it something to count again.
    onConversionReserve.Add({this, &UIConversionListItem::OnConversionReserve});
    onClearConversionReserves.Add({this, &UIConversionListItem::OnClearConversionReserves});
}

void UIConversionListItem::OnDestroy() {
    onConversionReserve.Delete({this, &UIConversionListItem::OnConversionReserve});
    onClearConversionReserves.Delete({this, &UIConversionListItem::OnClearConversionReserves});
}

void UIConversionListItem::Initialize(const std::shared_ptr<UnitHero>& hero, bool reserveMode) {
    if (!hero) return;
    m_bReserveMode = reserveMode;
    m_iCharcterID = hero->characterID();

    GameObjectExtensions::SetActiveAll(m_objRererve, reserveMode);
    GameObjectExtensions::SetActiveAll(m_objInventory, !reserveMode);
    GameObjectExtensions::SetActiveIndex(m_objRanks, hero->rankType());
    if (m_uiIcon) m_uiIcon->SetCharacter(hero->halvekCharData());
    if (m_uiStars) m_uiStars->SetEvolveGrade(hero->evolveGrade());
    UpdateAmount(GetConversionReserveCount(m_iCharcterID));
}

void UIConversionListItem::UpdateAmount(int reserved) {
    const auto hero = UserManager::GetHero(m_iCharcterID);
    if (!hero) return;

    // Of 5 copies with 2 reserved, the reserve row shows 2 and the inventory row 3.
    const int shown = m_bReserveMode ? reserved : hero->amount() - reserved;
    if (m_uiIcon) m_uiIcon->SetAmount(shown);
    object().SetActive(shown > 0);
}

void UIConversionListItem::OnConversionReserve(int characterId, int reserved) {
    if (characterId == m_iCharcterID) UpdateAmount(reserved);
}

} // namespace halvek
