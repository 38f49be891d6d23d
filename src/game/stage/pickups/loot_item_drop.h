#pragma once

#include "foundation/events/event_ex.h"
#include "game/data/types/currency.h"
#include "game/stage/pickups/item_drop.h"

namespace halvek {

class SpriteRenderer;

/// A pickup that finds the nearest character by itself once it has bounced. Each `Spawn` below gives an empty
/// handle when the pool or its template is missing.
class LootItemDrop : public ItemDrop {
public:
    /// A boss's loot is flung wider. `speed` is that of the flight.
    void Init(bool isBoss, float speed);

protected:
    void ProcessNormalMovement() override;
    void OnTaken(Transform& character) override;

private:
    void StartBossToss();

    float _defaultTargetSpeed = 1.0f;
};

/// A coin. It pays the player directly, even in a dungeon.
class GoldItemDrop : public LootItemDrop {
public:
    /// The coin, and the character who took it.
    static inline EventEx::Type<GoldItemDrop&, Transform&> onTakenGoldItem;

    static Ref<GoldItemDrop> Spawn(GameController& controller, std::int64_t argAmount, const Vector3& pos,
                                   bool isBoss, float speed);

    std::int64_t amount() const { return _amount; }

protected:
    void OnTaken(Transform& character) override;

private:
    std::int64_t _amount = 0;
};

/// A treasure of any currency. In a dungeon it joins the haul that is paid at the end.
class CurrencyItemDrop : public LootItemDrop {
public:
    static void Describe(Fields<CurrencyItemDrop>& fields);

    static Ref<CurrencyItemDrop> Spawn(GameController& controller, CURRENCY argCurrency,
                                       std::int64_t argAmount, const Vector3& pos, bool isBoss, float speed);

    void SetCurrency(CURRENCY argCurrency, std::int64_t argAmount);
    std::int64_t amount() const { return _amount; }

protected:
    void OnTaken(Transform& character) override;

private:
    CURRENCY _currency = CURRENCY::NONE;
    std::int64_t _amount = 0;
    Ref<SpriteRenderer> _spriteRenderer;
};

/// A key. A victory waits until all have been collected.
class KeyItemDrop : public LootItemDrop {
public:
    static Ref<KeyItemDrop> Spawn(GameController& controller, Ref<Object> prefab, const Vector3& pos,
                                  bool isBoss, float speed);

protected:
    void OnTaken(Transform& character) override;
};

} // namespace halvek
