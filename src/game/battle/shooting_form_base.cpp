/*
 * Builds a weapon by finding its behaviour class by name, and gives such classes help with
 * templates and target checks.
 */
#include "game/battle/shooting_form_base.h"

#include "game/battle/game_character.h"
#include "game/battle/resource_manager.h"

namespace halvek {

Ref<ShootingFormBase> ShootingFormBase::Create(const Descriptor& shootingForm, std::string name,
                                               GameCharacter& character) {
    if (!shootingForm) return {};
    const IClassShootingForm& desc = *shootingForm;
    const TypeInfo* descType = Types::Find(typeid(desc));
    // An unregistered descriptor or behaviour ends the call before any object is made.
    const TypeInfo* behaviour = descType ? Types::Find(descType->name + "Behaviour") : nullptr;
    if (!behaviour) return {};

    const Ref<Object> go = Object::Create(std::move(name));
    // Switched off before the component is added, so the form is not active while its character
    // and data are unset.
    go->SetActive(false);
    go->SetParent(character.object(), Keep::Local);
    auto& form = dynamic_cast<ShootingFormBase&>(go->AddComponent(*behaviour));
    form._gameCharacter = character;
    form._gameCharacterGo = character.object();
    form.Load(desc, character);
    return form;
}

Ref<Object> ShootingFormBase::LoadTemplate(const std::string& name) {
    return name.empty() ? nullptr : G::ResourceManager().LoadGameResource(name, "ShootingSkill");
}

// World x and z become the plane's axes: a form at (2, 5, 3) with offset (1, 0) gets a box centred
// on (3, 3).
Rect ShootingFormBase::BoxAt(Vector2 offset, Vector2 size) const {
    const Vector3 at = transform().position();
    return Rect::FromCenter(Vector2(at.x, at.z) + offset, size);
}

bool ShootingFormBase::AnyTargets(const Rect& box) {
    return !CollisionManager::QueryByBox(CollisionLayer::Enemy, box, 1,
                                         CollisionPredicate::TargetablePredicate)
                .empty();
}

} // namespace halvek
