/*
 * Tosses buff pickups into play and applies what each kind does when a character takes it. `Spawn`
 * gets a pooled object and `Init` then gives it a random toss and restarts its pulse; the base
 * class moves it and calls `OnTaken` on a touch. Each override here calls the base `OnTaken`
 * first, which sends the pickup back to its pool, and then acts through the controller or the
 * party. Its fields are still read after that, so work that lasts longer must hold its own copies.
 */
#include "game/stage/pickups/buff_item_drop.h"

#include "foundation/util/common_util.h"
#include "framework/fx/particle_util.h"
#include "framework/fx/tween_utility.h"
#include "framework/sound/sound_manager.h"
#include "game/battle/character_animator.h"
#include "game/battle/game_character.h"
#include "game/battle/game_controller.h"
#include "game/battle/game_core.h"
#include "game/battle/party_controller.h"
#include "game/battle/skill_base.h"
#include "game/data/settings/g.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {
namespace {

constexpr float kBuffDriftReach = 600.0f;
// A requested spread narrower than this, either way, counts as 0 and gives the usual one.
constexpr float kSmallestSpread = 0.001f;
constexpr float kPulseScale = 1.5f;
/// The share of the pulse, which lasts as long as the bounce, in which it swells.
constexpr float kPulseSwell = 0.3f;

} // namespace

Ref<BuffItemDrop> BuffItemDrop::Spawn(GameController& controller, const std::string& prefabName,
                                      const Vector3& pos, float spreadX, bool isBounceBack) {
    // An unknown name gives a null template, which `SpawnFrom` turns into an empty result. `Init`
    // has to come after placing, since the toss is worked out from the pickup's position.
    const auto buff = SpawnFrom(controller, FindPooledPrefab(prefabName), pos).As<BuffItemDrop>();
    if (buff) buff->Init(spreadX, isBounceBack);
    return buff;
}

void BuffItemDrop::OnAwakeEvent() {
    Tf->SetLocalScale(Vector3(1.0f));
    // Built once and kept for reuse: without `autoKill = false` it would be gone after its first
    // run, and it stays paused until `Init` restarts it. Its two parts last 0.3 and 0.7, one
    // second in all, which lets `Init` fit it to any bounce through the time scale alone.
    _scalePulse = Tweens::Sequence({.autoKill = false, .pause = true})
                      .Append(Tweens::To(LocalScaleOf(*Tf), Vector3(kPulseScale), kPulseSwell,
                                         {.ease = EaseType::InOutCirc}))
                      .Append(Tweens::To(LocalScaleOf(*Tf), Vector3(1.0f), 1.0f - kPulseSwell,
                                         {.ease = EaseType::InQuad}));
}

void BuffItemDrop::Init(float spreadX, bool isBounceBack) {
    const GameSettings& settings = G::GameSettings();
    const float widest = std::abs(spreadX) >= kSmallestSpread ? spreadX : settings.BuffDropSpreadX;
    // A drop knocked back by a hit has its own bounce ranges and the full spread. Any other
    // spreads in proportion to its depth: at half of `kSpreadDepth`, a spread of 20 becomes 10.
    const DriftingToss toss{
        .bounceReach = CommonUtil::RandomRange(isBounceBack ? settings.OnHitItemDropBounceZRange
                                                            : settings.BuffDropBounceZRange),
        .bounceDuration = CommonUtil::RandomRange(isBounceBack ? settings.OnHitItemDropBounceDuration
                                                               : settings.BuffDropBounceDuration),
        .fallSpeed = CommonUtil::RandomRange(settings.BuffDropFallSpeedRange),
        .fallDepth = settings.BuffDropFallPosZ,
        .baseSpeed = settings.BuffDropFallBaseSpeed,
        .driftReach = kBuffDriftReach,
        .spread = widest * (isBounceBack ? 1.0f : Tf->position().z / kSpreadDepth),
    };
    StartToss(toss);

    // Stretches the one-second pulse over the bounce: a bounce of 0.5 seconds gives a scale of 2,
    // so it swells for 0.15 seconds and shrinks for 0.35. The lower bound keeps a duration of 0
    // from dividing by zero.
    _scalePulse.SetTimeScale(1.0f / std::max(toss.bounceDuration, Time::fixedDeltaTime()));
    _scalePulse.Restart();
    SoundManager::ReqPlayEffectGroup("ItemDrop_BuffAppearance");
}

