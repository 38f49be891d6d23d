/*
 * Spawns loot, tosses it and pays it out when a character takes it. A Spawn call gets an instance,
 * fills in what it is worth if the class needs that, and calls Init, which draws a random toss and
 * stores the flight speed. ProcessNormalMovement steps the toss until the bounce ends, then sends
 * the drop to the nearest character. The OnTaken overrides call their base first, so the common
 * handling and the sound come before the reward.
 */
#include "game/stage/pickups/loot_item_drop.h"

#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/util/common_util.h"
#include "framework/sound/sound_manager.h"
#include "game/battle/game_controller.h"
#include "game/data/profile/user_manager.h"
#include "game/data/settings/g.h"
#include "game/data/settings/sprite_settings.h"
#include "game/stage/flow/game_scene.h"

namespace halvek {
namespace {

constexpr float kLootDriftReach = 500.0f;

} // namespace

void LootItemDrop::Init(bool isBoss, float speed) {
    _defaultTargetSpeed = speed;
    if (isBoss) return StartBossToss();

    const GameSettings& settings = G::GameSettings();
    // Ranges are drawn anew for each drop, so loot dropped together separates. The spread scales
    // with depth: a drop at 112.5 gets half of CoinNormalDropSpreadX, one at 225 all of it.
    StartToss(DriftingToss{
        .bounceReach = CommonUtil::RandomRange(settings.CoinNormalDropBounceZRange),
        .bounceDuration = CommonUtil::RandomRange(settings.CoinNormalDropBounceDuration),
        .fallSpeed = CommonUtil::RandomRange(settings.CoinNormalDropFallSpeedRange),
        .fallDepth = settings.CoinNormalDropFallPosZ,
        .baseSpeed = settings.CoinNormalDropFallBaseSpeed,
        .driftReach = kLootDriftReach,
        .spread = Tf->position().z / kSpreadDepth * settings.CoinNormalDropSpreadX,
    });
}

void LootItemDrop::StartBossToss() {
    const GameSettings& settings = G::GameSettings();
    const float depth = Tf->position().z;
    const float reach = CommonUtil::RandomRange(settings.CoinBossDropBounceZRange);
    const float bounceTime = CommonUtil::RandomRange(settings.CoinBossDropBounceDuration);
    const float fallSpeed = CommonUtil::RandomRange(settings.CoinBossDropFallSpeedRange);
    // The way back covers the bounce, the depth and the rest behind the tank. With a reach of 30,
    // a depth of 200 and a speed of 50 that is 250 / 50 = 5 s.
    const float fallTime = TravelTime(reach + depth + kRestBehindTank, fallSpeed);
    const float spread = depth / kSpreadDepth * settings.CoinBossDropSpreadX;
    // The fall's end value is speed times time, which gives the same 250 back as a negative
    // distance. For a speed of 0 the time is 0 too, and so is the distance. The sideways move
    // lasts for bounce and fall together.
    StartToss(Toss{
        .bounce = {0.0f, reach, bounceTime, EaseType::OutCirc},
        .fall = {0.0f, -fallSpeed * fallTime, fallTime, EaseType::InQuad},
        .drift = {0.0f, -kLootDriftReach, TravelTime(kLootDriftReach, settings.CoinNormalDropFallBaseSpeed)},
        .sideways = {0.0f, Random::Range(-spread, spread), bounceTime + fallTime, EaseType::OutCubic},
    });
}

void LootItemDrop::ProcessNormalMovement() {
    // AdvanceToss reports the end of the bounce in one step only, so the search for a character is
    // made once. A drop that finds none then goes on with its toss.
    if (AdvanceToss()) FlyToNearestCharacter(_defaultTargetSpeed);
}

void LootItemDrop::OnTaken(Transform& character) {
    ItemDrop::OnTaken(character);
    SoundManager::ReqPlayEffectGroup(Sound);
}

Ref<GoldItemDrop> GoldItemDrop::Spawn(GameController& controller, std::int64_t argAmount, const Vector3& pos,
                                      bool isBoss, float speed) {
    const auto coin = SpawnFrom(controller, FindPooledPrefab("CoinDrop"), pos).As<GoldItemDrop>();
    if (!coin) return {};
    coin->_amount = argAmount;
    coin->Init(isBoss, speed);
    return coin;
}

void GoldItemDrop::OnTaken(Transform& character) {
    LootItemDrop::OnTaken(character);
    // The gold is credited before the event goes out, so listeners run after the payment.
    UserManager::AddUserGold(_amount);
    onTakenGoldItem.Call(*this, character);
}

void CurrencyItemDrop::Describe(Fields<CurrencyItemDrop>& fields) {
    fields.Base<LootItemDrop>();
    HALVEK_FIELDS(fields, _spriteRenderer);
}

Ref<CurrencyItemDrop> CurrencyItemDrop::Spawn(GameController& controller, CURRENCY argCurrency,
                                              std::int64_t argAmount, const Vector3& pos, bool isBoss,
                                              float speed) {
    const auto treasure = SpawnFrom(controller, FindPooledPrefab("CurrencyDrop"), pos).As<CurrencyItemDrop>();
    if (!treasure) return {};
    treasure->SetCurrency(argCurrency, argAmount);
    treasure->Init(isBoss, speed);
    return treasure;
}

void CurrencyItemDrop::SetCurrency(CURRENCY argCurrency, std::int64_t argAmount) {
    _currency = argCurrency;
    _amount = argAmount;
    // The icon is set on each spawn, as a reused instance may still show another currency. Without
    // a renderer the currency and the amount are stored all the same.
    if (_spriteRenderer) _spriteRenderer->SetSprite(SpriteSettings::GetIcon(argCurrency));
}

void CurrencyItemDrop::OnTaken(Transform& character) {
    LootItemDrop::OnTaken(character);
    // The mode is read when the treasure is taken, not when it is dropped.
    if (GameScene::currentMode() == GameScene::MODE::DUNGEON) {
        DungeonHooks::addDungeonDrop(_currency, _amount);
    } else {
        UserManager::AddMoney(_currency, _amount);
    }
}

Ref<KeyItemDrop> KeyItemDrop::Spawn(GameController& controller, Ref<Object> prefab, const Vector3& pos,
                                    bool isBoss, float speed) {
    const auto key = SpawnFrom(controller, prefab, pos).As<KeyItemDrop>();
    // Unlike coins and treasures, a key is spawned from the template that the caller hands in, and
    // it has no amount to set.
    if (key) key->Init(isBoss, speed);
    return key;
}

void KeyItemDrop::OnTaken(Transform& character) {
    LootItemDrop::OnTaken(character);
    // The controller hears of the key at the pickup, not at the spawn.
    Controller()->OnKeyGained();
}

} // namespace halvek
