#include "ui/reveal/ui_recruit_hero.h"

#include "engine/time/time.h"
#include "foundation/util/game_object_extensions.h"
#include "framework/sound/sound_manager.h"
#include "game/data/units/unit.h"
#include "game/meta/explore/explore_manager.h"
#include "ui/common/ui_character_spine.h"
#include "ui/common/ui_currency.h"

namespace halvek {

void UIRecruitHero::Describe(Fields<UIRecruitHero>& fields) {
    fields.Base<UIRevealBase>();
    HALVEK_FIELDS(fields, m_objSuccess, m_objFailed, m_objRecruitNow, m_uiRecruitPrice, m_audioSuccess,
                  m_audioFail);
    HALVEK_ACTIONS(fields, OnClickRecruit, OnClickRecruitNow);
}

void UIRecruitHero::SetCharacter(const std::shared_ptr<ICharacter>& argCharData) {
    UIRevealBase::SetCharacter(argCharData);
    if (argCharData && m_uiRecruitPrice)
        m_uiRecruitPrice->SetAmount(CURRENCY::GEM, argCharData->scoutPrice());
}

void UIRecruitHero::OnClickRecruit() {
    ExploreManager::ReqRecruit(m_iExploreIndex);
}

void UIRecruitHero::OnClickRecruitNow() {
    ExploreManager::ReqRecruitNow(m_iExploreIndex);
}

void UIRecruitHero::OnStart() {
    _subscriptions.Add(ExploreManager::onRecruitUnit, {this, &UIRecruitHero::OnRecruitUnit});
    _subscriptions.Add(ExploreManager::onRecruitUnitNow, {this, &UIRecruitHero::OnRecruitUnitNow});
    CloseSilently();
}

void UIRecruitHero::OnRecruitUnit(std::shared_ptr<ExploreResult> argResult,
                                  std::shared_ptr<IUnitInstance> argUnitInstance) {
    if (argResult) Present(*argResult, argUnitInstance != nullptr, m_fMachineActDuration);
}

void UIRecruitHero::OnRecruitUnitNow(std::shared_ptr<ExploreResult> argResult,
                                     std::shared_ptr<IUnitInstance> argUnitInstance) {
    if (argResult && argUnitInstance) Present(*argResult, true, 0.0f);
}

void UIRecruitHero::Present(const ExploreResult& result, bool joined, float buildUpSeconds) {
    m_iExploreIndex = result.index();
    Open();
    SetCharacter(Unit::GetCharacterData(result.characterID()));
    Play(CoOutcome(joined, buildUpSeconds));
}

Routine UIRecruitHero::CoBuildUp(float seconds) {
    const double end = Time::unscaledTime() + seconds;
    GameObjectExtensions::SetActiveAll(std::array{m_objSuccess, m_objFailed, m_objInfo, m_objRecruitNow},
                                       false);
    GameObjectExtensions::SafeSetActive(m_objStart, true);

    co_yield CoLoadCharacter();
    if (m_spineCharacter) m_spineCharacter->PlayAnimation(CHARACTER_SPINE_ANI::IDLE2);
    co_yield CoWaitUntil(end);
    GameObjectExtensions::SafeSetActive(m_objStart, false);
}

Routine UIRecruitHero::CoOutcome(bool joined, float buildUpSeconds) {
    co_yield CoBuildUp(buildUpSeconds);

    GameObjectExtensions::SafeSetActive(joined ? m_objSuccess : m_objFailed, true);
    SoundManager::ReqPlayEffect(joined ? m_audioSuccess : m_audioFail);
    if (m_spineCharacter) {
        m_spineCharacter->PlayAnimation(joined ? CHARACTER_SPINE_ANI::VICTORY : CHARACTER_SPINE_ANI::DEFEAT);
    }
    co_yield WaitRealSeconds(m_fAppearDuration);

    GameObjectExtensions::SafeSetActive(m_objInfo, true);
    GameObjectExtensions::SafeSetActive(m_objRecruitNow, !joined);
}

} // namespace halvek
