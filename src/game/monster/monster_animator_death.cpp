// The half of MonsterAnimator that plays deaths, knock-downs and revivals.

#include "engine/math/random.h"
#include "foundation/util/common_util.h"
#include "game/battle/camera_facing_billboard.h"
#include "game/data/settings/g.h"
#include "game/monster/game_monster.h"
#include "game/monster/monster_animator.h"

namespace halvek {
namespace {

constexpr Color kDeathRed{1.0f, 0.0f, 0.0f};
// Black at a weight of 0.3, so the corpse is darkened and not blacked out once the red flash has
// passed.
constexpr Color kCorpseShade{0.0f, 0.0f, 0.0f, 0.3f};
constexpr float kDeathFlashHold = 0.05f;
constexpr float kDeathFlashFade = 0.1f;
constexpr float kCorpseAlpha = 0.05f;
constexpr float kCorpseFadeTime = 0.5f;
/// The share of `MonsterDeathTime` for which a corpse stays solid.
constexpr float kCorpseSolidShare = 0.3f;

/// When the skeletons' own "Die" touches down.
constexpr float kDieAnimationFlight = 0.5666667f;
/// The share of a flight spent rising.
constexpr float kRiseShare = 0.2f;
constexpr float kRollTurn = 720.0f;
constexpr float kRollSpread = 45.0f;

constexpr float kDeathSpringTime = 0.2f;
constexpr float kSplitSpringTime = 1.0f;
constexpr float kDeathSpringAmplitude = 1.0f;
constexpr float kDeathSpringPeriod = 0.6f;

constexpr Vector3 kBossShudder{0.5f, 0.0f, 0.0f};
constexpr float kBossShudderCycle = 0.16f;
constexpr float kBossBlinkCycle = 0.2f;

constexpr float kToppleAngle = 90.0f;
constexpr float kToppleTime = 0.2f;

// Either sign, about evenly. A caller that needs a throw and a roll to agree draws once and uses
// the result for both.
float CoinSign() {
    return Random::Value() > 0.5f ? 1.0f : -1.0f;
}

// The record's own scale wins over the game settings, state by state. Any other hit state gets a
// factor of 1 on each axis.
Vector3 DeathSquash(HitState state, const MonsterDeathAnimation& death) {
    const GameSettings& settings = G::GameSettings();
    switch (state) {
        case HitState::Normal: return death.NormalScale.value_or(settings.MonsterDeathScaleNormal);
        case HitState::Critical: return death.CriticalScale.value_or(settings.MonsterDeathScaleCritical);
        case HitState::Resist: return death.ResistScale.value_or(settings.MonsterDeathScaleResist);
        default: return Vector3(1.0f);
    }
}

} // namespace

// `PlayAnimation` changes nothing when it fails, so a skeleton without "Die" simply falls through
// to the looped "Attacked". The body fades out completely and is not thrown.
void MonsterAnimator::PlayDie() {
    ResetTransition();
    if (!PlayAnimation("Die", false)) PlayAnimation("Attacked", true);
    FadeCorpse(0.0f);
}

// The reset has to come first: it stops every channel, and would cut off those that the rest of
// the method starts.
void MonsterAnimator::PlayDie(HitState state, bool isAlpha, const MonsterDeathAnimation* overrideParameter) {
    ResetTransition();
    const GameSettings& settings = G::GameSettings();
    const MonsterDeathAnimation& death =
        overrideParameter ? *overrideParameter : _gameMonster->Descriptor->DeathAnimation;

    // Without an angle in the record, the roll is two turns give or take 45 degrees, so between
    // 675 and 765.
    const float rollAngle =
        death.RollAngle ? *death.RollAngle : kRollTurn + Random::Range(-kRollSpread, kRollSpread);
    // A record that leaves these out gets a random side on x, but always the positive direction on
    // z.
    const float xSign = death.RandomXDirection.value_or(true) ? CoinSign() : 1.0f;
    const float zSign = death.RandomZDirection.value_or(false) ? CoinSign() : 1.0f;
    // One draw scales both time and distance, so at a rate of 1.2 the corpse flies 1.2 times as
    // far and takes 1.2 times as long.
    const float rate =
        CommonUtil::RandomRange(death.RateRange.value_or(settings.MonsterDeathAnimationRateRange));

    const bool rolling = state == HitState::Critical && death.Roll;
    float duration = death.Duration.value_or(settings.MonsterDeathAnimationTime) * rate;
    // A rolling corpse never tries "Die". Otherwise, once "Die" has started and the record sets no
    // duration, the flight takes the animation's own time, without the rate, so that the body
    // lands when the drawn one does.
    if (rolling || !PlayAnimation("Die", false)) {
        PlayAnimation("Attacked", true);
    } else if (!death.OverrideDuration) {
        duration = kDieAnimationFlight;
    }

    const Vector3 distance = death.Distance.value_or(settings.MonsterDeathAnimationDistance) * rate;
    // The landing height counts from the start of the flight: a monster at height 1.5 gets -1.5
    // and ends at height 0. The roll below shares the sign of x, so it turns according to the side
    // of the throw.
    Fling(distance * Vector3(xSign, 1.0f, zSign), -_gameMonster->Position().y, duration);
    if (rolling) Spin(xSign * rollAngle, duration);

    SetColor(kDeathRed);
    SetColorTransition(kCorpseShade, kDeathFlashFade, kDeathFlashHold);
    if (isAlpha) FadeCorpse(kCorpseAlpha);
    SpringToRestScale(DeathSquash(state, death), kDeathSpringTime, kDeathSpringAmplitude, kDeathSpringPeriod);
}

// The shake fills the whole looting time, while the blinking stops short by the length of the fade
// that follows it. With 3 seconds, 2.5 are left for blinking: 12 whole blinks take 2.4, and the
// fade ends at 2.9.
void MonsterAnimator::PlayBossDie() {
    ResetTransition();
    if (!PlayAnimation("Attacked", true)) PlayAnimation("Defeat", true);
    const float duration = G::GameSettings().BossLootingTime;
    ShakeBoss(duration);
    BlinkBoss(duration - kCorpseFadeTime);
}

// A cycle goes from the centre to one side, across to the other and back. The crossing is twice as
// long and gets twice the time, which keeps the speed even. Only whole cycles are laid, so the
// body ends at the centre.
void MonsterAnimator::ShakeBoss(float duration) {
    constexpr float kQuarter = kBossShudderCycle / 4.0f;
    int count = 0;
    for (int cycles = FloorToInt(duration / kBossShudderCycle); cycles > 0; --cycles) {
        _positionOffsetAnimation.SetTween(count++, {}, kBossShudder, kQuarter, EaseType::Linear);
        _positionOffsetAnimation.SetTween(count++, kBossShudder, -kBossShudder, 2.0f * kQuarter,
                                          EaseType::Linear);
        _positionOffsetAnimation.SetTween(count++, -kBossShudder, {}, kQuarter, EaseType::Linear);
    }
    Play(_positionOffsetAnimation, count);
}

void MonsterAnimator::BlinkBoss(float duration) {
    // The same red at weight zero, so a blink changes only the strength of the tint and never its
    // hue.
    constexpr Color kUnlit = kDeathRed.WithAlpha(0.0f);
    constexpr float kHalf = kBossBlinkCycle / 2.0f;
    SetColor(kUnlit);
    int count = 0;
    for (int blinks = FloorToInt(duration / kBossBlinkCycle); blinks > 0; --blinks) {
        _colorAnimation.SetTween(count++, kUnlit, kDeathRed, kHalf, EaseType::Linear);
        _colorAnimation.SetTween(count++, kDeathRed, kUnlit, kHalf, EaseType::Linear);
    }
    // The last blink starts the fade, which needs no delay of its own. With no whole blink to
    // play, the index would be -1, hence the check.
    if (count > 0) _colorAnimation.TweenList[count - 1].OnComplete = {this, &MonsterAnimator::FadeBoss};
    Play(_colorAnimation, count);
}

void MonsterAnimator::FadeBoss() {
    SetAlphaTransition(0.0f, kCorpseFadeTime, 0.0f);
}

// Lands at the height it started from, after one full turn towards the side it is thrown to. Its
// flight time is also the length of the stun that `MonsterConditionExtension::PlayDeadSpawn` sets.
void MonsterAnimator::PlayDeadSpawn() {
    ResetTransition();
    const GameSettings& settings = G::GameSettings();
    const float side = CoinSign();
    Fling(settings.MonsterDeathAnimationDistance * Vector3(side, 1.0f, 1.0f), 0.0f,
          settings.MonsterDeathAnimationTime);
    Spin(side * 360.0f, settings.MonsterDeathAnimationTime);
    SpringToRestScale(settings.MonsterDeathScaleNormal, kSplitSpringTime, kDeathSpringAmplitude,
                      kDeathSpringPeriod);
}

// Does not reset everything: tint, fade and scale carry on. The offset channel is stopped and its
// offset cleared, and the pivot is moved before the quarter turn begins. `PlayStand` takes back
// pivot and turn at once, without a tween.
void MonsterAnimator::PlayFallDown() {
    _positionOffsetAnimation.InitTween(0);
    _billboard->PositionOffset = {};
    PivotAboutCentre();
    Spin(CoinSign() * kToppleAngle, kToppleTime);
}

void MonsterAnimator::PlayStand() {
    _billboard->RotationPivot = {};
    _billboard->RotationOffset = {};
}

// The reset takes away the tint, fade and turn that a death has left, but the body stays where its
// flight brought it.
void MonsterAnimator::PlayRevive() {
    StopAnimation();
    ResetTransition();
    PlayAnimation("Special", false);
}

/// `landingHeight` is measured from where the flight begins.
void MonsterAnimator::Fling(const Vector3& distance, float landingHeight, float duration) {
    // Sideways motion eases out over the whole flight, while height has two segments: a fifth of
    // the time to rise, the rest to fall and bounce. For a height of 2 and a duration of 0.5, the
    // top is reached after 0.1 seconds and the fall takes 0.4.
    _positionXAnimation.SetTween(0, 0.0f, distance.x, duration, EaseType::OutQuad);
    Play(_positionXAnimation, 1);
    _positionYAnimation.SetTween(0, 0.0f, distance.y, kRiseShare * duration, EaseType::OutCirc);
    _positionYAnimation.SetTween(1, distance.y, landingHeight, (1.0f - kRiseShare) * duration,
                                 EaseType::OutBounce);
    Play(_positionYAnimation, 2);
    _positionZAnimation.SetTween(0, 0.0f, distance.z, duration, EaseType::OutQuad);
    Play(_positionZAnimation, 1);
}

void MonsterAnimator::Spin(float degrees, float duration) {
    _rotationOffsetAnimation.SetTween(0, 0.0f, degrees, duration, EaseType::Linear);
    Play(_rotationOffsetAnimation, 1);
}

// With a `MonsterDeathTime` of 2 seconds, the corpse stays solid for 0.6 and then fades for 0.5.
void MonsterAnimator::FadeCorpse(float alpha) {
    SetAlphaTransition(alpha, kCorpseFadeTime, kCorpseSolidShare * G::GameSettings().MonsterDeathTime);
}

} // namespace halvek
