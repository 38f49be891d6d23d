#pragma once

#include "foundation/util/active_timer.h"
#include "framework/fx/tween_utility.h"

namespace halvek {

class CameraFacingBillboard;
class FastSpine;

/// Moves a character's figure: its walk, tints, the swell of a buff and the tumble of a defeat.
class CharacterAnimator : public Component {
public:
    static void Describe(Fields<CharacterAnimator>& fields);

    /// The shadow may be empty.
    void Initialize(Ref<Transform> shadow);
    void OnInit();
    /// Stops every motion, tint and fade, and puts the figure back at rest.
    void ResetAnimation();

    void PlayAnimation(std::string_view animationName, bool loop);
    void PlayWalk();
    /// Swells for `duration`; a second call only moves the end.
    void PlayBuff(float duration);
    void PlayDie();
    void PlayAttack();
    void PlayHit();
    void PlayHurray();

    void SetColor(const Color& color);
    void SetColorTransition(const Color& color, float duration, float delay);
    void SetAlphaTransition(float alpha, float duration, float delay);
    void SetShadowEnable(bool enable);

private:
    Routine ProcessBuff();
    Routine ProcessHurray();

    void RestBodyScale();
    void TweenBodyScale(float factor, float duration, TweenOptions options);
    void Leap(float sideways, float height, float landing);
    void ApplyLeap();
    void Spin(float degrees, float duration);

    /// Leaps move its parent.
    Ref<Transform> _body;
    Ref<Transform> _shadow;
    float _defaultBodyScale = 0.12f;
    float _defaultShadowScale = 0.5f;
    Ref<FastSpine> _spine;
    Ref<CameraFacingBillboard> _billboard;

    /// Shared by the tweens of a leap and its spin.
    int _tweenId = TweenUtility::GenerateTweenId();
    Tween _bodyScaleTweener;
    Tween _spineColorTweener;
    Tween _spineAlphaTweener;
    ActiveTimer _playBuffTimer{TimerUpdateType::Update};
    TweenUpdateObject<float> _leapX;
    TweenUpdateObject<float> _leapY;
    TweenObject<float> _spinAngle;
};

} // namespace halvek
