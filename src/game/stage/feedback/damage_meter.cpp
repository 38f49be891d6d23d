/*
 * Adds each hit to its unit's meter and to a running total, then works out the share of every
 * meter again. Meters and total are static, so they outlive the scene component. That component
 * only clears them at a stage's start, through a subscription it drops when destroyed.
 */
#include "game/stage/feedback/damage_meter.h"

#include "game/battle/game_character.h"
#include "game/data/units/unit.h"
#include "game/stage/flow/game_scene.h"

namespace halvek {

float DamageMeter::GetContribution(float argTotalDamage) const {
    return argTotalDamage > 0.0f ? m_fDamage / argTotalDamage : 0.0f;
}

void DamageMeter::UpdateContribution(float argTotalDamage) {
    const float share = GetContribution(argTotalDamage);
    // The new share is stored before listeners hear of it, and an unchanged share raises nothing.
    if (std::exchange(m_fContribution, share) != share) onContribution.Call(shared_from_this());
}

void DamageMeterManager::OnStart() {
    GameScene::onStartStage.Add({this, &DamageMeterManager::OnStartStage});
}

void DamageMeterManager::OnDestroy() {
    GameScene::onStartStage.Delete({this, &DamageMeterManager::OnStartStage});
}

void DamageMeterManager::AddDamage(Ref<GameCharacter> argGameChar, float fDamage) {
    if (argGameChar && argGameChar->halvekCharData()) AddDamage(argGameChar->halvekCharData()->Id(), fDamage);
}

void DamageMeterManager::AddDamage(int argUnitID, float fDamage) {
    std::shared_ptr<DamageMeter> meter = s_dicDamageMeter.Get(argUnitID);
    if (!meter) s_dicDamageMeter[argUnitID] = meter = std::make_shared<DamageMeter>(argUnitID);

    // Both sums must grow before the shares are worked out. If one unit has dealt 30 and another
    // now deals 10, the total is 40 and the shares become 0.75 and 0.25.
    s_fTotalDamage += fDamage;
    meter->m_fDamage += fDamage;
    UpdateContribution();
    onDamage.Call(meter);
}

void DamageMeterManager::UpdateContribution() {
    for (const auto& [unitID, meter] : s_dicDamageMeter) meter->UpdateContribution(s_fTotalDamage);
}

void DamageMeterManager::ClearMeters() {
    s_fTotalDamage = 0.0f;
    s_dicDamageMeter.clear();
    onClear.Call();
}

} // namespace halvek
