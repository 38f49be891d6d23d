/*
 * Describes a monster's looks, movement, resistances, sounds and boss moves as one row of the
 * monster table. `GetData` goes through `Table`, which loads the file if that has not happened
 * yet, so no separate loading step is needed before a lookup.
 */
#pragma once

#include "game/data/tables/monster_descriptors.h"

namespace halvek {

/// How a kind of monster looks and fights; the `HalvekMonster` of the same id says how tough it is.
/// The table loads on first use.
struct Monster {
    using Rows = OrderedMap<int, std::shared_ptr<Monster>>;

    static void Describe(Fields<Monster>& fields);
    // Reads the file again at each call and replaces the table, whereas `Table` calls it only when
    // there is none yet.
    static void Load();
    static const Rows& Table();
    static std::shared_ptr<Monster> GetData(int id) { return Table().Get(id); }

    // Without a first name the second stands alone, with no space in front; "Red" and "Slime" give
    // "Red Slime".
    std::string Name() const { return Name1.empty() ? Name2 : Name1 + " " + Name2; }
    float GetEffectScale() const { return EffectScale.value_or(1.0f); }

    int Id = 0;
    std::string Name1;
    std::string Name2;
    int CharacterId = 0;
    Vector2 CollisionSize{};
    // An optional member tells a value left out of the row from one set to 0. Code that reads it
    // must choose the fallback, as `GetEffectScale` does with 1.
    std::optional<float> Scale;
    int Hp = 0;
    std::optional<float> HpRegenRatePerSec;
    float MoveSpeed = 0.0f;
    std::optional<float> ReturnMoveSpeed;
    bool Flying = false;
    bool FlyingRespawn = false;
    float Armor = 0.0f;
    float SpawnInvincibleTime = 0.0f;
    int EvasionCount = 0;
    int ReviveCount = 0;
    float ReviveTime = 0.0f;
    float GrowFactor = 0.0f;
    int MaxActionCanceledCount = 0;
    bool ImmuneCc = false;
    bool ImmuneKnockBack = false;
    bool ImmuneSkill = false;
    std::optional<float> FreezeDuration;
    bool KnockBackOnHit = false;
    std::optional<float> KnockBackDuration;
    std::optional<float> KnockBackDistance;
    Vector3 CenterOffset{};
    Vector3 TopOffset{};
    std::optional<float> ShadowScale;
    std::optional<float> EffectScale;
    MonsterDeathAnimation DeathAnimation;
    Vector2 BalloonOffset{};
    std::string DieComment;
    MonsterBalloonType DieBalloonType{};
    std::string AttackSound;
    std::string DieSound;
    std::string SpawnSound;
    std::string WeaponSoundType;
    int AiEngagePriority = 0;
    std::vector<std::shared_ptr<IMonsterBehaviour>> Behaviours;
    // Pattern items refer to these by `Name`, so renaming an action means changing the pattern
    // too.
    std::vector<std::shared_ptr<MonsterAction>> Actions;
    // Stays null for a row that gives no pattern.
    std::shared_ptr<MonsterPattern> Pattern;

    // Part of the file format; the game does not read these.
    bool ImmunePercentDamage = false;
    int HealDropPointMultiplier = 0;
    std::optional<float> ShadowAlpha;
    std::optional<Vector2> HpBarScale;
    float BossCutScenePosDelta = 0.0f;
    float BossCutSceneScale = 0.0f;
    std::string BehaviourTree;

private:
    // No value means not loaded yet, which differs from a loaded table without rows.
    static inline std::optional<Rows> s_dicTable;
};

} // namespace halvek
