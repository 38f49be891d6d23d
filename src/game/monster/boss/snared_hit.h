#pragma once

#include "engine/reflect/fields.h"
#include "game/battle/collision_manager.h"

namespace halvek {

/// What a boss's blow turns into when it catches one of the party: it lands on these targets instead.
struct SnaredHit {
    static void Describe(Fields<SnaredHit>& fields) {
        HALVEK_FIELDS(fields, Targets, Damage, HitEffect, HitEffectScale, HitSound);
    }

    std::vector<std::string> Targets;
    /// Only a switch: above 0, a direct attack gives the party its damage-free time.
    float Damage = 0.0f;
    std::string HitEffect;
    float HitEffectScale = 1.0f;
    std::string HitSound;
};

/// A patch of the field that a boss strikes.
struct StrikeBox {
    /// The results last until the next query.
    CollisionManager::Results Find(const CollisionLayers& layers) const {
        return CollisionManager::QueryByBox(layers, centre.x - halfSize.x, centre.z - halfSize.y,
                                            centre.x + halfSize.x, centre.z + halfSize.y,
                                            CollisionManager::kAll, CollisionPredicate::TargetablePredicate);
    }
    bool CatchesCharacter(const CollisionLayers& layers) const {
        return std::ranges::any_of(Find(layers), CollisionPredicate::CharacterPredicate);
    }

    Vector3 centre;
    /// Across and along the field.
    Vector2 halfSize;
};

} // namespace halvek