void CoreHealItemDrop::Describe(Fields<CoreHealItemDrop>& fields) {
    fields.Base<BuffItemDrop>();
    HALVEK_FIELDS(fields, HealPercent);
}

void CoreHealItemDrop::OnTaken(Transform& character) {
    BuffItemDrop::OnTaken(character);
    const Ref<GameCore> core = Controller()->Core();
    // Without a core the pickup is still used up, but nothing is healed or announced.
    if (!core) return;
    core->HealByBodyHpPercent(HealPercent);
    Controller()->OnCoreHealBuffActivated(HealPercent);
}

void PowerUpItemDrop::Describe(Fields<PowerUpItemDrop>& fields) {
    fields.Base<BuffItemDrop>();
    HALVEK_FIELDS(fields, Duration, FireSpeedMultiplier, AttackPowerMultiplier, UseEffect, DurationEffect);
}

void PartyPowerUpItemDrop::Describe(Fields<PartyPowerUpItemDrop>& fields) {
    fields.Base<BuffItemDrop>();
    HALVEK_FIELDS(fields, Count);
}

void ElementPowerUpItemDrop::Describe(Fields<ElementPowerUpItemDrop>& fields) {
    fields.Base<PowerUpItemDrop>();
    HALVEK_FIELDS(fields, Element);
}

void ElementPowerUpItemDrop::OnTaken(Transform& character) {
    BuffItemDrop::OnTaken(character);
    for (const Ref<GameCharacter>& member : PartyController::playCharacters()) {
        // The element decides who is strengthened, not who took the pickup. If nobody matches, it
        // is used up all the same and the controller is still told.
        if (!member || member->Element() != Element) continue;
        member->GetCondition(CharacterCondition::AttackSpeed).Set(FireSpeedMultiplier, Duration);
        member->GetCondition(CharacterCondition::AttackPower).Set(AttackPowerMultiplier, Duration);
        if (member->Animator()) member->Animator()->PlayBuff(Duration);
        if (UseEffect) member->SpawnParticle(ParticleCategory::Item, UseEffect, RenderLayer::Near, true);
    }
    if (DurationEffect) ShowDurationEffect();
    Controller()->OnPowerUpBuffActivated(Duration);
}

void ElementPowerUpItemDrop::ShowDurationEffect() const {
    std::vector<Ref<Transform>> team;
    // The lasting effect goes on the whole party, whatever the element of each member.
    for (const Ref<GameCharacter>& member : Controller()->Party()->GetCharacters())
        team.push_back(member->transform());

    // Holds the effect by value, because the routine goes on after this call and must not reach
    // back into a pickup that may already be in use again.
    const auto hangOn = [effect = DurationEffect](Transform& member) {
        return ParticleUtil::Spawn(ParticleCategory::Skill, effect, member, RenderLayer::Near, true, true);
    };
    // The pickup is back in its pool, where it can run nothing.
    Controller()->StartRoutine(
        ParticleUtil::ProcessEveryEmitDuration(DurationEffect, Duration, std::move(team), hangOn));
}

void SkillRecoveryItemDrop::OnTaken(Transform& character) {
    BuffItemDrop::OnTaken(character);
    for (const Ref<GameCharacter>& member : PartyController::playCharacters()) {
        if (!member || !Serves(member->Element())) continue;
        // Passes over characters without an active skill or with uses left, so the pickup is not
        // spent on them. If nobody qualifies, it is used up without effect.
        if (!member->ActiveSkill() || member->ActiveSkill()->RemainCount() > 0) continue;
        member->ActiveSkill()->Reinit(true);
        Controller()->OnSkillRecovery(member->Index, Tf->position());
        // One pickup restores one character, the first match in party order.
        return;
    }
}

void ElementSkillRecoveryItemDrop::Describe(Fields<ElementSkillRecoveryItemDrop>& fields) {
    fields.Base<SkillRecoveryItemDrop>();
    HALVEK_FIELDS(fields, Element);
}

void SkipWaveItemDrop::Describe(Fields<SkipWaveItemDrop>& fields) {
    fields.Base<BuffItemDrop>();
    HALVEK_FIELDS(fields, Count);
}

void SkipWaveItemDrop::OnTaken(Transform& character) {
    BuffItemDrop::OnTaken(character);
    Controller()->WaveManager().SkipWave(Count);
    Controller()->OnShowWaveSkipSplash(G::GameSettings().WaveSkipEffectDuration);
}

} // namespace halvek
