/*
 * Shows one soldier or hero in a popup, whether owned or known only from its table row. The static
 * openers choose the source and OpenWith passes it to the matching Initialize. A table row sets up
 * the whole popup at level 1; for an owned unit its real values are then laid over that. Later,
 * events about levels, options, evolution, copies and soul redraw the parts they affect. Handlers
 * that receive a unit compare its id with m_iCharacterID, so that id has to be set before they can
 * have an effect.
 */
#include "ui/upgrade/ui_unit_detail_info.h"

#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/util/game_object_extensions.h"
#include "foundation/util/number_extensions.h"
#include "framework/localization/text_ex.h"
#include "game/data/profile/user_manager.h"
#include "game/data/settings/sprite_settings.h"
#include "game/data/tables/halvek_evolve_price.h"
#include "game/data/types/game_constants.h"
#include "ui/common/ui_character_spine.h"
#include "ui/common/ui_price_tint.h"
#include "ui/common/ui_sprite_loader.h"
#include "ui/common/ui_user_balance.h"
#include "ui/mission/ui_unit_collection_item.h"
#include "ui/upgrade/option_text.h"
#include "ui/upgrade/ui_evolve_stars.h"
#include "ui/upgrade/ui_hero_up_indicator.h"
#include "ui/upgrade/ui_unit_detail_option_up.h"
#include "ui/upgrade/ui_unit_list_item.h"

namespace halvek {

void UIUnitDetailInfo::Describe(Fields<UIUnitDetailInfo>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_spineChar, m_objRanks, m_txtRankName, m_objEvolve, m_objUpgrade, m_imgElement,
                  m_fCharScale, m_txtLevel, m_szLevelFormat, m_txtAttack, m_txtHP, m_txtCritRate,
                  m_txtCritDmg, m_uiLevelUp, m_uiOption, m_uiElementCoin, m_uiEvolveIndicator, m_scrollRect,
                  m_uiLevelUpReward, m_uiEvolveReward, m_uiEvolveStar, m_uiEvolveIcon, m_txtEvolveOptionName,
                  m_txtEvolveOptionValue, m_txtEvolveOptionValueNext, m_objMaxEvolve, m_objEvolvable,
                  m_txtEvolveUnitPrice, m_txtEvolveSoulPrice, m_txtEvolveGoldPrice);
    HALVEK_ACTIONS(fields, OnClickEvolve, ResetScrollPosition);
}

// The type of the argument picks the Initialize overload; with nothing to show, no popup is
// requested at all.
template <class Shown>
void UIUnitDetailInfo::OpenWith(int characterId, const std::shared_ptr<Shown>& shown) {
    if (!shown) return;
    if (const Ref<UIUnitDetailInfo> popup = RequestOpen(characterId)) popup->Initialize(shown);
}

void UIUnitDetailInfo::OpenNormalDetail(int argCharID) {
    if (const auto soldier = UserManager::GetUnit(argCharID)) return OpenWith(argCharID, soldier);
    OpenWith(argCharID, HalvekCharNormal::GetData(argCharID));
}

void UIUnitDetailInfo::OpenHeroDetail(int argCharID) {
    if (const Hero hero = UserManager::GetHero(argCharID)) return OpenWith(argCharID, hero);
    OpenWith(argCharID, HalvekCharHero::GetData(argCharID));
}

// Unlike the two above, this does not fall back to the tables: if neither lookup finds a unit,
// nothing opens.
void UIUnitDetailInfo::OpenUserUnit(int argCharID) {
    if (const Hero hero = UserManager::GetHero(argCharID)) return OpenWith(argCharID, hero);
    OpenWith(argCharID, UserManager::GetUnit(argCharID));
}

void UIUnitDetailInfo::Initialize(const std::shared_ptr<UnitNormal>& argUnit) {
    if (!argUnit) return;
    // Sets the character id and draws level 1, which RefreshStats then replaces with the level of
    // the player's soldier.
    Initialize(HalvekCharNormal::GetData(argUnit->characterID()));
    RefreshStats();
}

void UIUnitDetailInfo::Initialize(const Unit::SoldierRow& argChar) {
    if (!argChar) return;
    SetCharacter(*argChar);
    ShowSoldierStats(*argChar, 1);
    if (m_uiLevelUp) m_uiLevelUp->Initialize(argChar);
    ShowHeroSections(false);
    ResetScrollPosition();
}

void UIUnitDetailInfo::Initialize(const std::shared_ptr<UnitHero>& argUnit) {
    if (!argUnit) return;
    // The row sets the character id, without which OnHeroChanged would take the hero for another
    // and skip it. It also fills the option rows as for a hero not owned, so they are bound to the
    // real one afterwards.
    Initialize(argUnit->heroData());
    OnHeroChanged(argUnit);
    for (int i = 0; i < std::ssize(m_uiOption); ++i) {
        // Option numbers start at 1: the first entry shows option 1.
        if (m_uiOption[i]) m_uiOption[i]->InitUnit(argUnit, i + 1);
    }
}

