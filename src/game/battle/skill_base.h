#pragma once

#include "engine/scene/transform.h"
#include "foundation/util/active_timer.h"
#include "framework/fx/game_resource_entry.h"

namespace halvek {

class GameCharacter;
class GameController;
class ParticleSystem;

/// A character's active skill: a number of uses, a cool-down that the party's other skills lengthen and waves
/// shorten, and perhaps a toggle. A derived class gives it its effect.
class SkillBase : public Component {
public:
    static void Describe(Fields<SkillBase>& fields);

    virtual void Init(Ref<GameController> controller, Ref<GameCharacter> character,
                      std::vector<float> parameters, bool useToggleAction, float baseCoolDown);
    virtual std::vector<GameResourceEntry> GetPreloadEntries() const { return {}; }
    /// Gives back all uses and ends the cool-down.
    void Reinit(bool uiSync);

    /// The skill button's action.
    void Use(Ref<Object> sender);
    /// Costs nothing and tells nobody.
    void ForcedUse();
    void TaggedIn();
    void TaggedOut();

    int RemainCount() const { return _remainCount; }
    float CoolDown() const;
    virtual float GetCoolDown() const { return CoolDown(); }
    float RemainCoolTime() const { return _coolDownTimer.RemainTime(); }
    float GetAttackPower() const;

    /// Only ever lengthens it.
    void SetCoolDown(float time);
    void SetCoolDownReduce(float reduceTime);
    /// Spreads the reduction over `duration`.
    void SetCoolDownReduce(float duration, float reduceTime);
    /// Adds to a reduction that is under way, or cuts at once.
    void SetCoolDownReducePlus(float reduceTime);

    /// Uses in a battle.
    int Count = 0;
    Ref<ParticleSystem> UseEffect;
    Ref<ParticleSystem> AreaEffect;
    Vector3 AreaPosition{};
    float AreaScale = 1.0f;
    int SkillDamageLabelType = 0;
    std::string UseSound;

protected:
    virtual void OnInit() {}
    virtual void OnTaggedIn() {}
    virtual void OnTaggedOut() {}
    virtual void OnSameIdSkillUsed([[maybe_unused]] SkillBase& skillBase) {}
    virtual void Executed() {}
    virtual void ToggledOn() {}
    virtual void ToggledOff() {}

    Ref<GameController> Controller;
    Ref<GameCharacter> Character;
    std::vector<float> Parameters;

private:
    void Execute();
    void Toggle();
    void RestartCoolDown(float time);
    void SetGlobalCoolDown();
    void ReportUse();
    void ReportIfSpent();
    void SpawnAreaEffect();
    void PlayUseSound() const;
    Routine ProcessCoolDownReduce();

    bool _useToggleAction = false;
    float _baseCoolDown = 0.0f;
    int _initialCount = 0;
    int _remainCount = 0;
    ObscuredActiveTimer _coolDownTimer{TimerUpdateType::FixedUpdate};
    ObscuredActiveTimer _coolDownReduceTimer{TimerUpdateType::FixedUpdate};
    EncFloat _reduceMultiplier;
    RoutineHandle _reduction;
    float _coolDownSave = 0.0f;
    bool _toggled = false;
};

} // namespace halvek
