/*
 * Drives a character's figure through tweens: scale goes to the body, leaps to the body's parent,
 * spins and lunges to the billboard's offsets, and tints and fades to the spine. Scale, tint and
 * fade each have one handle, killed before the next tween starts, while a leap and its spin share
 * an id. Initialization, defeat and cheer begin with `ResetAnimation`; attacks and hits are laid
 * over whatever is playing.
 */
#include "game/battle/character_animator.h"

#include "engine/math/random.h"
#include "framework/skeleton/fast_spine.h"
#include "game/battle/camera_facing_billboard.h"

namespace halvek {
namespace {

constexpr float kBuffScale = 1.5f;
constexpr float kBuffSwellTime = 0.2f;

constexpr float kLeapRiseTime = 0.4f;
constexpr float kLeapFallTime = 1.6f;
constexpr float kLeapTime = kLeapRiseTime + kLeapFallTime;

constexpr float kTumbleLanding = -30.0f;
constexpr float kTumbleTurn = 540.0f;
constexpr float kTumbleFadeTime = 1.5f;
constexpr float kTumbleScale = 1.3f;
constexpr float kTumbleSwellTime = 0.8f;

constexpr float kCheerSpinDelay = 0.5f;
constexpr float kCheerSpinTime = 0.35f;

constexpr float kFeedbackTime = 0.5f;
constexpr Vector3 kAttackLunge{0.0f, 0.0f, 5.0f};
constexpr Color kHitTint{1.0f, 0.0f, 0.0f};

float DrawLeapSide() {
    return Random::Value() > 0.5f ? 1.0f : -1.0f;
}

float DrawLeapHeight() {
    return Random::Range(30.0f, 35.0f);
}

} // namespace

void CharacterAnimator::Describe(Fields<CharacterAnimator>& fields) {
    HALVEK_FIELDS(fields, _body, _defaultBodyScale, _defaultShadowScale, _spine, _billboard);
    HALVEK_ACTIONS(fields, OnInit);
}

// The shadow is stored first, because the reset inside `OnInit` rescales it.
void CharacterAnimator::Initialize(Ref<Transform> shadow) {
    _shadow = shadow;
    OnInit();
}

void CharacterAnimator::OnInit() {
    ResetAnimation();
    PlayWalk();
}

void CharacterAnimator::ResetAnimation() {
    SetColor(Color::Clear());
    _spineAlphaTweener.Kill();
    _spine->SetAlpha(1.0f);
    // Tweens are killed before the rest values are written, or a running one would write over
    // them. The leap and the spin animate fields of this component, so they are reached by their
    // id.
    Tweens::Kill(*_body);
    Tweens::Kill(*_billboard);
    Tweens::KillId(_tweenId);
    RestBodyScale();
    // Leaps add to the holder's position, so the sum of earlier ones is taken back here.
    _body->parent()->SetLocalPosition({});
    _billboard->PositionOffset = {};
    _billboard->RotationPivot = {};
    _billboard->RotationOffset = {};
    if (_shadow) _shadow->SetLocalScale(Vector3(_defaultShadowScale));
}

void CharacterAnimator::PlayAnimation(std::string_view animationName, bool loop) {
    _spine->PlayAnimation(animationName, loop);
}

void CharacterAnimator::PlayWalk() {
    PlayAnimation("Move", true);
}

void CharacterAnimator::SetColor(const Color& color) {
    // A tint still fading would overwrite the new color on its next update.
    _spineColorTweener.Kill();
    _spine->SetColor(color);
}

void CharacterAnimator::SetColorTransition(const Color& color, float duration, float delay) {
    _spineColorTweener.Kill();
    _spineColorTweener = Tweens::To(Property(*_spine, &FastSpine::Color, &FastSpine::SetColor), color,
                                    duration, {.delay = delay});
}

void CharacterAnimator::SetAlphaTransition(float alpha, float duration, float delay) {
    _spineAlphaTweener.Kill();
    _spineAlphaTweener = Tweens::To(Property(*_spine, &FastSpine::Alpha, &FastSpine::SetAlpha), alpha,
                                    duration, {.delay = delay, .ease = EaseType::OutExpo});
}

void CharacterAnimator::SetShadowEnable(bool enable) {
    if (_shadow) _shadow->object().SetActive(enable);
}

void CharacterAnimator::RestBodyScale() {
    _bodyScaleTweener.Kill();
    _body->SetLocalScale(Vector3(_defaultBodyScale));
}

// `factor` is relative to the rest scale: 1.5 with a rest scale of 0.12 gives 0.18.
void CharacterAnimator::TweenBodyScale(float factor, float duration, TweenOptions options) {
    _bodyScaleTweener.Kill();
    _bodyScaleTweener =
        Tweens::To(LocalScaleOf(*_body), Vector3(_defaultBodyScale * factor), duration, std::move(options));
}

void CharacterAnimator::PlayBuff(float duration) {
    // Read before `Start`, which makes the timer active. The timer in turn starts before the
    // routine, whose loop ends as soon as it finds the timer idle.
    const bool swollen = _playBuffTimer.Active();
    _playBuffTimer.Start(duration);
    if (!swollen) StartRoutine(ProcessBuff());
}

// Testing the timer every frame, instead of waiting a fixed time, lets a later `PlayBuff` extend
// the swell. For a buff shorter than the swell, the closing tween replaces the opening one midway.
Routine CharacterAnimator::ProcessBuff() {
    RestBodyScale();
    TweenBodyScale(kBuffScale, kBuffSwellTime, {.ease = EaseType::OutExpo});
    while (_playBuffTimer.Active()) co_yield NextFrame;
    TweenBodyScale(1.0f, kBuffSwellTime, {.ease = EaseType::InExpo});
}

void CharacterAnimator::PlayDie() {
    ResetAnimation();
    const float side = DrawLeapSide();
    const float sideways = Random::Range(20.0f, 50.0f);
    Leap(side * sideways, DrawLeapHeight(), kTumbleLanding);
    // Turns against the leap: with side 1 the figure flies towards positive x and spins by -495 to
    // -585 degrees.
    Spin(-side * (kTumbleTurn + Random::Range(-45.0f, 45.0f)), kLeapTime);
    // The fade waits 1.5 seconds and lasts 1.5, so it ends at 3 seconds, one second after the
    // leap.
    SetAlphaTransition(0.0f, kTumbleFadeTime, kTumbleFadeTime);

    const Vector3 center = _spine->GetBounds().center;
    // The center is read once and scaled anew on each update, so that the pivot follows the body
    // as it grows and the spin stays about its middle.
    const auto keepPivotCentered = [this, center] {
        _billboard->RotationPivot = _body->localScale() * center;
    };
    TweenBodyScale(kTumbleScale, kTumbleSwellTime,
                   {.ease = EaseType::OutQuint, .onUpdate = {this, keepPivotCentered}});
}

void CharacterAnimator::PlayHurray() {
    StartRoutine(ProcessHurray());
}

Routine CharacterAnimator::ProcessHurray() {
    ResetAnimation();
    const float side = DrawLeapSide();
    const float sideways = Random::Range(20.0f, 30.0f);
    // Landing at 0 returns the figure to its starting height, though not to its starting x.
    Leap(side * sideways, DrawLeapHeight(), 0.0f);
    co_yield WaitSeconds(kCheerSpinDelay);
    Spin(-side * 360.0f, kCheerSpinTime);
    co_yield WaitSeconds(kLeapTime);
}

// Both axes take 2 seconds: x in one tween, y in a rise of 0.4 and a fall of 1.6. Only the
// sequence has an update callback, and it applies both axes.
void CharacterAnimator::Leap(float sideways, float height, float landing) {
    _leapX.Clear();
    _leapY.Clear();
    Tweens::To(ValueOf(_leapX), sideways, kLeapTime, {.ease = EaseType::OutQuad, .id = _tweenId});
    Tweens::Sequence({.id = _tweenId, .onUpdate = {this, &CharacterAnimator::ApplyLeap}})
        .Append(Tweens::To(ValueOf(_leapY), height, kLeapRiseTime, {.ease = EaseType::OutCirc}))
        .Append(Tweens::To(ValueOf(_leapY), landing, kLeapFallTime, {.ease = EaseType::InOutQuad}));
}

// Moves the holder by what changed since the last update: values of 0, 3 and 5 give steps of 3 and
// 2. Adding steps, rather than setting a position, keeps any other movement of the holder.
void CharacterAnimator::ApplyLeap() {
    const auto change = [](TweenUpdateObject<float>& axis) {
        return axis.Value - std::exchange(axis.PrevValue, axis.Value);
    };
    Transform& holder = *_body->parent();
    holder.SetPosition(holder.position() + Vector3(change(_leapX), change(_leapY), 0.0f));
}

void CharacterAnimator::Spin(float degrees, float duration) {
    _spinAngle.Clear();
    // Goes through the billboard's offset, since the billboard rewrites the transform's rotation
    // in each late update.
    const auto turn = [this] { _billboard->RotationOffset = Euler(0.0f, 0.0f, _spinAngle.Value); };
    Tweens::To(ValueOf(_spinAngle), degrees, duration, {.id = _tweenId, .onUpdate = {this, turn}});
}

void CharacterAnimator::PlayAttack() {
    SetColor(Color::Clear());
    // The figure jumps to the full offset at once, and only the way back is tweened.
    _billboard->PositionOffset = kAttackLunge;
    Tweens::To(Property(*_billboard, _billboard->PositionOffset), Vector3(), kFeedbackTime);
}

void CharacterAnimator::PlayHit() {
    constexpr float kShakeTime = 0.2f, kAmplitude = 0.1f, kPeriod = 0.12f;
    SetColor(kHitTint);
    // The target is the same red without alpha, so the tint loses strength but keeps its hue.
    SetColorTransition(kHitTint.WithAlpha(0.0f), kFeedbackTime, 0.0f);
    // Starts the shake from the rest scale, so that quick hits in a row do not build on a scale
    // that is already displaced.
    RestBodyScale();
    _bodyScaleTweener =
        Tweens::Shake(LocalScaleOf(*_body), Vector3(2 * _defaultBodyScale), kShakeTime, kAmplitude, kPeriod);
}

} // namespace halvek
