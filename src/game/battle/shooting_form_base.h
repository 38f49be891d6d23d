#pragma once

#include "engine/math/rect.h"
#include "engine/scene/transform.h"
#include "framework/fx/game_resource_entry.h"
#include "game/data/tables/shooting_skill.h"

namespace halvek {

class GameCharacter;

/// A weapon: a child of its character that attacks by itself for as long as it is active. The descriptor
/// class `X` of a skill's row is played by the class `XBehaviour`.
class ShootingFormBase : public Component {
public:
    using Descriptor = std::shared_ptr<IClassShootingForm>;

    /// The form starts inactive, at the character's feet. Empty for a null descriptor.
    static Ref<ShootingFormBase> Create(const Descriptor& shootingForm, std::string name,
                                        GameCharacter& character);

    /// Throws `std::bad_cast` for a descriptor of another kind.
    virtual void Load(const IClassShootingForm& desc, GameCharacter& character) = 0;
    virtual std::vector<GameResourceEntry> GetPreloadEntries() const = 0;
    virtual float GetAttackRange() const = 0;

protected:
    static Ref<Object> LoadTemplate(const std::string& name);

    /// A box on the battle plane, `offset` from the form.
    Rect BoxAt(Vector2 offset, Vector2 size) const;
    static bool AnyTargets(const Rect& box);

    Ref<GameCharacter> _gameCharacter;
    /// What the form's strikes name as their source.
    Ref<Object> _gameCharacterGo;
};

} // namespace halvek
