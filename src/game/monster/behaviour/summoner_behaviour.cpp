/*
 * Spawns a round of monsters around the summoner after a cast, with a cool-down between casts.
 * ReadyToAction holds the ids in `_summonedMonster` against the limit; ProcessAction adds to them
 * and UpdateAction drops those the wave manager no longer finds.
 */
#include "game/monster/behaviour/summoner_behaviour.h"

#include "game/battle/game_controller.h"
#include "game/monster/descriptor_values.h"
#include "game/stage/waves/spawn_extension.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {

void SummonerBehaviour::Describe(Fields<SummonerBehaviour>& fields) {
    fields.Base<MonsterBehaviour>();
    HALVEK_FIELDS(fields, MonsterId, MonsterMovePattern, MonsterSpawns, CastTime, CoolDown, MaxSummonCount);
}

void SummonerAiBehaviour::UpdateAction() {
    // The registry has lost those that died for good, and also those that walked off the field.
    std::erase_if(_summonedMonster,
                  [this](std::int64_t id) { return !Monster.Controller()->WaveManager().GetMonster(id); });
}

bool SummonerAiBehaviour::ReadyToAction() {
    // With MaxSummonCount 3 and 2 still on the field, a cast with 4 places may start and leaves 6.
    return !_coolDownTimer.Active() &&
           (_desc.MaxSummonCount <= 0 || std::ssize(_summonedMonster) < _desc.MaxSummonCount);
}

Routine SummonerAiBehaviour::ProcessAction() {
    // Started before the cast, so the cool-down includes the cast time and is spent even if the
    // cast is broken off.
    _coolDownTimer.Start(_desc.CoolDown);
    co_yield Cast(_desc.CastTime);
    if (!Monster.CanAction()) co_return;
    const Ref<Object> prefab = SpawnExtension::GetMonsterPrefab(_desc.MonsterId);
    if (!prefab) co_return;

    for (const std::vector<Vector3>& place : _desc.MonsterSpawns) {
        const Ref<GameMonster> summoned =
            Monster.SpawnMinion(*prefab, Transform.position() + DrawFrom(place), true);
        summoned->Movement.StartMovePattern(_desc.MonsterMovePattern);
        // Without a limit no ids are kept, since ReadyToAction would not count them.
        if (_desc.MaxSummonCount > 0) _summonedMonster.push_back(summoned->InstanceId);
    }
    Monster.OnAttackedEvent();
}

} // namespace halvek
