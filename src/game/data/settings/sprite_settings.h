/*
 * Groups sprite assets into one record for currencies and one for elements, with static lookups
 * that pick a sprite by enum value. The lookups read the instance that value() returns, while
 * currencyIcon() and elementIcon() read the object they are called on. Each record describes its
 * own members, and the outer Describe names just the two records.
 */
#pragma once

#include "engine/reflect/fields.h"
#include "engine/render/sprite.h"
#include "engine/resources/asset.h"
#include "game/data/types/character_element.h"

namespace halvek {

/// The icons of currencies and elements.
struct SpriteSettings {
    struct Currency {
        static void Describe(Fields<Currency>& fields);

        Asset<Sprite> m_gold, m_gem, m_pointR;
        Asset<Sprite> m_coinNeutral, m_coinFire, m_coinWater, m_coinWood;
        Asset<Sprite> m_soulStone, m_piece, m_pieceShiny;
        Asset<Sprite> m_dungeonKey, m_dungeonSpecialKey;
        Asset<Sprite> m_scrollAttack, m_scrollHP, m_scrollCriDmg, m_scrollCriRate;
        Asset<Sprite> m_cash;
    };

    struct ElementIcon {
        static void Describe(Fields<ElementIcon>& fields);

        Asset<Sprite> m_iconNeutral, m_iconFire, m_iconWater, m_iconWood;
    };

    static void Describe(Fields<SpriteSettings>& fields);
    // Gives the shared settings, not a copy.
    static SpriteSettings& value();

    /// Null for a value that is no currency or element.
    static std::shared_ptr<Sprite> GetIcon(CURRENCY currency);
    static std::shared_ptr<Sprite> GetIcon(CharacterElement element);

    const Currency& currencyIcon() const { return m_currencyIcon; }
    const ElementIcon& elementIcon() const { return m_elementIcon; }

    Currency m_currencyIcon;
    ElementIcon m_elementIcon;
};

} // namespace halvek
