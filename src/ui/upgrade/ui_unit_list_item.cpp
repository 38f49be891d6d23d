/*
 * Fills a list row for a character and keeps it current. Initialize binds the row to an ID, then
 * draws either the player's unit or, for a character not owned, the table row at level 1 under a
 * lock. After that the row holds no unit: each event handler looks the character up again by ID
 * through the virtual userUnit and charData, which subclasses narrow to their own kind. Team
 * editing runs beside this, with m_teamEditing set only while a team is being edited.
 */
#include "ui/upgrade/ui_unit_list_item.h"

#include "engine/widgets/image.h"
#include "foundation/util/game_object_extensions.h"
#include "framework/localization/text_ex.h"
#include "game/data/profile/user_manager.h"
#include "game/data/settings/sprite_settings.h"
#include "game/meta/mission/mission_manager.h"
#include "ui/common/ui_price_tint.h"
#include "ui/common/ui_sprite_loader.h"
#include "ui/room/ui_team.h"

namespace halvek {

using GameObjectExtensions::SafeSetActive;

void UIUnitListItem::Describe(Fields<UIUnitListItem>& fields) {
    fields.Base<UIRepeatingUpgrade>();
    HALVEK_FIELDS(fields, m_uiIcon, m_imgElement, m_txtName, m_txtLevel, m_txtLvUpPrice, m_objLvLimit,
                  m_objLvMax, m_uiAttack, m_uiHitPoint, m_objLock, m_objEditing, m_objAddButton,
                  m_objDelButton, m_objCollectionIndicator);
    HALVEK_ACTIONS(fields, OnClickUnit, OnClickAddMember, OnClickDelMember, SetLock, SetEditing);
}

void UIUnitListItem::Initialize(const std::shared_ptr<Unit>& argUnit) {
    if (!argUnit) return;
    // The ID has to be bound first, because the subclasses' lookups go by it.
    Bind(argUnit->characterID());
    SetUnit(*argUnit);
}

void UIUnitListItem::Initialize(const std::shared_ptr<ICharacter>& argCharacter) {
    if (!argCharacter) return;
    // An owned character goes to the other overload, so the code below deals only with locked
    // rows.
    if (const auto owned = UserManager::GetUserUnit(argCharacter->Id())) return Initialize(owned);

    Bind(argCharacter->Id());
    SetCharacter(*argCharacter);
    ShowLevel(*argCharacter, 1);
    UpdateStat();
    SetLock(true);
}

void UIUnitListItem::SetLock(bool bLock) {
    SafeSetActive(m_objLock, bLock);
}

void UIUnitListItem::SetEditing(bool argEditing) {
    SafeSetActive(m_objEditing, argEditing);
}

void UIUnitListItem::OnClickAddMember() {
    // Outside team editing the click does nothing. Which figure is added is up to unitInstance,
    // which returns null in this class.
    if (m_teamEditing) UserManager::AddTeamMemberToEmptySlot(m_teamEditing, unitInstance());
}

void UIUnitListItem::OnClickDelMember() {
    if (m_teamEditing) UserManager::DelTeamMember(m_teamEditing, unitInstance());
}

std::shared_ptr<IUnit> UIUnitListItem::userUnit() const {
    return UserManager::GetUserUnit(m_iCharacterID);
}

std::shared_ptr<ICharacter> UIUnitListItem::charData() const {
    return Unit::GetCharacterData(m_iCharacterID);
}

void UIUnitListItem::SetUnit(const IUnit& argUnit) {
    if (const auto row = argUnit.halvekCharData()) {
        SetCharacter(*row);
        ShowLevel(*row, argUnit.level());
    }
    // Stats and lock are updated even when the unit has no table row.
    SetStat(argUnit);
    SetLock(false);
}

void UIUnitListItem::SetCharacter(const ICharacter& argCharData) {
    if (m_uiIcon) m_uiIcon->LoadCharacterIcon(argCharData.Id());
    if (m_imgElement) m_imgElement->SetSprite(SpriteSettings::GetIcon(argCharData.element()));
    TextEx::SetLocalizedText(m_txtName, argCharData.charName());
}

void UIUnitListItem::SetStat(const IUnit& argUnit) {
    // The next value is worked out for level + 1 even at the maximum; ShowLevel decides whether it
    // is visible.
    m_uiAttack.SetValue(argUnit.attackPower(), argUnit.GetAttackPower(argUnit.level() + 1));
    m_uiHitPoint.SetValue(argUnit.hitPoint(), argUnit.GetHitPoint(argUnit.level() + 1));
}

void UIUnitListItem::UpdateEditing() {
    if (!m_teamEditing) return;
    const bool owned = UserManager::HasUnit(userUnit());
    const bool member = m_teamEditing->IsMember(m_iCharacterID);
    // A character that is not owned gets neither button. An owned one gets exactly one of them,
    // depending on whether it is in the team.
    ShowTeamButtons(owned && !member, owned && member);
}

void UIUnitListItem::OnStart() {
    _subscriptions.Add(Unit::onLevelUp, {this, &UIUnitListItem::OnLevelUp});
    _subscriptions.Observe(UserManager::playerLevel(), {this, [this](const ObEncInt&) { UpdateLevel(); }},
                           false);
    _subscriptions.Add(UserManager::onUnitHeroOpened, {this, &UIUnitListItem::OnUnitHeroOpened});
    _subscriptions.Add(UnitHero::onEvolve, {this, &UIUnitListItem::OnUnitEvolve});
    _subscriptions.Add(UnitHero::onUpgradeOption, {this, &UIUnitListItem::OnUnitUpgradeOption});
    _subscriptions.Add(OptionList::onOption, {this, &UIUnitListItem::OnOption});
    _subscriptions.Add(UnitCollectionSave::onChanged,
                       {this, [this](const auto&) { UpdateCollectionMarker(); }});
    _subscriptions.Add(Team::onChanged, {this, &UIUnitListItem::OnTeamChanged});
    _subscriptions.Add(UITeam::onEditingMode, {this, &UIUnitListItem::OnEditingTeam});
    // Editing may have begun before this row started, and the event for that has already passed,
    // so the current team is fetched once here.
    OnEditingTeam(UITeam::editingTeam());
}

void UIUnitListItem::ShowTeamButtons(bool add, bool remove) {
    SafeSetActive(m_objAddButton, add);
    SafeSetActive(m_objDelButton, remove);
}

bool UIUnitListItem::RequestLevel() {
    // Asks for one level. The row is redrawn when Unit::onLevelUp arrives, not here.
    return UserManager::ReqUnitLevelUp(m_iCharacterID, 1);
}

void UIUnitListItem::Bind(int characterId) {
    // Both updates below read the new ID, so a reused row would show the previous character's
    // markers if this came later.
    m_iCharacterID = characterId;
    UpdateEditing();
    UpdateCollectionMarker();
}

void UIUnitListItem::ShowLevel(const ICharacter& row, int level) {
    // With a maximum of 50, level 49 reads "49/50" and shows the next stats. Level 50 reads
    // "50/50", hides them and shows the maximum marker.
    const bool canRise = level < row.maxLevel();
    if (m_txtLevel) m_txtLevel->SetText(Format("{0}/{1}", level, row.maxLevel()));
    if (m_txtLvUpPrice) {
        const std::int64_t price = row.GetLevelUpGold(level);
        m_txtLvUpPrice->SetText(std::to_string(price));
        // The tint component is optional. It gets the same price as the label so that the two
        // agree.
        if (const auto tint = m_txtLvUpPrice->GetComponent<UIPriceTint>())
            tint->SetPrice({CURRENCY::GOLD, price});
    }
    SafeSetActive(m_objLvMax, !canRise);
    SafeSetActive(m_objLvLimit, false);
    m_uiAttack.ShowNext(canRise);
    m_uiHitPoint.ShowNext(canRise);
}

void UIUnitListItem::UpdateLevel() {
    const auto unit = userUnit();
    const auto row = charData();
    // A character that is not owned has no unit, so its row stays at level 1.
    if (unit && row) ShowLevel(*row, unit->level());
}

void UIUnitListItem::UpdateStat() {
    if (const auto unit = userUnit()) return SetStat(*unit);
    if (const auto row = charData()) {
        // Without a unit the table gives the stats of level 1, with level 2 as the next.
        m_uiAttack.SetValue(row->GetUnitAttack(1), row->GetUnitAttack(2));
        m_uiHitPoint.SetValue(row->GetUnitHP(1), row->GetUnitHP(2));
    }
}

void UIUnitListItem::UpdateCollectionMarker() {
    const auto isWaiting = [this](UnitCollectionSave::TYPE type) {
        const auto record = MissionManager::GetUnitCollectionSave(m_iCharacterID, type);
        // A missing record counts as not complete. One complete record of either type is enough to
        // show the marker.
        return record && record->isComplete();
    };
    SafeSetActive(m_objCollectionIndicator, isWaiting(UnitCollectionSave::TYPE::LEVEL_UP) ||
                                                isWaiting(UnitCollectionSave::TYPE::EVOLVE));
}

void UIUnitListItem::OnLevelUp(std::shared_ptr<Unit> unit) {
    // The event comes for every unit that gains a level, so rows of other characters stop here.
    if (!IsMine(*unit)) return;
    UpdateLevel();
    UpdateStat();
}

void UIUnitListItem::OnEditingTeam(std::shared_ptr<Team> argTeam) {
    // Stored first, because UpdateEditing reads it. A null team means that editing is over, and
    // UpdateEditing then returns at once.
    m_teamEditing = std::move(argTeam);
    SetEditing(m_teamEditing != nullptr);
    UpdateEditing();
}

} // namespace halvek
