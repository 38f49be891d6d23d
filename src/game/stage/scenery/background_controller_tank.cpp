/*
 * Shows the tank as a skeleton and plays its answers to hits, heals, wear and destruction.
 * ProcessSetCore puts a skeleton in place and, the first time, builds the tweens that the Show
 * methods later restart. Those methods look at which tweens are running to decide whether an
 * answer may start, and complete the ones that would write the same colour or position. Falling
 * and restoring share the position as well, and each completes the other first. OnCoreHpChanged
 * turns the hp ratio into a wear state, which selects the idle animation, the guide and the
 * bursts.
 */
#include "engine/core/format.h"
#include "engine/math/random.h"
#include "engine/resources/resources.h"
#include "engine/widgets/image.h"
#include "framework/fx/particle_util.h"
#include "framework/skeleton/fast_spine.h"
#include "framework/sound/sound_manager.h"
#include "game/stage/scenery/background_controller.h"

namespace halvek {

// One shower of bursts: how many, how large, and the seconds over which they are spread.
struct CollapseBursts {
    int count;
    float scale;
    float duration;
};

namespace {

constexpr Vector2 kTankArtSize{1024.0f, 182.0f};
constexpr const char* kIdleOfState[] = {"Idle_A", "Idle_B", "Idle_C"};
constexpr int kWreckedState = 2;
constexpr float kBatteredLoss = 0.3f;
constexpr float kWreckedLoss = 0.7f;

/// The alpha of a tint is its weight.
constexpr Color _stateColor[] = {
    {1.0f, 0.0f, 0.0f, 0.8f}, {0.58f, 0.61f, 1.0f, 0.8f}, {1.0f, 0.95f, 0.54f, 0.8f}};
constexpr Color kHealTint{1.0f, 1.0f, 0.3f, 0.8f};
constexpr Color kWreckTint{249 / 255.0f, 82 / 255.0f, 9 / 255.0f};

constexpr float kShakeOfLevel[] = {3.0f, 9.0f, 27.0f};
/// A quarter of one swing of any shake.
constexpr float kShakeBeat = 0.03f;
constexpr float kSinkDepth = 170.0f;
constexpr float kSinkDuration = 4.0f;
constexpr float kSinkSway = 14.0f;
constexpr float kSinkBlinkBeat = 0.24f;

/// For a battered, a nearly wrecked and a destroyed tank.
constexpr CollapseBursts kBurstsOfPhase[] = {{5, 1.0f, 1.5f}, {8, 1.3f, 1.5f}, {15, 1.5f, 7.0f}};
constexpr Vector2 kBurstReach{70.0f, 10.0f};

/// A sequence that is kept for restarting, and waits for the first.
TweenSequence KeptSequence(int loops = 1, Handler<void()> onUpdate = {}) {
    return Tweens::Sequence(
        {.loops = loops, .autoKill = false, .pause = true, .onUpdate = std::move(onUpdate)});
}

auto TintOf(FastSpine& spine) {
    return Property(spine, &FastSpine::Color, &FastSpine::SetColor);
}

void CompleteIfRunning(const Tween& tween) {
    // Jumps to the end values. A shake ends where it began and a flash ends without tint, so
    // completing either leaves the tank as it was at rest.
    if (tween.IsRunning()) tween.Complete();
}

} // namespace

Routine BackgroundController::ProcessLoadCore(int tankId) {
    const auto request =
        Resources::LoadAsync<SkeletonDataAsset>(Format("TankSpine/TankSpine_{0}/ModelTank", tankId));
    while (!request->isDone) co_yield NextFrame;
    // A failed load adds no entry, and ProcessSetCore then keeps the skeleton it had.
    if (request->asset) _tankSpines[tankId] = request->asset;
}

Routine BackgroundController::ProcessSetCore(int tankId) {
    if (!_tankSpines.contains(tankId)) co_yield ProcessLoadCore(tankId);

    if (const auto skeleton = _tankSpines.Get(tankId)) {
        // The component is reused when the tank changes, so the tint tweens, which are built once,
        // stay bound to it.
        _nearSpine = NearTexture->GetOrAddComponent<FastSpine>();
        _nearSpine->Load(skeleton);
        m_iTankID = tankId;
        // Stretches the art to the wanted size: 1344 / 1024 = 1.3125 across.
        NearTexture->transform().SetLocalScale(Vector3(sizeTank / kTankArtSize, 1.0f));
        SetupNearSpineState();
    }
    // Has to follow the spine's setup, because the tint tweens are built on the spine. Later calls
    // do nothing.
    Initialize();
}

void BackgroundController::SetupNearSpineState() {
    // The wear may change before a tank is in place. The state is kept, and its idle is chosen
    // once a skeleton is there.
    if (!_nearSpine || !_nearSpine->Skeleton()) return;
    // Clears what the previous idle left on bones and slots that the new one does not animate.
    _nearSpine->Skeleton()->SetToSetupPose();
    _nearSpine->PlayAnimation(kIdleOfState[_nearState], true);
}

void BackgroundController::Initialize() {
    if (std::exchange(m_bInitialized, true)) return;
    InitCoreHpGuide();
    InitCoreTweeners();
}

void BackgroundController::InitCoreHpGuide() {
    CoreHpGuide->object().SetActive(false);
    CoreHpGuide->SetColor(Color::White().WithAlpha(0.0f));
    _hpGuideTweener = TweenUtility::TweenTo(
        Property(*CoreHpGuide, &Image::color, &Image::SetColor), Color::White(), 1.0f,
        {.loops = kEndlessLoops, .loopType = LoopType::Yoyo, .autoKill = false, .pause = true});
}

// A tween keeps the start values that it first played from, so each is run through once here, from rest.
void BackgroundController::InitCoreTweeners() {
    Transform& tank = NearTexture->transform();
    // The rest position, taken before any tween moves the tank. Falling and restoring are both
    // placed relative to it.
    initPos = tank.localPosition();

    const auto moveUp = [&](float by, float duration) {
        return TweenUtility::TweenTo(LocalPositionOf(tank), kUp * by, duration, {.relative = true});
    };
    for (int level = 0; level < kDamageLevels; ++level) {
        const float reach = kShakeOfLevel[level];
        // Relative moves that add up to zero. Level 1 goes from 0 to -9, to 9 and back to 0 in
        // 0.12 s, and does so twice. A changed step must keep the sum at zero, or the tank would
        // creep with each hit.
        _hitPosTweener[level] = KeptSequence(2)
                                    .Append(moveUp(-reach, kShakeBeat))
                                    .Append(moveUp(2.0f * reach, 2.0f * kShakeBeat))
                                    .Append(moveUp(-reach, kShakeBeat));
        _hitPosTweener[level].Complete();
    }

    for (int tint = 0; tint < kHitTintCount; ++tint) {
        // The colours are listed in the order of HitTint, which serves as the index for both
        // arrays.
        _hitColorTweeners[tint] = CreateColorSequence(_stateColor[tint], 0.06f, 0.18f);
    }
    _healTweener = CreateColorSequence(kHealTint, 0.2f, 1.2f);
    InitFallingTweeners();

    // The tank is lowered first so that the relative move is recorded from the sunken position.
    // Completing it brings the tank back to rest.
    tank.SetLocalPosition(initPos - kUp * kSinkDepth);
    _restoreTweener = TweenUtility::TweenTo(
        LocalPositionOf(tank), kUp * kSinkDepth, 1.0f,
        {.relative = true, .autoKill = false, .ease = EaseType::OutBack, .pause = true});
    _restoreTweener.Complete();
}

void BackgroundController::InitFallingTweeners() {
    auto& [sinking, shaking, blinking] = _fallingTweeners;
    // Changes only the number in ty. The tank moves because the shaking sequence places it on each
    // update, so the two have to run together.
    sinking = TweenUtility::TweenTo(ValueOf(ty), -kSinkDepth, kSinkDuration,
                                    {.autoKill = false, .ease = EaseType::InQuart, .pause = true});

    // 4 s of sinking at 0.12 s a swing makes 33.3, rounded up to 34 swings or 4.08 s. Rounding up
    // keeps the tank being placed until the sinking has ended.
    shaking = KeptSequence(CeilToInt(kSinkDuration / (4.0f * kShakeBeat)),
                           {this, &BackgroundController::PlaceFallingTank})
                  .Append(TweenUtility::TweenTo(ValueOf(tx), kSinkSway, kShakeBeat))
                  .Append(TweenUtility::TweenTo(ValueOf(tx), -kSinkSway, 2.0f * kShakeBeat))
                  .Append(TweenUtility::TweenTo(ValueOf(tx), 0.0f, kShakeBeat));

    if (!_nearSpine) return;
    // Rounded up in the same way: 4 / 0.48 gives 9 blinks. The last step returns the alpha to
    // zero, so no tint remains.
    blinking =
        KeptSequence(CeilToInt(kSinkDuration / (2.0f * kSinkBlinkBeat)))
            .Append(TweenUtility::TweenTo(TintOf(*_nearSpine), kWreckTint, kSinkBlinkBeat))
            .Append(TweenUtility::TweenTo(TintOf(*_nearSpine), kWreckTint.WithAlpha(0.0f), kSinkBlinkBeat));
}

void BackgroundController::PlaceFallingTank() {
    // Both offsets go into one write, since separate tweens on the position would overwrite each
    // other.
    NearTexture->transform().SetLocalPosition(initPos + Vector3(tx.Value, ty.Value, 0.0f));
}

Tween BackgroundController::CreateColorSequence(Color targetColor, float changeDuration,
                                                float restoreDuration) {
    if (!_nearSpine) return {};
    // The same hue at zero alpha, so the flash fades only the weight of the tint and does not pass
    // through other colours.
    const Color untinted = targetColor.WithAlpha(0.0f);
    _nearSpine->SetColor(untinted);

    const Tween flash = KeptSequence()
                            .Append(TweenUtility::TweenTo(TintOf(*_nearSpine), targetColor, changeDuration,
                                                          {.ease = EaseType::OutExpo}))
                            .Append(TweenUtility::TweenTo(TintOf(*_nearSpine), untinted, restoreDuration));
    flash.Complete();
    return flash;
}

void BackgroundController::CompleteColorTweeners() {
    std::ranges::for_each(_hitColorTweeners, CompleteIfRunning);
    CompleteIfRunning(_healTweener);
}

void BackgroundController::CompletePosTweeners() {
    std::ranges::for_each(_hitPosTweener, CompleteIfRunning);
}

void BackgroundController::ShowCoreHit(int damageLevel) {
    const bool outshone = _healTweener.IsRunning() || _hitColorTweeners[kDefendedHit].IsRunning() ||
                          _hitColorTweeners[kInvincibleHit].IsRunning();
    // Throws for a level outside 0 to 2, and so must stay ahead of the subspan and the shift
    // below.
    const Tween& shake = _hitPosTweener.at(damageLevel);
    // A shake of the same or a higher level blocks this hit: level 1 is dropped while 1 or 2 runs,
    // but cuts in on 0.
    if (outshone || std::ranges::any_of(std::span(_hitPosTweener).subspan(damageLevel), &Tween::IsRunning))
        return;

    CompleteColorTweeners();
    // Heavier hits glow longer. The scales are 1, 1/2 and 1/4, so the flash of 0.24 s lasts 0.96 s
    // at level 2.
    _hitColorTweeners[kPlainHit].SetTimeScale(1.0f / static_cast<float>(1 << damageLevel));
    _hitColorTweeners[kPlainHit].Restart();
    CompletePosTweeners();
    shake.Restart();
}

void BackgroundController::ShowCoreDefenseHit() {
    // A plain hit is not checked for, as a defended one may replace it. The shake is that of the
    // lightest hit.
    if (_healTweener.IsRunning() || _hitColorTweeners[kInvincibleHit].IsRunning()) return;
    CompleteColorTweeners();
    _hitColorTweeners[kDefendedHit].Restart();
    CompletePosTweeners();
    _hitPosTweener.front().Restart();
}

void BackgroundController::ShowCoreInvincibleHit() {
    if (_healTweener.IsRunning()) return;
    CompleteColorTweeners();
    _hitColorTweeners[kInvincibleHit].Restart();
    // Ends a running shake without starting another, so the tank stands still.
    CompletePosTweeners();
}

void BackgroundController::ShowCoreHeal() {
    // Only the tint is replaced. A shake that is under way runs on.
    CompleteColorTweeners();
    _healTweener.Restart();
}

void BackgroundController::OnCoreHpChanged(Component& behaviour, float hpRatio) {
    const float loss = 1.0f - Clamp01(hpRatio);
    // A ratio of 0.5 is a loss of 0.5 and gives state 1, while 0.2 is a loss of 0.8 and gives
    // state 2. Ratios outside 0 to 1 were clamped above.
    const int state = loss > kWreckedLoss ? kWreckedState : loss > kBatteredLoss ? 1 : 0;
    // Without this, each change of hp would restart the idle and the pulse.
    if (state == _nearState) return;

    CoreHpGuide->object().SetActive(state == kWreckedState);
    if (state == kWreckedState) {
        _hpGuideTweener.Restart();
    } else {
        _hpGuideTweener.Pause();
    }

    // Bursts play only when the wear grows. A jump from 0 to 2 plays those of state 2 alone, and a
    // recovery plays none.
    if (state > _nearState) behaviour.StartRoutine(ProcessCoreStateChangeEffect(m_iTankID, state));
    // Must be set before the call below, which picks the idle by it.
    _nearState = state;
    SetupNearSpineState();
}

Routine BackgroundController::ProcessCoreStateChangeEffect(int argTankID, int phase) {
    SoundManager::ReqPlayEffectGroup("WallDamage");
    // Phases count from 1, so the table is read at phase - 1. Any other phase gives the sound but
    // no bursts.
    if (phase < 1 || phase > std::ssize(kBurstsOfPhase)) co_return;

    const ParticleUtil::Effect prefab = ParticleUtil::FindPrefab(Format("Tank_Collapse_{0}", argTankID));
    const CollapseBursts bursts = kBurstsOfPhase[phase - 1];
    for (int i = 0; i < bursts.count; ++i) {
        const float x = Random::Range(-kBurstReach.x, kBurstReach.x);
        const float z = Random::Range(-kBurstReach.y, kBurstReach.y);
        const ParticleUtil::Effect burst = ParticleUtil::Spawn(
            ParticleCategory::Default, prefab, Vector3(x, 0.0f, z), Quaternion(), RenderLayer::Near, true);
        ParticleUtil::SetSizeScale(burst, prefab, bursts.scale);
        // Spreads the bursts evenly: 5 in 1.5 s is one every 0.3 s, 15 in 7 s about one every 0.47
        // s.
        co_yield WaitSeconds(bursts.duration / static_cast<float>(bursts.count));
    }
}

Routine BackgroundController::CoProcessCoreStateChangeEffect(int phase) {
    // The tank's id is read at the call, so a later change of tank does not affect the routine.
    return ProcessCoreStateChangeEffect(m_iTankID, phase);
}

void BackgroundController::ShowCoreFalling() {
    SoundManager::ReqPlayEffectGroup("Wall_Collapse");
    CompletePosTweeners();
    CompleteColorTweeners();
    // Ends a rise that may still be running, which would otherwise write the position against the
    // fall.
    _restoreTweener.Complete();
    std::ranges::for_each(_fallingTweeners, &Tween::Restart);
}

void BackgroundController::ShowCoreRestore() {
    // Completing the fall puts the tank at full depth, where the rise begins.
    std::ranges::for_each(_fallingTweeners, CompleteIfRunning);
    _restoreTweener.Restart();
}

void BackgroundController::OnCoreDefeated() {
    // The pulse is stopped first, as it would overwrite the steady white set below.
    _hpGuideTweener.Pause();
    CoreHpGuide->object().SetActive(true);
    CoreHpGuide->SetColor(Color::White());
}

} // namespace halvek
