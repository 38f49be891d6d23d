/*
 * Displays one exploration result and sends its recruit clicks to ExploreManager by index.
 * InitResult fills the entry and remembers that index; later change events are matched against it
 * and run InitResult again. The character's look is rebuilt only when its id changes.
 */
#include "ui/explore/ui_explore_unit.h"

#include "engine/core/format.h"
#include "framework/localization/text_ex.h"
#include "game/data/settings/sprite_settings.h"
#include "game/data/types/game_constants.h"
#include "game/data/units/unit.h"
#include "game/meta/explore/explore_manager.h"
#include "ui/common/optional_widgets.h"
#include "ui/common/ui_character_spine.h"

namespace halvek {

void UIExploreUnit::Describe(Fields<UIExploreUnit>& fields) {
    fields.Base<UIBaseIndicator>();
    HALVEK_FIELDS(fields, m_spineChar, m_fCharScale, m_txtCharName, m_txtRankName, m_imgElement, m_objRanks,
                  m_txtRecruitCount, m_uiRecruitNowPrice, m_objSuccess, m_objFailed);
    HALVEK_ACTIONS(fields, OnClickRecruit, OnClickRecruitNow);
}

void UIExploreUnit::InitResult(const ExploreResult& result) {
    m_iIndex = result.index();
    SetCharacter(result.characterID());
    Show::Text(m_txtRecruitCount, Format("{0}/{1}", result.remainCount(), ExploreResult::RECRUIT_COUNT));

    // Three states follow from two values. A recruited result shows success even with 0 attempts
    // left, an unrecruited one with 0 shows failure, and one with attempts left shows neither and
    // lights the badge.
    const bool hasAttempt = result.remainCount() > 0;
    GameObjectExtensions::SetActiveAll(m_objSuccess, result.isRecruited());
    GameObjectExtensions::SetActiveAll(m_objFailed, !result.isRecruited() && !hasAttempt);
    // The badge gets 1 however many attempts remain, as the label already carries their number.
    UpdateCount(!result.isRecruited() && hasAttempt ? 1 : 0);
}

void UIExploreUnit::OnClickRecruit() {
    ExploreManager::ReqRecruit(m_iIndex);
}

void UIExploreUnit::OnClickRecruitNow() {
    ExploreManager::ReqRecruitNow(m_iIndex);
}

void UIExploreUnit::OnCreate() {
    ExploreResult::onChanged.Add({this, &UIExploreUnit::OnChanged});
}

void UIExploreUnit::OnDestroy() {
    ExploreResult::onChanged.Delete({this, &UIExploreUnit::OnChanged});
}

// The event is shared by all results, so every entry hears each change and must pick out its own.
// The index starts at -1, which keeps an unfilled entry from matching a result numbered from 0.
void UIExploreUnit::OnChanged(std::shared_ptr<ExploreResult> result) {
    if (result->index() == m_iIndex) InitResult(*result);
}

void UIExploreUnit::SetCharacter(int characterId) {
    // Stores the new id and compares the old one in a single step. A change in attempts alone
    // stops here and leaves the running spine untouched.
    if (std::exchange(m_iCharacterID, characterId) == characterId) return;
    if (m_spineChar) {
        m_spineChar->Clear();
        m_spineChar->SetEnabled(false);
        m_spineChar->SetEnabled(true);
        m_spineChar->Init(characterId, m_fCharScale);
    }

    const auto character = Unit::GetCharacterData(characterId);
    // Without data for the id, the texts, element, price and rank keep what they showed before.
    if (!character) return;
    TextEx::SetLocalizedText(m_txtCharName, character->charName());
    TextEx::SetLocalizedText(m_txtRankName, Constants::Text::GetRankName(character->rank()));
    Show::Picture(m_imgElement, SpriteSettings::GetIcon(character->element()));
    Show::Amount(m_uiRecruitNowPrice, {CURRENCY::GEM, character->scoutPrice()});
    GameObjectExtensions::SetActiveIndex(m_objRanks, Unit::GetRankType(character->rank()));
}

} // namespace halvek
