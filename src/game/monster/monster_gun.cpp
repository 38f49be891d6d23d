/*
 * Looks up a bullet template and its target layers once, then fires copies of it for whichever
 * monster is passed in. A caller gets a property from `MakeProperty` and hands it to `Fire`, which
 * changes neither the gun nor the property.
 */
#include "game/monster/monster_gun.h"

#include "game/battle/game_controller.h"
#include "game/monster/descriptor_values.h"
#include "game/monster/game_monster.h"

namespace halvek {

MonsterGun::MonsterGun(const std::string& bulletResource, const LayerNames& targets,
                       const std::optional<LayerNames>& damageTargets)
    : Bullet(SpawnPoolUtil::GetPool(SpawnPoolUtil::kInGameObject).GetPrefab(bulletResource)),
      TargetLayers(PhysicsUtil::CreateCollisionLayersFromStrLayers(targets)) {
    // Bad data stops here, at construction, and not at the first shot.
    RequireData(static_cast<bool>(Bullet), "its BulletResource is not pooled");
    RequireData(!TargetLayers.empty(), "no Targets");
    if (damageTargets) DamageTargetLayers = PhysicsUtil::CreateCollisionLayersFromStrLayers(*damageTargets);
}

// Damage layers stay unset when none were configured.
BulletProperty MonsterGun::MakeProperty(GameMonster& shooter) const {
    BulletProperty property(shooter.object(), CollisionLayer::Enemy, TargetLayers);
    property.DamageLayers = DamageTargetLayers;
    property.WeaponSoundType = shooter.Descriptor->WeaponSoundType;
    return property;
}

// Attack power and maximum HP are read at each shot, so later changes to the shooter count.
Ref<BulletBase> MonsterGun::Fire(GameMonster& shooter, const Vector3& position, const Quaternion& rotation,
                                 const BulletProperty& property) const {
    return BulletBase::Spawn(shooter.Controller(), Bullet, position, rotation, property,
                             shooter.attackPower(), static_cast<float>(shooter.MaxHp));
}

} // namespace halvek
