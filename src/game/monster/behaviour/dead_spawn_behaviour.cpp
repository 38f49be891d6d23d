/*
 * Replaces a dying monster with a group of new ones. The constructor only subscribes to the death
 * event; the handler looks up the prefab, spawns one minion per offset, starts each on the
 * configured move pattern and ends with a sound.
 */
#include "game/monster/behaviour/dead_spawn_behaviour.h"

#include "framework/sound/sound_manager.h"
#include "game/monster/monster_condition_extension.h"
#include "game/monster/monster_effects.h"
#include "game/stage/waves/spawn_extension.h"

namespace halvek {

void DeadSpawnBehaviour::Describe(Fields<DeadSpawnBehaviour>& fields) {
    fields.Base<MonsterBehaviour>();
    HALVEK_FIELDS(fields, MonsterId, MonsterMovePattern, MonsterSpawns);
}

DeadSpawnAiBehaviour::DeadSpawnAiBehaviour(GameMonster& monster, const DeadSpawnBehaviour& desc)
    : MonsterMonoBehaviour(monster), _desc(desc) {
    monster.OnDeadEvent.Add({this, &DeadSpawnAiBehaviour::OnDead});
}

void DeadSpawnAiBehaviour::OnDead() {
    const Ref<Object> prefab = SpawnExtension::GetMonsterPrefab(_desc.MonsterId);
    // Without a prefab nothing happens at all, the sound included.
    if (!prefab) return;

    for (const Vector3& offset : _desc.MonsterSpawns) {
        GameMonster& child = *Monster.SpawnMinion(*prefab, Transform.position() + offset, false);
        MonsterConditionExtension::PlayDeadSpawn(child);
        child.Movement.StartMovePattern(_desc.MonsterMovePattern);
        // A far-off child is still spawned and set moving; it only goes without the effect.
        if (child.IsFarAway()) continue;
        MonsterEffects::SpawnAt("Monster_Spawn_Slime", child.Position(),
                                {.layer = RenderLayer::Mid, .scale = child.Descriptor->GetEffectScale()});
    }
    // Played once per death, whatever the number of offsets.
    SoundManager::ReqPlayEffectGroup("Monster_Splitter");
}

} // namespace halvek
