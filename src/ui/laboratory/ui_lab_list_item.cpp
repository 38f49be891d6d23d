/*
 * Fills one row of the research list. Initialize sets the research and then its level, and
 * ApplyLevel redraws whatever depends on the level. It also runs when the row is enabled, when the
 * language changes and when a level-up event names this research. The values come from the option
 * that the research raises, not from the row itself.
 */
#include "ui/laboratory/ui_lab_list_item.h"

#include "engine/core/format.h"
#include "foundation/util/number_extensions.h"
#include "framework/localization/text_ex.h"
#include "game/data/profile/user_manager.h"
#include "ui/common/optional_widgets.h"
#include "ui/laboratory/ui_lab_indicator.h"

namespace halvek {
namespace {

/// A format that takes the name of the option's unit.
std::string ResearchValueFormat(const HalvekLab& research, const OptionList& option, float value) {
    // A research with a negative step shortens a time, so its value is written as a duration.
    if (research.addValue() < 0.0f)
        return FloatExtensions::RemainSecondsToText(value, TimeFormat::GetFullFormatMilli());
    // The percent format already prints the sign: 0.125 becomes 12.5%. There is no {0} here, or
    // the unit would appear twice.
    if (option.suffix() == "%") return FormatValue(value, "0.##%");
    return FormatValue(value, "0.##") + "{0}";
}

} // namespace

void UILabListItem::Describe(Fields<UILabListItem>& fields) {
    HALVEK_FIELDS(fields, m_imgIcon, m_txtName, m_txtLevel, m_objMaxLevel, m_txtValue, m_txtValueNext,
                  m_uiPrice, m_objTabBG, m_uiIndicator);
    HALVEK_ACTIONS(fields, OnClickLevelUp);
}

void UILabListItem::Initialize(const std::shared_ptr<HalvekLab>& research, int level) {
    // SetLab has to come first, because SetLevel draws with the id and the maximum level it
    // stores.
    SetLab(research);
    SetLevel(level);
    if (m_uiIndicator) m_uiIndicator->SetLabItem(research);
}

void UILabListItem::SetLab(const std::shared_ptr<HalvekLab>& research) {
    // Null or the research already shown leaves the row as it is.
    if (!research || research->Key == m_iLabID) return;
    m_iLabID = research->Key;
    m_iMaxLevel = research->maxLevel();
    Show::Picture(m_imgIcon, Asset<Sprite>(research->iconPath()));
    TextEx::SetLocalizedText(m_txtName, research->researchName());
    Show::If(m_objTabBG, research->laboratoryTab() > 1);
}

void UILabListItem::SetLevel(int level) {
    m_iCurLevel = level;
    ApplyLevel();
}

void UILabListItem::ApplyLevel() {
    const bool isMaxLevel = m_iCurLevel >= m_iMaxLevel;
    Show::Text(m_txtLevel, Format("{0}/{1}", m_iCurLevel, m_iMaxLevel));
    Show::If(m_objMaxLevel, isMaxLevel);
    Show::If(m_txtValueNext, !isMaxLevel);
    // ShowValues can return before it writes either text, and the old values would then stay.
    TextEx::ClearText(m_txtValue);
    TextEx::ClearText(m_txtValueNext);

    const auto research = HalvekLab::GetData(m_iLabID);
    // Enabling the row can lead here before Initialize, while m_iLabID is still 0. An id without a
    // research shows a price of 0.
    if (!research) return Show::Amount(m_uiPrice, {CURRENCY::R_POINT, 0});
    // The price goes by the level already reached: at level 3, GetPrice(3) is the cost of level 4.
    Show::Amount(m_uiPrice, {research->priceType(), research->GetPrice(m_iCurLevel)});
    ShowValues(*research);
}

void UILabListItem::ShowValues(const HalvekLab& research) const {
    const auto option = OptionList::GetData(research.researchOption());
    if (!option) return;

    // This is the option's total, which other sources raise too, and not just this research's
    // share.
    const float value = OptionList::GetFinalValue(research.researchOption(), 0.0f);
    const bool isInEffect = UserManager::GetLabOptionLevel(research.researchOption()) >= option->labLevel();
    TextEx::SetLocalizedTextFormat(m_txtValue, option->suffix(),
                                   isInEffect ? ResearchValueFormat(research, *option, value) : "없음");
    if (m_iCurLevel >= m_iMaxLevel) return;
    // The next value is the total plus one step: 0.1 with a step of 0.02 reads 12%.
    TextEx::SetLocalizedTextFormat(m_txtValueNext, option->suffix(),
                                   ResearchValueFormat(research, *option, value + research.addValue()));
}

void UILabListItem::OnClickLevelUp() {
    // The level is not touched here; the row changes when onLabLevelUp reports the new one.
    UserManager::ReqLabLevelUp(m_iLabID);
}

void UILabListItem::OnLabLevelUp(int labId, int level) {
    if (labId == m_iLabID) SetLevel(level);
}

void UILabListItem::OnStart() {
    UserLab::onLabLevelUp.Add({this, &UILabListItem::OnLabLevelUp});
    StringLocalizer::onLanguage.Add({this, &UILabListItem::OnLanguage});
}

void UILabListItem::OnDestroy() {
    UserLab::onLabLevelUp.Delete({this, &UILabListItem::OnLabLevelUp});
    StringLocalizer::onLanguage.Delete({this, &UILabListItem::OnLanguage});
}

} // namespace halvek
