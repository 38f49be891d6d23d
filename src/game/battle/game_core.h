#pragma once

#include "foundation/values/observable_type.h"
#include "framework/fx/game_resource_entry.h"
#include "game/battle/collision_manager.h"
#include "game/battle/condition_item.h"
#include "game/battle/game_control_object.h"
#include "game/battle/hit_info.h"

namespace halvek {

class GameCharacter;
class Unit;

/// The tank, which the monsters come to destroy. Its hit points are its own plus its crew's. It takes hits at
/// once, holds walking monsters back, and reports every change to the controller.
class GameCore : public GameControlObject {
public:
    /// A played character, and the hit points it adds.
    class TankCrew {
    public:
        explicit TankCrew(Ref<GameCharacter> member) : m_member(member) { UpdateCharacter(); }

        const Ref<GameCharacter>& member() const { return m_member; }
        float addedHp() const { return m_fAddedHP; }
        /// Reads the member's hit points afresh; 0 when it is gone.
        float UpdateCharacter();

    private:
        Ref<GameCharacter> m_member;
        float m_fAddedHP = 0.0f;
    };

    static inline EventEx::Type<Ref<GameCore>> onCoreChanged;
    static Ref<GameCore> currentCore() { return s_currentCore; }

    static Ref<GameCore> Create(int tankId, Ref<Object> go, Ref<GameController> controller);
    static std::vector<GameResourceEntry> GetPreloadEntries(int tankId);

    void InitTank(int argTankID);
    /// Activating it makes it the current core.
    void SetState(bool active);
    bool IsActive() const { return _isActive; }
    int tankID() const { return m_iTankID; }
    CharacterElement element() const { return m_eElement; }
    ConditionItem<CoreCondition>& GetCondition(CoreCondition type) { return _condition.GetItem(type); }

    ObEncInt& MaxHp() { return m_iMaxHp; }
    /// Below zero after a lethal hit.
    ObEncInt& Hp() { return m_iHp; }
    int TotalCoreHeal() const { return _totalCoreHeal; }
    int TotalCoreDamage() const { return _totalCoreDamage; }

    bool AddCrew(Ref<GameCharacter> character);
    bool DelCrew(Ref<GameCharacter> character);
    int UpdateMaxHp();

    void OnDamaged(Ref<Object> source, const HitInfo& info);
    void ProcessDamagedByMaxHpPercent(float percent);
    void SetDefense(float duration, float armorRate);
    /// The damage, lessened the closer it would bring the tank to its end.
    float GetIndestructibleDamage(float damage) const;

    void Revive();
    /// False when there was nothing to heal.
    bool HealCompletely();
    /// Percents are fractions. These two do not raise a fallen tank.
    void HealByMaxHpPercent(float percent, std::optional<float> duration = {});
    void HealByBodyHpPercent(float percent);
    void RegenHp(int healPerSec);

    void ShowWaveSkipEffect(float duration);

    // Where a tank's skills would act; no tank has any.
    void InitTankSkills() {}
    void ForceExecuteTankSkill() {}
    void ProcessCheckTankSkill() {}
    void ProcessTankSkillOnWaveStart() {}
    int ProcessTankSkillOnDamaged(const HitInfo& /*info*/, int finalDamage) { return finalDamage; }

    bool InvincibleEnabled = false;
    bool IndestructibleEnabled = false;

protected:
    void OnDestroy() override;

private:
    void FixedUpdate() override;

    void Init(int tankId);
    void OndPlayCharacterAdded(Ref<GameCharacter> character);
    void OnPlayCharacterDeleted(Ref<GameCharacter> character);
    void OnUnitLevelUp(std::shared_ptr<Unit> unit);

    bool IsAlive() const { return m_iHp.Value() > 0; }
    bool MaskRepeatedHit(const Ref<Object>& source, const HitInfo& info);
    void ProcessDamaged(const Ref<Object>& source, const HitInfo& info);
    int GetFinalDamage(const HitInfo& info);
    void PushMonstersBack();

    bool CanHealBy(float percent) const;
    void AddHp(int amount);
    void ReportHp();
    Routine ProcessRegenHp(int healPerSec);
    Routine ProcessWaveSkipEffect(float duration);

    static inline constinit Ref<GameCore> s_currentCore;

    ObEncInt m_iMaxHp;
    ObEncInt m_iHp;
    EncInt _totalCoreHeal;
    EncInt _totalCoreDamage;
    Ref<Targetable> _targetable;
    CollisionManager::Instance _collision;
    /// The templates whose area bullets have hit since the last step.
    std::vector<Ref<Object>> _bulletMaskList;
    ConditionItemSet<CoreCondition> _condition;
    bool _isActive = false;
    int m_iTankID = 0;
    CharacterElement m_eElement = CharacterElement::Neutral;
    std::vector<TankCrew> m_lstPlayMemberEffects;
};

} // namespace halvek
