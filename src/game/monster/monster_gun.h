#pragma once

#include "game/battle/bullet/bullet_base.h"

namespace halvek {

class GameMonster;

/// What the shooter behaviour and a boss's bullet patterns share: a bullet template, and whom it hits.
class MonsterGun {
public:
    using LayerNames = std::vector<std::string>;

    /// Throws for an unknown layer, or a template that the pool of battle objects is not stocked with.
    MonsterGun(const std::string& bulletResource, const LayerNames& targets,
               const std::optional<LayerNames>& damageTargets);

    BulletProperty MakeProperty(GameMonster& shooter) const;
    /// The bullet has the shooter's attack power and, should it be shootable, a share of its HP.
    Ref<BulletBase> Fire(GameMonster& shooter, const Vector3& position, const Quaternion& rotation,
                         const BulletProperty& property) const;

    Ref<Object> Bullet;
    CollisionLayers TargetLayers;
    std::optional<CollisionLayers> DamageTargetLayers;
};

} // namespace halvek
