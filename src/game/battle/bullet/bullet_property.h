#pragma once

#include <optional>

#include "engine/reflect/fields.h"
#include "game/battle/collision_layer.h"
#include "game/data/types/character_element.h"

namespace halvek {

class GameCharacter;
class Targetable;

/// The bullets that one bursts into when it dies.
struct BulletFragment {
    static void Describe(Fields<BulletFragment>& fields) {
        HALVEK_FIELDS(fields, Resource, Scale, Speed, Count, Angle);
    }

    /// A template that the pool of battle objects is stocked with.
    std::string Resource;
    float Scale = 1.0f;
    std::optional<float> Speed = {};
    int Count = 0;
    /// The whole spread, in degrees.
    float Angle = 0.0f;
};

/// One change of speed and heading in a programme that loops.
struct BulletMoveSequenceItem {
    static void Describe(Fields<BulletMoveSequenceItem>& fields) {
        HALVEK_FIELDS(fields, Delay, Speed, Rotation, Duration, IsRelativeRotation);
    }

    float Delay = 0.0f;
    float Speed = 0.0f;
    float Rotation = 0.0f;
    float Duration = 0.0f;
    /// Despite its name, true makes `Rotation` the heading itself, and false adds it to the heading.
    bool IsRelativeRotation = false;
};

/// What a shooter decides about one shot. Each bullet keeps its own copy.
struct BulletProperty {
    BulletProperty() = default;
    BulletProperty(Ref<Object> owner, CollisionLayer layer, CollisionLayers targetLayers)
        : Layer(layer), TargetLayers(std::move(targetLayers)), Owner(owner) {}
    BulletProperty(GameCharacter& character, CollisionLayers targetLayers);

    static std::optional<BulletProperty> CreateBulletProperty(Ref<GameCharacter> character,
                                                              CollisionLayers targetLayers);

    /// For a child bullet: the same without lifetime, move sequence and fragments.
    BulletProperty Copy() const;
    bool Targets(CollisionLayer layer) const;

    // What a bullet reads every frame leads: each step of the flight the target layers and the move
    // sequence, and its picture the two scales, which then share their lines of memory.

    /// The bullet's own.
    CollisionLayer Layer = CollisionLayer::Default;
    /// Of the box and the effects.
    float Scale = 1.0f;
    float BulletEffectScale = 1.0f;
    /// What it collides with.
    CollisionLayers TargetLayers;
    std::vector<BulletMoveSequenceItem> MoveSequence;
    Ref<Object> Owner;
    /// What its explosion damages, when that differs.
    std::optional<CollisionLayers> DamageLayers;
    /// Carried only: it does not change the damage.
    float DamageMultiplier = 1.0f;
    float SpeedMultiplier = 1.0f;
    float StunDuration = 0.0f;
    CharacterElement Element = CharacterElement::Neutral;
    /// For guided and curved bullets.
    Ref<Targetable> SingleTarget;
    /// For target-curved bullets.
    std::optional<Vector3> TargetPosition;
    bool CheckSkillImmune = false;
    int SkillDamageLabelType = 0;
    std::optional<float> LifeTime;
    std::optional<BulletFragment> Fragment;
    int HealDropPointIncrease = 0;
    Ref<GameCharacter> OwnerCharacter;
    bool IsSkill = false;
    std::string WeaponSoundType;
};

} // namespace halvek
