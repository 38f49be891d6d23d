/*
 * Builds a shot's property from the character that fires it, and derives from it what child
 * bullets carry.
 */
#include "game/battle/bullet/bullet_property.h"

#include <algorithm>

#include "game/battle/game_character.h"
#include "game/data/settings/g.h"

namespace halvek {

BulletProperty::BulletProperty(GameCharacter& character, CollisionLayers targetLayers)
    : BulletProperty(character.object(), CollisionLayer::Player, std::move(targetLayers)) {
    OwnerCharacter = character;
    Element = character.Element();
    // Read once, when the shot is made: a bullet keeps its scale even if the condition ends during
    // its flight.
    if (character.GetCondition(CharacterCondition::AttackPower).Active())
        BulletEffectScale = G::GameSettings().PlayerPowerUpBulletScale;
}

std::optional<BulletProperty> BulletProperty::CreateBulletProperty(Ref<GameCharacter> character,
                                                                   CollisionLayers targetLayers) {
    // The constructor takes a reference, so a missing character has to be turned away here.
    if (!character) return std::nullopt;
    return BulletProperty(*character, std::move(targetLayers));
}

BulletProperty BulletProperty::Copy() const {
    BulletProperty copy = *this;
    copy.LifeTime.reset();
    copy.MoveSequence.clear();
    // A child that kept this would burst into the same fragments again.
    copy.Fragment.reset();
    return copy;
}

bool BulletProperty::Targets(CollisionLayer layer) const {
    return std::ranges::count(TargetLayers, layer) > 0;
}

} // namespace halvek
