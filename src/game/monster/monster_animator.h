#pragma once

#include "engine/pools/pool_listener.h"
#include "framework/fx/simple_animation_sequence.h"
#include "framework/skeleton/fast_spine.h"
#include "game/data/tables/monster_descriptors.h"
#include "game/monster/hit_state.h"

namespace halvek {

class CameraFacingBillboard;
class GameMonster;
class SpriteRenderer;

/// Puts a monster on screen. It picks walking or standing by itself, lays a hurt face over that, and plays
/// eight small tween channels that lunge, shake, squash, tint, fade and fling the body.
class MonsterAnimator : public Component, public PoolListener {
public:
    static void Describe(Fields<MonsterAnimator>& fields);

    /// False, with nothing changed, when the skeleton has no such animation.
    bool PlayAnimation(std::string_view animationName, bool loop, float timeScale = 1.0f,
                       float timeSkip = 0.0f, float updateDelayTime = 0.0f, float updateDelayDuration = 0.0f);
    /// Plays a one-shot again and again while the condition holds and the monster lives.
    RoutineHandle PlayAnimationOnRepeat(std::string_view animationName, Handler<bool()> condition);
    void StopAnimation();
    void ClearPose();
    void SetSkin(std::string_view skinName);

    std::shared_ptr<const Animation> GetAnimationData(std::string_view animationName) const;
    /// The body's track; null when nothing plays there.
    TrackEntry* GetCurrentAnimationState() const;
    bool IsPlaying(std::string_view animationName) const;

    void PlayIdle();
    void PlayWalk();
    void PlayAttack();
    /// Steps back, then thrusts `range` ahead so as to land after `swingTime`.
    void PlayAttack(float range, float swingTime);
    void PlayHit(HitState state);

    /// The plain fade-out.
    void PlayDie();
    /// Flings the corpse, as the record says or else as the monster's row does.
    void PlayDie(HitState state, bool isAlpha, const MonsterDeathAnimation* overrideParameter);
    void PlayBossDie();
    /// Tumbles out of the monster that has just split.
    void PlayDeadSpawn();
    void PlayFallDown();
    void PlayStand();
    void PlayRevive();

    /// The alpha of a tint is its weight.
    void SetColor(const Color& c);
    void SetColorTransition(const Color& c, float duration, float delay);
    void SetAlphaTransition(float a, float duration, float delay, EaseType ease = EaseType::OutExpo);
    void SetTimeScale(float scale);
    /// Stops every channel and puts the body at rest. A flight already made is not undone.
    void ResetTransition();

    void OnSpawned() override;
    void OnDespawned() override { ResetTransition(); }

    float DefaultScale = 1.0f;
    float ShadowScale = 1.0f;
    Color ShadowColor = Color::White();

protected:
    void OnCreate() override;

private:
    void Update() override;
    void UpdateChannels();

    /// Every start of a channel goes through here; a stop needs nothing more than `InitTween(0)`.
    template <class T>
    void Play(SimpleAnimationSequence<T>& channel, int segments) {
        channel.InitTween(segments);
        _channelsMayPlay = true;
    }

    void CreateChannels();
    void BuildFacialAnimation();
    void ChooseBodyAnimation();
    Routine ProcessAnimationOnRepeat(std::shared_ptr<const Animation> animation, Handler<bool()> condition);

    void PlayFacialAnimation();
    void SpringToRestScale(const Vector3& factor, float duration, float amplitude, float period);
    void Fling(const Vector3& distance, float landingHeight, float duration);
    void Spin(float degrees, float duration);
    void FadeCorpse(float alpha);
    void ShakeBoss(float duration);
    void BlinkBoss(float duration);
    void FadeBoss();
    void PivotAboutCentre();
    void SetAlpha(float alpha);

    Ref<GameMonster> _gameMonster;
    /// False once an update has found every channel over, until one is started again. The channels lie on
    /// lines of their own, and a monster at rest, as most are, then looks at none of them. Beside the
    /// monster, which every update asks for too.
    bool _channelsMayPlay = false;
    Ref<Transform> _bodyTransform;
    Ref<FastSpine> _spine;
    Ref<CameraFacingBillboard> _billboard;
    Ref<SpriteRenderer> _shadow;
    Color _solidShadow;
    Bounds _spineBounds;
    float _timeScale = 1.0f;
    SimpleAnimationSequence<Vector3> _positionOffsetAnimation;
    SimpleAnimationSequence<float> _rotationOffsetAnimation;
    SimpleAnimationSequence<float> _positionXAnimation;
    SimpleAnimationSequence<float> _positionYAnimation;
    SimpleAnimationSequence<float> _positionZAnimation;
    SimpleAnimationSequence<Vector3> _scaleAnimation;
    SimpleAnimationSequence<Color> _colorAnimation;
    SimpleAnimationSequence<float> _alphaAnimation;
    bool _hasFacialAnimation = false;
};

} // namespace halvek
