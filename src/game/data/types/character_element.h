#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/types/currency.h"

namespace halvek {

enum class CharacterElement { None, Neutral, Fire, Water, Wood, COUNT };
HALVEK_ENUM(CharacterElement, None, Neutral, Fire, Water, Wood, COUNT);

inline constexpr std::array kElements = {CharacterElement::Neutral, CharacterElement::Fire,
                                         CharacterElement::Water, CharacterElement::Wood};

constexpr bool IsElement(CharacterElement value) {
    return value > CharacterElement::None && value < CharacterElement::COUNT;
}

namespace ElementExtensions {

/// The text id of the element's name. Saved keys end in it too, so it never changes.
std::string GetName(CharacterElement element);

/// The element's coin; the neutral one for a value that is no element.
CURRENCY GetCurrency(CharacterElement element);
std::vector<CURRENCY> GetOtherCurrency(CharacterElement element);

} // namespace ElementExtensions

namespace CharacterElementExtensions {

/// The share of its damage that an attacker deals to a target. Water beats fire, fire wood, and wood water.
float GetTakenRate(CharacterElement target, CharacterElement attacker);

} // namespace CharacterElementExtensions

} // namespace halvek
