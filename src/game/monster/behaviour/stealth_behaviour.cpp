/*
 * Sends a monster into hiding once it has lost enough HP. Damage adds up in `_accumHp` through the
 * handler that the constructor hooks up, and ReadyToAction compares the sum with a share of MaxHp.
 * ProcessAction casts first, then switches collision off and invincibility on for the Duration.
 */
#include "game/monster/behaviour/stealth_behaviour.h"

#include "game/battle/game_controller.h"
#include "game/monster/monster_animator.h"
#include "game/monster/monster_effects.h"

namespace halvek {

void StealthBehaviour::Describe(Fields<StealthBehaviour>& fields) {
    fields.Base<MonsterBehaviour>();
    HALVEK_FIELDS(fields, CastHpPercent, CastTime, Duration);
}

StealthAiBehaviour::StealthAiBehaviour(GameMonster& monster, const StealthBehaviour& desc)
    : MonsterAiBehaviour(monster), _desc(desc) {
    monster.OnDamagedEvent.Add({this, &StealthAiBehaviour::OnDamaged});
}

bool StealthAiBehaviour::ReadyToAction() {
    // With MaxHp 1000 and CastHpPercent 0.25 it takes 250 lost HP; a share that floors to 0 is met
    // even unhurt.
    return _accumHp >= FloorToInt(_desc.CastHpPercent * static_cast<float>(Monster.MaxHp));
}

Routine StealthAiBehaviour::ProcessAction() {
    co_yield Monster.WaitWhileCanAction(_desc.CastTime);
    if (!Monster.CanAction()) co_return;

    // Reset only after the cast, so a cast that is broken off keeps the sum and the monster stays
    // ready.
    _accumHp = 0;
    SetHidden(true);
    if (!Monster.IsBoss) Monster.Controller()->OnHideHpBar(Transform);
    co_yield NextFixedStep;

    Animator.PlayAnimation("Burrow", false);
    ShowShadow(false);
    co_yield WaitFixedSeconds(_desc.Duration);

    // A monster that went down while hidden stays without collision, but its shadow returns either
    // way.
    if (!Monster.IsDown()) SetHidden(false);
    ShowShadow(true);
}

void StealthAiBehaviour::SetHidden(bool hidden) {
    MonsterEffects::SpawnAt("Monster_Spawn", Monster.Position(),
                            {.layer = RenderLayer::Mid, .scale = Monster.Descriptor->GetEffectScale()});
    Monster.SetCollisionEnable(!hidden);
    Monster.GetCondition(MonsterCondition::Invincible).SetForceActive(hidden);
}

void StealthAiBehaviour::ShowShadow(bool shown) {
    if (Monster.Shadow) Monster.Shadow->object().SetActive(shown);
}

} // namespace halvek
