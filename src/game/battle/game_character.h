#pragma once

#include "framework/fx/game_resource_entry.h"
#include "framework/fx/particle_util.h"
#include "game/battle/collision_manager.h"
#include "game/battle/condition_item.h"
#include "game/battle/game_control_object.h"
#include "game/battle/hit_info.h"

namespace halvek {

class CharacterAnimator;
class GameCharacterController;
class GameResourcePoolLoader;
class ICharacter;
class IUnit;
class ShootingFormBase;
class SkillBase;
class SpawnPool;
class Unit;
class UnitHero;
struct ActiveSkill;
struct Character;
struct ShootingSkill;

/// A soldier or hero in battle: its weapons, conditions and the effects that hang on it. It has no hit points
/// of its own, so a hit can only silence it or make it faint. Its controller moves it.
class GameCharacter : public GameControlObject {
public:
    using Effect = ParticleUtil::Effect;

    /// Holds the forms of the character's shooting skill.
    class ShootingSkillController {
    public:
        const std::vector<Ref<ShootingFormBase>>& shootingForms() const { return m_lstShootingForms; }
        bool isMeleeSkill() const { return m_bMeleeSkill; }
        float attackRange() const { return m_fAttackRange; }

        /// False, with nothing changed, for null or the skill it has. The new forms are inactive.
        bool SetSkill(const std::shared_ptr<ShootingSkill>& skill, GameCharacter& character);
        void ClearSkill();
        void SetActive(bool active);
        std::vector<GameResourceEntry> GetPreloadEntries() const;

    private:
        std::vector<Ref<ShootingFormBase>> m_lstShootingForms;
        int m_iSkillID = 0;
        bool m_bMeleeSkill = false;
        float m_fAttackRange = 0.0f;
    };

    /// False for a unit that is null or lacks a row.
    bool Init(Ref<GameController> controller, Ref<GameCharacterController> characterController,
              Ref<Transform> spawnPoint, const std::shared_ptr<Unit>& unit);
    /// Sets up a figure that stands for no owned unit, such as a guest.
    void Init(Ref<GameController> controller, Vector2 size, Ref<Transform> spawnPoint,
              std::shared_ptr<Character> descriptor, int index, int teamIndex, bool isAdventurer);
    /// Gives it a hit box and starts its weapons.
    void InitComplete(Vector2 size);
    void InitStatus() { _isFaint = false; }
    /// Gives it an active skill, whose object hangs under `root`.
    void InitSkill(int skillId, Ref<Object> root);

    std::vector<GameResourceEntry> GetPreloadEntries() const {
        return m_shootingSkillCtrl.GetPreloadEntries();
    }
    void AddGameResourcePool(GameResourcePoolLoader& loader) const;

    const std::shared_ptr<IUnit>& unitData() const { return m_unitData; }
    const std::shared_ptr<ICharacter>& halvekCharData() const { return m_charData; }
    const std::shared_ptr<Character>& Descriptor() const { return _descriptor; }
    std::string charName() const;
    int level() const;
    float attackPower() const;
    float hitPoint() const;
    CharacterElement Element() const;

    /// Where its bullets start.
    const Ref<Transform>& SpawnPoint() const { return _spawnPoint; }
    const Ref<GameCharacterController>& CharacterController() const { return _characterController; }
    const Ref<CharacterAnimator>& Animator() const { return _animator; }
    const CollisionManager::Instance& Collision() const { return _collision; }
    const Ref<SkillBase>& ActiveSkill() const { return _activeSkill; }

    int shootingSkillId() const;
    bool isMeleeSkill() const { return m_shootingSkillCtrl.isMeleeSkill(); }
    float skillAttackRange() const { return m_shootingSkillCtrl.attackRange(); }
    void PlayShootingSkill() { m_shootingSkillCtrl.SetActive(true); }
    void StopShootingSkill() { m_shootingSkillCtrl.SetActive(false); }
    float GetCooldownMultiplier() const;

    ConditionItem<CharacterCondition>& GetCondition(CharacterCondition type) {
        return _condition.GetItem(type);
    }
    bool IsFaint() const { return _isFaint; }
    bool CanAttack() const;
    bool HoldMove() const;
    bool CanAutoPlay() const;
    /// Keeps a longer time that is left.
    void SetInvincible(float duration);
    Routine ProcessEnableCharacterCollision(bool enable, float delay);

    void SetColor(const Color& color);
    void ResetAnimation();

    /// Hangs an effect on the character. An unset layer keeps the template's.
    Effect SpawnParticle(ParticleCategory category, Effect prefab, ParticleUtil::Layer layer,
                         bool autoDespawn);
    Effect SpawnParticle(Ref<SpawnPool> pool, Effect prefab, ParticleUtil::Layer layer, bool autoDespawn);
    void DespawnParticle(Effect effect);
    void DespawnParticle(Ref<SpawnPool> pool, Effect effect);
    /// Sends the bullets and effects that hang on it back to their pools, lest they be destroyed with it.
    void ReturnPooledChildren();

    void SetSummonableCount(int count) { _summonableCount = count; }
    int SummonableCount() const { return _summonableCount; }
    bool IsSummonable() const { return _summonableCount > 0 && !_isSummoned; }
    void Summon(Ref<Object> sender);
    std::string UnsummonComment() const;
    /// The battle shows no comments over characters.
    void ShowCommentUi(const std::string& /*comment*/) {}
    void HideCommentUi() {}

    EncFloat AttackDamageModifier;
    EncFloat AttackCooldownModifier;
    EncInt AttackPower;
    EncFloat SkillCooldownModifier;
    EncFloat PartyAttackDamageModifier;
    int Index = 0;
    /// A guest, who ignores drags.
    bool IsAdventurer = false;
    int ActiveSkillId = 0;

    // Counted over the character's whole life.
    int TotalShootCount = 0;
    int ValidHitCount = 0;
    float ValidDamageCount = 0.0f;
    int SkillHitCount = 0;
    float SkillDamageCount = 0.0f;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void FixedUpdate() override;

    void LoadShootingSkill();
    Ref<SkillBase> InitSkillBase(const halvek::ActiveSkill& row, Ref<Object> root);
    void OnDamaged(Ref<Object> source, const HitInfo& info);
    void OnEvolve(std::shared_ptr<UnitHero> hero);

    bool Has(CharacterCondition type) const { return _condition.GetItem(type).Active(); }
    Routine ProcessFaint(float duration);
    void SetFaint(bool faint);
    Routine ProcessInvincible();
    void ShowVulnerability();
    void ShowStunEffect(float duration);
    Routine ProcessDespawnAfterLifetime(Ref<SpawnPool> pool, Effect effect);

    Ref<Transform> _spawnPoint;
    Ref<GameCharacterController> _characterController;
    Ref<CharacterAnimator> _animator;
    Ref<Targetable> _targetable;
    Ref<SkillBase> _activeSkill;
    CollisionManager::Instance _collision;
    std::shared_ptr<Character> _descriptor;
    std::shared_ptr<IUnit> m_unitData;
    std::shared_ptr<ICharacter> m_charData;
    ShootingSkillController m_shootingSkillCtrl;
    ConditionItemSet<CharacterCondition> _condition;
    std::vector<Effect> m_lstSpawnedParticle;
    bool _isFaint = false;
    int _summonableCount = 0;
    bool _isSummoned = false;
};

} // namespace halvek
