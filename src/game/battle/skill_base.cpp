/*
 * Runs an active skill's uses, cool-down and toggle state, and calls hooks of the derived class
 * for the effect. `Init` has to come before use or tagging, since these go through the controller
 * and character it stores. `Use` executes the skill or flips its toggle, and the controller and
 * party members with the same skill id are told. `SetCoolDown` can only lengthen the wait;
 * reductions get round that through `RestartCoolDown`.
 */
#include "game/battle/skill_base.h"

#include "framework/sound/sound_manager.h"
#include "game/battle/game_character.h"
#include "game/battle/game_controller.h"
#include "game/battle/party_controller.h"
#include "game/data/settings/g.h"

namespace halvek {

void SkillBase::Describe(Fields<SkillBase>& fields) {
    HALVEK_FIELDS(fields, Count, UseEffect, AreaEffect, AreaPosition, AreaScale, SkillDamageLabelType,
                  UseSound);
}

void SkillBase::Init(Ref<GameController> controller, Ref<GameCharacter> character,
                     std::vector<float> parameters, bool useToggleAction, float baseCoolDown) {
    Controller = controller;
    Character = character;
    Parameters = std::move(parameters);
    _useToggleAction = useToggleAction;
    _baseCoolDown = baseCoolDown;
    _coolDownTimer.Stop();
    // `Count` is copied here, so it must be set before `Init`; a later change does not reach the
    // uses.
    _initialCount = _remainCount = Count;
    OnInit();
}

void SkillBase::Reinit(bool uiSync) {
    _remainCount = _initialCount;
    // `SetCoolDown` would ignore a zero, as it is never longer than what remains.
    RestartCoolDown(0.0f);
    if (uiSync) Controller->OnSkillActive(Character->Index, true);
}

// A base of 10 with a modifier of 0.3 gives 7; a modifier above 1 gives 0, not a negative time.
float SkillBase::CoolDown() const {
    return std::max(_baseCoolDown * (1.0f - Character->SkillCooldownModifier), 0.0f);
}

float SkillBase::GetAttackPower() const {
    return Character->AttackPower.Value() + Controller->Party()->PartyAttackPower();
}

void SkillBase::Use(Ref<Object>) {
    // A toggle whose last use is running must still be able to go off.
    if ((_remainCount <= 0 && !_toggled) || _coolDownTimer.Active()) return;
    _useToggleAction ? Toggle() : Execute();
    PlayUseSound();
}

void SkillBase::ForcedUse() {
    // Calls the plain hook even for a toggle skill, and leaves the toggle state alone.
    Executed();
    SpawnAreaEffect();
    PlayUseSound();
}

void SkillBase::Execute() {
    --_remainCount;
    // The global cool-down that follows only lengthens, so the longer of the two stands: 8 against
    // 1 leaves 8.
    SetCoolDown(GetCoolDown());
    SetGlobalCoolDown();
    Executed();
    ReportUse();
    ReportIfSpent();
    SpawnAreaEffect();
}

// Switching on spends the use, and switching off starts the skill's own cool-down. The spent
// report waits for the switch-off, so that the last use can still be ended.
void SkillBase::Toggle() {
    _toggled = !_toggled;
    Controller->OnSkillToggled(Character->Index, _toggled);
    if (_toggled) {
        --_remainCount;
        SetGlobalCoolDown();
        ToggledOn();
        ReportUse();
        SpawnAreaEffect();
    } else {
        SetCoolDown(GetCoolDown());
        SetGlobalCoolDown();
        ToggledOff();
        ReportIfSpent();
    }
}

void SkillBase::ReportUse() {
    Controller->OnSkillUsed(Character->Index);
    for (const Ref<GameCharacter>& other : Controller->Party()->GetCharacters()) {
        if (other == Character || !other->ActiveSkill() || other->ActiveSkillId != Character->ActiveSkillId)
            continue;
        other->ActiveSkill()->OnSameIdSkillUsed(*this);
    }
}

void SkillBase::ReportIfSpent() {
    if (_remainCount <= 0) Controller->OnSkillActive(Character->Index, false);
}

void SkillBase::SpawnAreaEffect() {
    const auto effect = ParticleUtil::Spawn(ParticleCategory::Skill, AreaEffect, AreaPosition, {}, {}, true);
    ParticleUtil::SetSizeScale(effect, AreaEffect, AreaScale);
}

void SkillBase::PlayUseSound() const {
    if (!UseSound.empty()) SoundManager::ReqPlayEffectGroup(UseSound);
}

void SkillBase::RestartCoolDown(float time) {
    time = std::max(time, 0.0f);
    _coolDownTimer.Start(time);
    Controller->OnSkillCoolDown(Character->Index, time);
}

void SkillBase::SetCoolDown(float time) {
    if (time > RemainCoolTime()) RestartCoolDown(time);
}

// Covers the whole party, this skill's owner included if listed there.
void SkillBase::SetGlobalCoolDown() {
    for (const Ref<GameCharacter>& character : Controller->Party()->GetCharacters()) {
        if (const Ref<SkillBase>& skill = character->ActiveSkill())
            skill->SetCoolDown(G::GameSettings().SkillGlobalCoolDown);
    }
}

void SkillBase::SetCoolDownReduce(float reduceTime) {
    RestartCoolDown(RemainCoolTime() - reduceTime);
}

void SkillBase::SetCoolDownReduce(float duration, float reduceTime) {
    _coolDownReduceTimer.Start(std::max(duration, 0.0f));
    // Cuts everything at once, which also keeps the division below from a zero duration.
    if (duration <= 0.0f) return SetCoolDownReduce(reduceTime);
    // The rate per second: 6 seconds spread over 3 give 2. A running routine reads the new rate at
    // its next step, so a second one is not started.
    _reduceMultiplier = reduceTime / duration;
    if (!_reduction.IsRunning()) _reduction = StartRoutine(ProcessCoolDownReduce());
}

void SkillBase::SetCoolDownReducePlus(float reduceTime) {
    if (_coolDownReduceTimer.Active()) {
        // Spreads the addition over the time left: 4 more with 2 seconds to go raise the rate by
        // 2. With neither timer active, the call does nothing.
        _reduceMultiplier += reduceTime / _coolDownReduceTimer.RemainTime();
    } else if (_coolDownTimer.Active()) {
        SetCoolDownReduce(reduceTime);
    }
}

Routine SkillBase::ProcessCoolDownReduce() {
    while (_coolDownReduceTimer.Active()) {
        // A step without a running cool-down loses its share; it is not saved for later.
        if (_coolDownTimer.Active()) SetCoolDownReduce(Time::fixedDeltaTime() * _reduceMultiplier);
        co_yield NextFixedStep;
    }
}

void SkillBase::TaggedIn() {
    using Action = Handler<void(Ref<Object>)>;
    // For a summonable character the button summons instead of using the skill.
    const Action action =
        Character->IsSummonable() ? Action(Character, &GameCharacter::Summon) : Action(this, &SkillBase::Use);
    Controller->OnSkillInit(Character->Index, action, false, RemainCoolTime(), CoolDown());
    _coolDownSave = 0.0f;
    OnTaggedIn();
}

void SkillBase::TaggedOut() {
    _coolDownSave = RemainCoolTime();
    if (_coolDownReduceTimer.Active()) {
        _coolDownTimer.Start(std::max(RemainCoolTime() - _coolDownReduceTimer.RemainTime(), 0.0f));
        _coolDownReduceTimer.Stop();
    }
    // Calls `Toggle` directly, as `Use` would refuse during a cool-down and would play the sound.
    if (_toggled) Toggle();
    OnTaggedOut();
}

} // namespace halvek
