#include "ui/reveal/ui_get_hero.h"

#include "engine/core/format.h"
#include "engine/time/time.h"
#include "engine/widgets/label.h"
#include "foundation/util/game_object_extensions.h"
#include "framework/sound/sound_manager.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/explore/explore_manager.h"
#include "ui/common/ui_character_spine.h"
#include "ui/common/ui_spine_model.h"

namespace halvek {
namespace {

constexpr float kHeroInfoSeconds = 10.0f;
constexpr float kSoldierInfoSeconds = 5.0f;

} // namespace

void UIGetHero::Describe(Fields<UIGetHero>& fields) {
    fields.Base<UIRevealBase>();
    HALVEK_FIELDS(fields, m_spineMachine, m_txtAttack, m_txtHitPoint, m_fMachineActDelay, m_fWhiteOutDuration,
                  m_objSkip, m_objWhite, m_objAppear, m_objAppearInfo, m_audioMachine, m_audioResult);
    HALVEK_ACTIONS(fields, OnClickSkip);
}

void UIGetHero::SetCharacter(const std::shared_ptr<ICharacter>& argCharData) {
    if (!argCharData) return;
    UIRevealBase::SetCharacter(argCharData);
    if (m_txtAttack) m_txtAttack->SetText(FormatValue(argCharData->GetAttack(1), "0.##"));
    if (m_txtHitPoint) m_txtHitPoint->SetText(FormatValue(argCharData->GetHP(1), "0.##"));
}

void UIGetHero::OnStart() {
    const auto onRecruit = [this](const auto&, const auto&) { OnRecruitUnit(); };
    _subscriptions.Add(UserManager::onUnitMergedHero, {this, &UIGetHero::OnUnitHeroMerged});
    _subscriptions.Add(UserManager::onUnitNormalCreated, {this, &UIGetHero::OnUnitNormalCreated});
    _subscriptions.Add(ExploreManager::onRecruitUnit, {this, onRecruit});
    _subscriptions.Add(ExploreManager::onRecruitUnitNow, {this, onRecruit});
    CloseSilently();
}

void UIGetHero::OnUnitHeroMerged(std::shared_ptr<UnitHero> argUnit, int, int) {
    if (!argUnit) return;
    Open();
    SetCharacter(argUnit->halvekCharData());
    Play(CoRevealHero());
}

void UIGetHero::OnUnitNormalCreated(std::shared_ptr<UnitNormal> argUnit) {
    if (!argUnit) return;
    Open();
    SetCharacter(argUnit->halvekCharData());
    Play(CoRevealSoldier());
}

Routine UIGetHero::CoRevealHero() {
    ClearStage(true);
    if (m_spineMachine) m_spineMachine->PlayAnimation("Idle", false);
    SoundManager::ReqPlayEffect(m_audioMachine);
    co_yield WaitRealSeconds(m_fMachineActDelay);

    if (m_spineMachine) m_spineMachine->PlayAnimation("Activate1", false);
    GameObjectExtensions::SafeSetActive(m_objStart, true);
    co_yield CoAppear(Time::unscaledTime() + m_fMachineActDuration);
}

Routine UIGetHero::CoAppear(double showTime) {
    co_yield CoLoadCharacter();
    co_yield CoWaitUntil(showTime - m_fWhiteOutDuration);
    GameObjectExtensions::SafeSetActive(m_objWhite, Time::unscaledTime() < showTime);
    co_yield CoWaitUntil(showTime);

    ClearStage(false);
    GameObjectExtensions::SafeSetActive(m_objAppear, true);
    GameObjectExtensions::SafeSetActive(m_objAppearInfo, true);
    Celebrate();
    co_yield CoWaitUntil(Time::unscaledTime() + m_fAppearDuration);

    GameObjectExtensions::SafeSetActive(m_objAppear, false);
    GameObjectExtensions::SafeSetActive(m_objInfo, true);
    co_yield CoWaitUntil(Time::unscaledTime() + kHeroInfoSeconds);
    Close();
}

Routine UIGetHero::CoRevealSoldier() {
    ClearStage(false);
    GameObjectExtensions::SafeSetActive(m_objInfo, true);
    co_yield CoLoadCharacter();

    Celebrate();
    co_yield WaitRealSeconds(kSoldierInfoSeconds);
    Close();
}

void UIGetHero::ClearStage(bool withMachine) {
    GameObjectExtensions::SetActiveAll(
        std::array{m_objStart, m_objWhite, m_objAppear, m_objAppearInfo, m_objInfo}, false);
    GameObjectExtensions::SafeSetActive(m_objSkip, withMachine);
    ComponentExtensions::SafeSetActive(m_spineMachine, withMachine);
    ShowCharacter(false);
}

void UIGetHero::Celebrate() {
    ShowCharacter(true);
    if (m_spineCharacter) m_spineCharacter->PlayAnimation(CHARACTER_SPINE_ANI::VICTORY);
    SoundManager::ReqPlayEffect(m_audioResult);
}

} // namespace halvek
