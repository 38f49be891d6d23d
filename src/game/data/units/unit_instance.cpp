/*
 * Gives a soldier copy its identity: a GUID drawn when it is built, which together with the
 * character number forms the key that lists search by. The copy stores neither its unit nor its
 * name. Both are looked up by character number on request, and a missing row yields an empty name.
 */
#include "game/data/units/unit_instance.h"

#include <fmt/format.h>

#include "engine/math/random.h"
#include "game/data/profile/user_manager.h"

namespace halvek {

namespace {

/// A version 4 GUID. It comes from the game's random source, so a seeded game saves the same bytes.
std::string NewGuid() {
    const std::uint64_t high = Random::generator().Next();
    const std::uint64_t low = Random::generator().Next();
    // The literal 4 is the version digit. Shifting `low` by 50 leaves 14 bits, so the fourth group
    // runs from 8000 to bfff, which carries the variant bits 10.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff,
                       high & 0xfff, 0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

} // namespace

const UnitInstanceKey UnitInstanceKey::Empty;

void UnitInstanceKey::Describe(Fields<UnitInstanceKey>& fields) {
    HALVEK_FIELDS(fields, uniqueID, characterID);
}

UnitInstanceKey::UnitInstanceKey(const IUnitInstance* figure)
    : uniqueID(figure ? figure->uniqueID() : std::string()),
      characterID(figure ? figure->characterID() : 0) {}

void UnitInstance::Describe(Fields<UnitInstance>& fields) {
    HALVEK_FIELDS(fields, _uniqueID, _characterID, _position, _positionPrev);
}

UnitInstance::UnitInstance(int characterId, Vector2 position)
    : _uniqueID(NewGuid()), _characterID(characterId), _position(position) {}

std::shared_ptr<Unit> UnitInstance::GetUserUnit() const {
    return UserManager::GetUnit(_characterID);
}

std::string UnitInstance::charName() const {
    const auto row = Unit::GetCharacterData(_characterID);
    return row ? row->charName() : std::string();
}

} // namespace halvek
