#include "ui/reveal/ui_reveal_base.h"

#include "engine/time/time.h"
#include "engine/widgets/label.h"
#include "framework/localization/text_ex.h"
#include "game/data/tables/character_interfaces.h"
#include "ui/common/ui_character_spine.h"
#include "ui/upgrade/ui_char_rank_obj_selector.h"

namespace halvek {

void UIRevealBase::Describe(Fields<UIRevealBase>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_spineCharacter, m_fCharScale, m_txtName, m_uiEffectRanks, m_uiInfoRanks,
                  m_objStart, m_objInfo, m_fMachineActDuration, m_fAppearDuration);
}

void UIRevealBase::SetCharacter(const std::shared_ptr<ICharacter>& argCharData) {
    if (!argCharData) return;
    m_iCharacterID = argCharData->Id();
    TextEx::SetLocalizedText(m_txtName, argCharData->charName());
    if (m_uiEffectRanks) m_uiEffectRanks->SetRank(argCharData->rank());
    if (m_uiInfoRanks) m_uiInfoRanks->SetRank(argCharData->rank());
}

void UIRevealBase::Close() {
    m_coAction.Stop();
    UIPopupBase::Close();
}

void UIRevealBase::CloseSilently() {
    m_coAction.Stop();
    UIPopupBase::CloseSilently();
}

Routine UIRevealBase::CoWaitUntil(double unscaledTime) {
    while (Time::unscaledTime() < unscaledTime) co_yield NextFrame;
}

void UIRevealBase::OnDestroy() {
    UIPopupBase::OnDestroy();
    _subscriptions.Clear();
}

void UIRevealBase::Play(Routine sequence) {
    m_coAction.Stop();
    m_coAction = StartRoutine(std::move(sequence));
}

Routine UIRevealBase::CoLoadCharacter() {
    if (!m_spineCharacter) co_return;
    m_spineCharacter->Clear();
    m_spineCharacter->Init(m_iCharacterID, m_fCharScale);
    while (!m_spineCharacter->isLoadComplete()) co_yield NextFrame;
}

void UIRevealBase::ShowCharacter(bool shown) {
    if (m_spineCharacter) m_spineCharacter->SetEnabled(shown);
}

} // namespace halvek