void UIUnitDetailInfo::Initialize(const Unit::HeroRow& argChar) {
    if (!argChar) return;
    SetCharacter(*argChar);
    // A hero seen only as a row counts as level 1 and grade 1, without options or copies.
    ShowHeroStats(argChar, 1, 1, {});
    SetEvolve(*argChar, 1, 0);
    for (int i = 0; i < std::ssize(m_uiOption); ++i) {
        if (m_uiOption[i]) m_uiOption[i]->InitCharacter(argChar, i + 1, 0, 1);
    }
    if (m_uiLevelUp) m_uiLevelUp->Initialize(argChar);
    if (m_uiEvolveIndicator) m_uiEvolveIndicator->SetCharacter(argChar->Id(), 0);
    ShowHeroSections(true);
    ResetScrollPosition();
}

void UIUnitDetailInfo::ResetScrollPosition() {
    if (!m_scrollRect) return;
    if (m_scrollRect->vertical()) m_scrollRect->SetVerticalNormalizedPosition(1.0f);
    if (m_scrollRect->horizontal()) m_scrollRect->SetHorizontalNormalizedPosition(0.0f);
}

void UIUnitDetailInfo::OnClickEvolve() {
    UserManager::ReqUnitEvolve(m_iCharacterID);
}

void UIUnitDetailInfo::Close() {
    UIPopupGlobal::Close();
    onClosed.Call();
}

void UIUnitDetailInfo::CloseSilently() {
    UIPopupGlobal::CloseSilently();
    // Both ways of closing tell listeners, and OnStart uses this one, so onClosed also fires once
    // at start.
    onClosed.Call();
}

void UIUnitDetailInfo::OnStart() {
    _subscriptions.Add(Unit::onLevelUp, {this, &UIUnitDetailInfo::OnUnitChanged});
    _subscriptions.Add(UnitHero::onUpgradeOption,
                       {this, [this](const Hero& hero, int) { OnUnitChanged(hero); }});
    // This event names no character, so the stats are recomputed for whichever one is shown.
    _subscriptions.Add(OptionList::onOption, {this, [this](OPTION, float) { RefreshStats(); }});
    _subscriptions.Add(UnitHero::onEvolve, {this, &UIUnitDetailInfo::OnHeroChanged});
    // Gaining or converting copies changes what evolution still lacks, so these go to
    // OnHeroChanged and not just to the stats.
    _subscriptions.Add(UserManager::onUnitHeroAdded, {this, &UIUnitDetailInfo::OnHeroChanged});
    _subscriptions.Add(UserManager::onUnitHeroConversion, {this, &UIUnitDetailInfo::OnHeroChanged});
    _subscriptions.Add(UserManager::onUnitHeroOpened, {this, &UIUnitDetailInfo::OnHeroOpened});
    _subscriptions.Observe(UserManager::userSoul(), {this, &UIUnitDetailInfo::OnSoul}, true);
    CloseSilently();
}

void UIUnitDetailInfo::OnDestroy() {
    UIPopupGlobal::OnDestroy();
    _subscriptions.Clear();
}

void UIUnitDetailInfo::SetCharacter(const ICharacter& row) {
    // Showing the same character again keeps its figure and pictures; the callers redraw stats and
    // prices themselves.
    if (row.Id() == m_iCharacterID) return;
    m_iCharacterID = row.Id();

    if (m_spineChar) {
        m_spineChar->Clear();
        m_spineChar->Init(m_iCharacterID, m_fCharScale);
    }
    if (m_imgElement) m_imgElement->SetSprite(SpriteSettings::GetIcon(row.element()));
    if (m_uiElementCoin) m_uiElementCoin->SetElement(row.element());
    SetRank(row.rank());
    if (m_uiLevelUpReward) m_uiLevelUpReward->SetCollectionInfo(m_iCharacterID);
    if (m_uiEvolveReward) m_uiEvolveReward->SetCollectionInfo(m_iCharacterID);
    // Raised before the caller draws stats and evolution, and only when the character has changed.
    onSetCharacter.Call(this);
}

void UIUnitDetailInfo::SetRank(int rank) {
    TextEx::SetLocalizedText(m_txtRankName, Constants::Text::GetRankName(rank));
    GameObjectExtensions::SetActiveIndex(m_objRanks, Unit::GetRankType(rank));
}

void UIUnitDetailInfo::ShowHeroSections(bool shown) {
    GameObjectExtensions::SafeSetActive(m_objEvolve, shown);
    GameObjectExtensions::SafeSetActive(m_objUpgrade, shown);
}

void UIUnitDetailInfo::ShowStats(int level, const Stats& stats) {
    TextEx::SetLocalizedTextFormat(m_txtLevel, std::to_string(level), m_szLevelFormat);
    if (m_txtAttack) m_txtAttack->SetText(FormatValue(stats.attack, "0.##"));
    if (m_txtHP) m_txtHP->SetText(FormatValue(stats.hitPoints, "0.##"));
    if (m_txtCritRate) m_txtCritRate->SetText(FormatValue(stats.criticalRate, "0.##%"));
    if (m_txtCritDmg) m_txtCritDmg->SetText(FormatValue(stats.criticalDamage, "0.##%"));
}

