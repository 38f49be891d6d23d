/*
 * Maps elements to their name texts and coins, and gives the damage rate between two elements. The
 * rate comes from a cycle of three elements, with neutral standing outside it.
 */
#include "game/data/types/character_element.h"

namespace halvek {

namespace {

constexpr float kNeutralTakenRate = 0.9f;
constexpr float kWeakTakenRate = 1.2f;
constexpr float kStrongTakenRate = 0.8f;

bool Overcomes(CharacterElement winner, CharacterElement loser) {
    using enum CharacterElement;
    return (winner == Water && loser == Fire) || (winner == Wood && loser == Water) ||
           (winner == Fire && loser == Wood);
}

} // namespace

std::string ElementExtensions::GetName(CharacterElement element) {
    switch (element) {
        case CharacterElement::Neutral: return "중립 속성";
        case CharacterElement::Fire: return "불 속성";
        case CharacterElement::Water: return "물 속성";
        case CharacterElement::Wood: return "나무 속성";
        default: return "없음";
    }
}

CURRENCY ElementExtensions::GetCurrency(CharacterElement element) {
    switch (element) {
        case CharacterElement::Fire: return CURRENCY::COIN_FIRE;
        case CharacterElement::Water: return CURRENCY::COIN_WATER;
        case CharacterElement::Wood: return CURRENCY::COIN_WOOD;
        default: return CURRENCY::COIN_NEUTRAL;
    }
}

std::vector<CURRENCY> ElementExtensions::GetOtherCurrency(CharacterElement element) {
    std::vector<CURRENCY> coins;
    // The coins come in the order of `kElements`. A value that is no element excludes nothing, so
    // all four coins are returned.
    for (const CharacterElement other : kElements) {
        if (other != element) coins.push_back(GetCurrency(other));
    }
    return coins;
}

float CharacterElementExtensions::GetTakenRate(CharacterElement target, CharacterElement attacker) {
    // Must come before the neutral check, or neutral against neutral would give 0.9 instead of 1.
    if (target == attacker) return 1.0f;
    if (target == CharacterElement::Neutral || attacker == CharacterElement::Neutral)
        return kNeutralTakenRate;
    // With 100 damage, water deals 120 to fire, and fire deals 80 to water.
    if (Overcomes(attacker, target)) return kWeakTakenRate;
    if (Overcomes(target, attacker)) return kStrongTakenRate;
    // Two different elements of the cycle never get here, since one of them overcomes the other.
    // This is left for `None` and `COUNT`.
    return 1.0f;
}

} // namespace halvek
