#include "game/data/tables/monster.h"

#include "game/data/tables/read_rows.h"

namespace halvek {

void Monster::Describe(Fields<Monster>& fields) {
    HALVEK_FIELDS(fields, Id, Name1, Name2, CharacterId, CollisionSize, Scale, Hp, HpRegenRatePerSec,
                  MoveSpeed, ReturnMoveSpeed, Flying, FlyingRespawn, Armor, SpawnInvincibleTime, EvasionCount,
                  ReviveCount, ReviveTime, GrowFactor, MaxActionCanceledCount, ImmuneCc, ImmuneKnockBack,
                  ImmuneSkill, ImmunePercentDamage, FreezeDuration, KnockBackOnHit, KnockBackDuration,
                  KnockBackDistance, HealDropPointMultiplier, CenterOffset, TopOffset, ShadowScale,
                  ShadowAlpha, EffectScale, HpBarScale, DeathAnimation, BalloonOffset, BossCutScenePosDelta,
                  BossCutSceneScale, DieComment, DieBalloonType, AttackSound, DieSound, SpawnSound,
                  WeaponSoundType, AiEngagePriority, BehaviourTree, Behaviours, Actions, Pattern);
}

void Monster::Load() {
    s_dicTable = ReadRows("MonsterTable.json", &Monster::Id);
}

const Monster::Rows& Monster::Table() {
    if (!s_dicTable) Load();
    return *s_dicTable;
}

} // namespace halvek