void UIUnitDetailInfo::ShowSoldierStats(const HalvekCharNormal& row, int level) {
    // Attack and health depend on the level; the critical values are the row's own at every level.
    ShowStats(level, {row.GetAttack(level), row.GetHP(level), row.CriRate, row.CriDamage});
}

void UIUnitDetailInfo::ShowHeroStats(const Unit::HeroRow& row, int level, int grade,
                                     const HeroOptionLevels& options) {
    ShowStats(level,
              {Unit::GetUnitAttack(row, level, grade, options), Unit::GetUnitHP(row, level, grade, options),
               Unit::GetUnitCritRate(row, level, grade, options),
               Unit::GetUnitCritDMG(row, level, grade, options)});
}

void UIUnitDetailInfo::SetUnit(const UnitHero& hero) {
    ShowHeroStats(hero.heroData(), hero.level(), hero.evolveGrade(), hero.optionLevels());
}

void UIUnitDetailInfo::SetEvolve(const HalvekCharHero& row, int grade, int copies) {
    // If the maximum were 6, grade 5 could still evolve and grade 6 would show the objects for a
    // finished hero.
    const bool canEvolve = grade < HalvekEvolvePrice::MAX_EVOLVE_GRADE();
    GameObjectExtensions::SetActiveAll(m_objEvolvable, canEvolve);
    GameObjectExtensions::SetActiveAll(m_objMaxEvolve, !canEvolve);
    for (const Ref<UIEvolveStars>& stars : m_uiEvolveStar) {
        if (stars) stars->SetEvolveGrade(grade);
    }
    if (m_uiEvolveIcon) m_uiEvolveIcon->LoadCharacterIcon(row.Id());

    OptionText::ShowName(m_txtEvolveOptionName, row.Evolve_StatOption);
    OptionText::ShowValue(m_txtEvolveOptionValue, row.Evolve_StatOption, row.GetEvolveValue(grade));
    OptionText::ShowValue(m_txtEvolveOptionValueNext, row.Evolve_StatOption, row.GetEvolveValue(grade + 1));

    std::int64_t gold = 0;
    // Prices are looked up by the current grade: the number of copies depends on that alone, soul
    // and gold on the rank as well.
    if (const auto price = HalvekEvolvePrice::GetData(grade)) {
        m_iNeedUnit = price->needUnitCount();
        m_lNeedSoul = price->GetAmount(row.rank()).soul();
        gold = price->GetAmount(row.rank()).gold();
    }
    if (m_txtEvolveGoldPrice) {
        m_txtEvolveGoldPrice->SetText(LongExtensions::ToStringWithComma(gold));
        if (const auto tint = m_txtEvolveGoldPrice->GetComponent<UIPriceTint>())
            tint->SetPrice({CURRENCY::GOLD, gold});
    }
    // Stored with the needs above, since a change of soul redraws these texts without passing
    // here.
    m_iUnitAmount = copies;
    ShowEvolveNeeds();
}

void UIUnitDetailInfo::ShowEvolveNeeds() {
    // Owned comes before needed: 3 copies where 5 are needed read "3/5".
    if (m_txtEvolveUnitPrice) m_txtEvolveUnitPrice->SetText(Format("{0}/{1}", m_iUnitAmount, m_iNeedUnit));
    if (m_txtEvolveSoulPrice) m_txtEvolveSoulPrice->SetText(Format("{0}/{1}", m_lUserSoul, m_lNeedSoul));
}

void UIUnitDetailInfo::RefreshStats() {
    // Heroes are looked up first; a character that is neither an owned hero nor an owned soldier
    // keeps the stats drawn from its row.
    if (const Hero hero = UserManager::GetHero(m_iCharacterID)) return SetUnit(*hero);

    const auto soldier = UserManager::GetUnit(m_iCharacterID);
    const auto row = HalvekCharNormal::GetData(m_iCharacterID);
    if (soldier && row) ShowSoldierStats(*row, soldier->level());
}

void UIUnitDetailInfo::OnUnitChanged(std::shared_ptr<Unit> unit) {
    // Redraws only the stats; grade, copies and prices are left as they are.
    if (unit->characterID() == m_iCharacterID) RefreshStats();
}

void UIUnitDetailInfo::OnHeroChanged(Hero hero) {
    if (hero->characterID() != m_iCharacterID || !hero->heroData()) return;
    SetUnit(*hero);
    SetEvolve(*hero->heroData(), hero->evolveGrade(), hero->amount());
}

void UIUnitDetailInfo::OnHeroOpened(Hero hero) {
    // The popup may so far show only the table row, so everything is set up again, now with option
    // rows bound to the owned hero.
    if (hero->characterID() == m_iCharacterID) Initialize(hero);
}

void UIUnitDetailInfo::OnSoul(std::int64_t balance) {
    // Kept for later redraws, as SetEvolve also has the soul text written but does not fetch the
    // balance.
    m_lUserSoul = balance;
    ShowEvolveNeeds();
}

} // namespace halvek
