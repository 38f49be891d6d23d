/*
 * Query filters that look up components on the object found. Presence is tested first, because the
 * lookups go through `Go`.
 */
#include "game/battle/collision_manager.h"
#include "game/battle/game_character.h"
#include "game/battle/game_character_controller.h"
#include "game/battle/targetable.h"
#include "game/monster/game_monster.h"

namespace halvek::CollisionPredicate {

bool CharacterPredicate(const CollisionInfo& info) {
    return IsPresent(info) &&
           (info.Go->GetComponent<GameCharacter>() || info.Go->GetComponent<GameCharacterController>());
}

bool MonsterPredicate(const CollisionInfo& info) {
    return IsPresent(info) && info.Go->GetComponent<GameMonster>();
}

// Both tests are needed: the first turns away whatever is no monster, the second monsters that
// have no target or are immune.
bool MonsterWithSkillImmuneCheckPredicate(const CollisionInfo& info) {
    return MonsterPredicate(info) && TargetableWithSkillImmuneCheckPredicate(info);
}

bool TargetableWithSkillImmuneCheckPredicate(const CollisionInfo& info) {
    if (!TargetablePredicate(info)) return false;
    const Ref<GameMonster> monster = info.Go->GetComponent<GameMonster>();
    // Immunity is a monster's condition, so any other target passes.
    return !monster || !monster->GetCondition(MonsterCondition::SkillImmune).Active();
}

} // namespace halvek::CollisionPredicate
