/*
 * Turns a currency or an element into the sprite that stands for it. Both lookups go through
 * value(), which reaches the SpriteSettings held inside HalvekGameSettings, so a caller needs no
 * instance of its own. The chosen asset is resolved with Get() at each call, and nothing is cached
 * here. The Describe functions list the members for field reflection.
 */
#include "game/data/settings/sprite_settings.h"

#include "game/data/settings/halvek_game_settings.h"

namespace halvek {

void SpriteSettings::Currency::Describe(Fields<Currency>& fields) {
    HALVEK_FIELDS(fields, m_gold, m_gem, m_pointR, m_coinNeutral, m_coinFire, m_coinWater, m_coinWood,
                  m_soulStone, m_piece, m_pieceShiny, m_dungeonKey, m_dungeonSpecialKey, m_scrollAttack,
                  m_scrollHP, m_scrollCriDmg, m_scrollCriRate, m_cash);
}

void SpriteSettings::ElementIcon::Describe(Fields<ElementIcon>& fields) {
    HALVEK_FIELDS(fields, m_iconNeutral, m_iconFire, m_iconWater, m_iconWood);
}

void SpriteSettings::Describe(Fields<SpriteSettings>& fields) {
    HALVEK_FIELDS(fields, m_currencyIcon, m_elementIcon);
}

// The reference leads into the game settings themselves, so a change made through it shows in
// later lookups.
SpriteSettings& SpriteSettings::value() {
    return HalvekGameSettings::value().m_spriteSetting;
}

// A new currency needs a member, an entry in Describe and a case here; without the case it falls
// to the default and gives null.
std::shared_ptr<Sprite> SpriteSettings::GetIcon(CURRENCY currency) {
    // Bound by reference, since a copy would duplicate seventeen assets to read one.
    const Currency& icons = value().m_currencyIcon;
    switch (currency) {
        case CURRENCY::GOLD: return icons.m_gold.Get();
        case CURRENCY::GEM: return icons.m_gem.Get();
        case CURRENCY::R_POINT: return icons.m_pointR.Get();
        case CURRENCY::COIN_NEUTRAL: return icons.m_coinNeutral.Get();
        case CURRENCY::COIN_FIRE: return icons.m_coinFire.Get();
        case CURRENCY::COIN_WATER: return icons.m_coinWater.Get();
        case CURRENCY::COIN_WOOD: return icons.m_coinWood.Get();
        case CURRENCY::SOUL_STONE: return icons.m_soulStone.Get();
        case CURRENCY::PIECE: return icons.m_piece.Get();
        case CURRENCY::PIECE_SHINY: return icons.m_pieceShiny.Get();
        case CURRENCY::DUNGEON_KEY: return icons.m_dungeonKey.Get();
        case CURRENCY::DUNGEON_SPECIAL_KEY: return icons.m_dungeonSpecialKey.Get();
        case CURRENCY::SCROLL_ATTACK: return icons.m_scrollAttack.Get();
        case CURRENCY::SCROLL_HP: return icons.m_scrollHP.Get();
        case CURRENCY::SCROLL_CRI_DMG: return icons.m_scrollCriDmg.Get();
        case CURRENCY::SCROLL_CRI_RATE: return icons.m_scrollCriRate.Get();
        case CURRENCY::CASH: return icons.m_cash.Get();
        default: return nullptr;
    }
}

std::shared_ptr<Sprite> SpriteSettings::GetIcon(CharacterElement element) {
    const ElementIcon& icons = value().m_elementIcon;
    switch (element) {
        case CharacterElement::Neutral: return icons.m_iconNeutral.Get();
        case CharacterElement::Fire: return icons.m_iconFire.Get();
        case CharacterElement::Water: return icons.m_iconWater.Get();
        case CharacterElement::Wood: return icons.m_iconWood.Get();
        // CharacterElement::None ends up here, so a caller has to be ready for a null sprite.
        default: return nullptr;
    }
}

} // namespace halvek
