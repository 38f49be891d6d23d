/*
 * Shows what a monster is doing by two means that run side by side: skeleton animations on a body
 * and a face track, and tween channels that drive the offset, turn, scale, tint and alpha of the
 * body and the flight of the monster itself. OnCreate finds the parts and builds the channels, so
 * it must run before anything is played. The play methods fill a channel's segments and start it;
 * Update then advances the channels and picks between idle and walk when nothing else holds the
 * body. `_timeScale` ties the body animation and the lunge together, so both change speed at once.
 */
#include "game/monster/monster_animator.h"

#include <cctype>

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/timelines.h"
#include "game/battle/camera_facing_billboard.h"
#include "game/data/settings/g.h"
#include "game/monster/game_monster.h"

namespace halvek {
namespace {

constexpr std::string_view kIdleAnimation = "Idle";
constexpr std::string_view kMoveAnimation = "Move";
constexpr std::string_view kAttackAnimation = "Attack";
constexpr std::string_view kFacialAnimation = "AttackedFacial";
// The face has a track of its own, so a flinch can play over whatever the body is doing.
constexpr int kBodyTrack = 0;
constexpr int kFaceTrack = 1;
constexpr float kFacialDuration = 0.2f;

// The times of a lunge in seconds, at a time scale of 1.
constexpr float kThrustTime = 0.05f;
constexpr float kLongestWindUp = 0.7f;
constexpr float kRecoveryTime = 0.3f;

constexpr float kFlashFadeTime = 0.1f;
// Takes the place of the alpha in the hit's settings, whatever that is.
constexpr float kBossFlashWeight = 0.6f;
constexpr Vector3 kBossShake{0.0f, 0.0f, 0.3f};
/// A hit's squash is given for a body this many skeleton units across; a larger one dents by as many units.
constexpr float kSquashReferenceSize = 15.0f;

/// A channel that sets its target to the value that the segment has reached.
template <class T, class Set>
SimpleAnimationSequence<T> AbsoluteChannel(int segments, Set set) {
    // The interpolation is not clamped because the elastic eases overshoot: from 0 to 10, a
    // fraction of 1.2 must give 12 for the spring to show.
    const auto update = [set](float, float fraction, const SimpleAnimationTween<T>& tween) {
        set(LerpUnclamped(tween.StartValue, tween.EndValue, fraction));
    };
    return {update, false, segments};
}

/// A channel that adds its progress to the monster's position, along one of the monster's own axes.
SimpleAnimationSequence<float> FlightChannel(int segments, Ref<GameMonster> monster, Vector3 axis) {
    // Only the step since the last update is added, so other movement of the monster in the
    // meantime is kept. From 0 to 10, going from fraction 0.2 to 0.5 moves it by 3.
    const auto update = [=](float previous, float fraction, const SimpleAnimationTween<float>& tween) {
        monster->Move(monster->transform().localRotation() * axis *
                      ((fraction - previous) * (tween.EndValue - tween.StartValue)));
    };
    return {update, false, segments};
}

/// Fills the channel's segments for a move from one value to another, and returns how many there are.
template <class T>
int SetTransition(SimpleAnimationSequence<T>& channel, const T& from, const T& to, float duration,
                  float delay, EaseType ease) {
    // A delay costs a segment of its own that holds the start value, so a channel used here needs
    // room for two.
    int count = 0;
    if (delay > 0.0f) channel.SetTween(count++, from, from, delay, EaseType::Linear);
    channel.SetTween(count++, from, to, duration, ease);
    return count;
}

const HitAnimation& HitAnimationOf(HitState state) {
    const GameSettings& settings = G::GameSettings();
    switch (state) {
        case HitState::Critical: return settings.MonsterCriticalHit;
        case HitState::Resist: return settings.MonsterResistHit;
        case HitState::Armor: return settings.MonsterArmorHit;
        case HitState::Invincible: return settings.MonsterInvincibleHit;
        case HitState::Normal: break;
    }
    return settings.MonsterNormalHit;
}

// Channels run from 0 to 255 in the settings and from 0 to 1 in a Color: 51 becomes 0.2.
Color FlashOf(const HitAnimation& hit) {
    const auto channel = [&](int i) { return static_cast<std::uint8_t>(hit.Color[i]) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

// A squash of 0.8 stays 0.8 at size 15 and becomes 0.9 at size 30, a dent of 3 units in both
// cases. A size of zero, as from empty bounds, leaves the squash as it is instead of dividing by
// it.
float SquashFactor(float squash, float size) {
    return size > 0.0f ? (squash - 1.0f) * kSquashReferenceSize / size + 1.0f : squash;
}

bool IsFaceName(std::string_view name) {
    constexpr std::string_view kPrefix = "face";
    // Only the name is lowered, so the prefix must be written in lower case. "Face_L" matches;
    // "fa" does not, as the lengths differ. The unsigned char keeps letters outside ASCII from
    // reaching tolower as negative numbers.
    return std::ranges::equal(name.substr(0, kPrefix.size()), kPrefix, {},
                              [](unsigned char c) { return std::tolower(c); });
}

bool MovesFace(const Timeline& timeline, const SkeletonData& data) {
    if (timeline.frames.empty()) return false;
    // `target` is an index into the slots for colour and attachment timelines and into the bones
    // for the others, so the kind has to be known before the name is looked up.
    if (timeline.Kind() == TimelineKind::Color) return IsFaceName(data.slots[timeline.target].name);
    if (timeline.Kind() != TimelineKind::Attachment) return IsFaceName(data.bones[timeline.target].name);

    const SlotData& slot = data.slots[timeline.target];
    // A slot without an attachment at rest is left out, since ExtractFace ends the timeline on
    // that attachment.
    return !slot.name.empty() && !slot.attachmentName.empty() &&
           (IsFaceName(slot.name) || IsFaceName(slot.attachmentName));
}

/// The face's share of a flinch, ending at rest. Null when the flinch leaves the face alone.
std::shared_ptr<Animation> ExtractFace(const Animation& flinch, const SkeletonData& data) {
    const auto face = std::make_shared<Animation>();
    face->name = kFacialAnimation;
    face->duration = kFacialDuration;
    // Timelines of other kinds are not taken over. The copies end up grouped in this order, not in
    // the order of the flinch.
    for (const TimelineKind kind : {TimelineKind::Rotate, TimelineKind::Translate, TimelineKind::Scale,
                                    TimelineKind::Color, TimelineKind::Attachment}) {
        for (const auto& timeline : flinch.timelines) {
            if (timeline->Kind() != kind || !MovesFace(*timeline, data)) continue;
            Timeline& copy = *face->timelines.emplace_back(timeline->CopyHeldUntil(kFacialDuration));
            // The last key goes back to the attachment of the setup pose, so that the face does
            // not stay in its pained look after the flinch.
            if (kind == TimelineKind::Attachment)
                static_cast<AttachmentTimeline&>(copy).attachmentNames.back() =
                    data.slots[copy.target].attachmentName;
        }
    }
    return face->timelines.empty() ? nullptr : face;
}

} // namespace

void MonsterAnimator::Describe(Fields<MonsterAnimator>& fields) {
    HALVEK_FIELDS(fields, DefaultScale, ShadowScale, ShadowColor);
}

void MonsterAnimator::OnCreate() {
    _gameMonster = GetComponent<GameMonster>();
    _bodyTransform = _gameMonster->Body;
    _bodyTransform->SetLocalScale(Vector3(DefaultScale));

    _spine = _bodyTransform->GetComponent<FastSpine>();
    // The bounds read next and the facial animation both need a loaded skeleton.
    if (!_spine->Skeleton()) _spine->Load(_spine->DataAsset.Get());
    _spineBounds = _spine->GetBounds();
    _billboard = _bodyTransform->GetComponent<CameraFacingBillboard>();
    if (_gameMonster->Shadow) _shadow = _gameMonster->Shadow->GetComponent<SpriteRenderer>();
    // The shadow's full colour is kept because SetAlpha multiplies it anew each time. Working from
    // the current colour, repeated fades would add up.
    if (_shadow) _solidShadow = _shadow->color();

    CreateChannels();
    BuildFacialAnimation();
}

void MonsterAnimator::CreateChannels() {
    // A lunge takes up to four segments: standing, drawing back, thrusting and returning. The
    // shake of a hit uses the same channel, so the two cannot run together.
    _positionOffsetAnimation =
        AbsoluteChannel<Vector3>(4, [this](const Vector3& offset) { _billboard->PositionOffset = offset; });
    _rotationOffsetAnimation = AbsoluteChannel<float>(
        1, [this](float degrees) { _billboard->RotationOffset = AngleAxis(degrees, kForward); });
    _positionXAnimation = FlightChannel(1, _gameMonster, kRight);
    _positionYAnimation = FlightChannel(2, _gameMonster, kUp);
    _positionZAnimation = FlightChannel(1, _gameMonster, kForward);
    _scaleAnimation = AbsoluteChannel<Vector3>(1, [this](const Vector3& scale) {
        _bodyTransform->SetLocalScale(scale);
        // The pivot is measured in world scale, so it is taken anew at every step of a squash.
        PivotAboutCentre();
    });
    // Two segments, as SetTransition needs one for the delay and one for the change.
    _colorAnimation = AbsoluteChannel<Color>(2, [this](const Color& tint) { _spine->SetColor(tint); });
    _alphaAnimation = AbsoluteChannel<float>(2, [this](float alpha) { SetAlpha(alpha); });
}

void MonsterAnimator::BuildFacialAnimation() {
    if (!_spine->Skeleton()) return;
    // Every monster of a kind shares the data, so only the first one builds it.
    SkeletonData& data = *_spine->Skeleton()->Data();
    // True when the data came with the animation or when an earlier monster of the kind has added
    // it.
    _hasFacialAnimation = data.FindAnimation(kFacialAnimation) != nullptr;
    const auto flinch = data.FindAnimation("Attacked");
    if (_hasFacialAnimation || !flinch) return;

    if (const auto face = ExtractFace(*flinch, data)) {
        // Added to the shared data under its own name, where the next monster's search finds it.
        data.animations.push_back(face);
        _hasFacialAnimation = true;
    }
}

// A pooled body may still have tracks and a pose from its last life. The tween channels are not
// touched here; ResetTransition deals with those.
void MonsterAnimator::OnSpawned() {
    _timeScale = 1.0f;
    StopAnimation();
}

void MonsterAnimator::Update() {
    // The flag spares a monster at rest the eight updates.
    if (_channelsMayPlay) UpdateChannels();
    // A monster that is down keeps the animation its death or revival has given it.
    if (!_gameMonster->IsDown() && _spine->AnimationState()) ChooseBodyAnimation();
}

void MonsterAnimator::UpdateChannels() {
    _positionOffsetAnimation.Update();
    _rotationOffsetAnimation.Update();
    _positionXAnimation.Update();
    _positionYAnimation.Update();
    _positionZAnimation.Update();
    _scaleAnimation.Update();
    _colorAnimation.Update();
    _alphaAnimation.Update();
    // Looked at after all have moved on, as a channel's callbacks may start another.
    _channelsMayPlay = !(_positionOffsetAnimation.IsComplete() && _rotationOffsetAnimation.IsComplete() &&
                         _positionXAnimation.IsComplete() && _positionYAnimation.IsComplete() &&
                         _positionZAnimation.IsComplete() && _scaleAnimation.IsComplete() &&
                         _colorAnimation.IsComplete() && _alphaAnimation.IsComplete());
}

void MonsterAnimator::ChooseBodyAnimation() {
    const TrackEntry* entry = GetCurrentAnimationState();
    if (_gameMonster->HasCondition(MonsterCondition::Sleep)) {
        // Only when something is playing, so a sleeper is put into its setup pose once and not
        // every frame.
        if (entry) StopAnimation();
        return;
    }
    const bool canMove = _gameMonster->CanMove();
    // A looping animation is never over by itself; one that plays once is over when its time has
    // passed the end.
    const bool isOver = !entry || (!entry->loop && entry->time > entry->endTime);
    // An unfinished animation is replaced only if it is the wrong one of the pair: idle while the
    // monster can move, or walk while it cannot. An attack is neither, so it plays to its end.
    if (!isOver && entry->animation->name != (canMove ? kIdleAnimation : kMoveAnimation)) return;
    canMove ? PlayWalk() : PlayIdle();
}

bool MonsterAnimator::PlayAnimation(std::string_view animationName, bool loop, float timeScale,
                                    float timeSkip, float updateDelayTime, float updateDelayDuration) {
    // The caller's speed is relative to the monster's: 2 at a time scale of 0.5 plays at 1.
    return _spine->PlayAnimation(animationName, loop, _timeScale * timeScale, timeSkip, updateDelayTime,
                                 updateDelayDuration);
}

RoutineHandle MonsterAnimator::PlayAnimationOnRepeat(std::string_view animationName,
                                                     Handler<bool()> condition) {
    // The animation is looked up once, here. If the skeleton does not have it, the routine ends at
    // once and the condition is never asked.
    return StartRoutine(ProcessAnimationOnRepeat(GetAnimationData(animationName), std::move(condition)));
}

Routine MonsterAnimator::ProcessAnimationOnRepeat(std::shared_ptr<const Animation> animation,
                                                  Handler<bool()> condition) {
    if (!animation) co_return;
    ActiveTimer timer(TimerUpdateType::FixedUpdate);
    // Asked every fixed step, so the repetition can end in the middle of a run.
    while (condition() && !_gameMonster->IsDown()) {
        if (!timer.Active()) {
            timer.Start(animation->duration);
            PlayAnimation(animation->name, false);
        }
        co_yield NextFixedStep;
    }
    // If something else has taken over the body track, it is left running and only the pose is
    // reset.
    IsPlaying(animation->name) ? StopAnimation() : ClearPose();
}

void MonsterAnimator::StopAnimation() {
    // This empties the face track as well. Clearing tracks does not move the bones back, hence the
    // pose reset after it.
    if (AnimationState* state = _spine->AnimationState()) state->ClearTracks();
    ClearPose();
}

void MonsterAnimator::ClearPose() {
    if (Skeleton* skeleton = _spine->Skeleton()) skeleton->SetToSetupPose();
}

void MonsterAnimator::SetSkin(std::string_view skinName) {
    if (Skeleton* skeleton = _spine->Skeleton()) skeleton->SetSkin(skinName);
    // Otherwise slots could go on showing attachments of the former skin.
    ClearPose();
}

std::shared_ptr<const Animation> MonsterAnimator::GetAnimationData(std::string_view animationName) const {
    const Skeleton* skeleton = _spine->Skeleton();
    return skeleton ? skeleton->Data()->FindAnimation(animationName) : nullptr;
}

// Null without an animation state, and when the body track is empty.
TrackEntry* MonsterAnimator::GetCurrentAnimationState() const {
    AnimationState* state = _spine->AnimationState();
    return state ? state->GetCurrent(kBodyTrack) : nullptr;
}

bool MonsterAnimator::IsPlaying(std::string_view animationName) const {
    const TrackEntry* entry = GetCurrentAnimationState();
    return entry && entry->animation->name == animationName;
}

void MonsterAnimator::PlayIdle() {
    PlayAnimation(kIdleAnimation, true);
}

void MonsterAnimator::PlayWalk() {
    PlayAnimation(kMoveAnimation, true);
}

void MonsterAnimator::PlayAttack() {
    // Not looped: once it is over, ChooseBodyAnimation goes back to walk or idle.
    PlayAnimation(kAttackAnimation, false);
}

void MonsterAnimator::PlayAttack(float range, float swingTime) {
    PlayAttack();
    // The thrust is timed to end at `swingTime`. For a swing of 1 second the lead is 0.95: 0.25
    // standing, 0.7 drawing back, then 0.05 of thrust. A swing shorter than the thrust has no
    // lead, and the thrust still takes its full time.
    const float lead = std::max(swingTime - kThrustTime, 0.0f);
    const float windUp = std::min(lead, kLongestWindUp);

    int count = 0;
    Vector3 reached;
    const auto moveTo = [&](float ahead, float seconds) {
        // Each segment starts where the last one ended. Dividing by the time scale keeps the lunge
        // in step with the body animation: 0.7 seconds at a scale of 2 take 0.35.
        _positionOffsetAnimation.SetTween(count++, reached, kForward * ahead, seconds / _timeScale,
                                          EaseType::Linear);
        reached = kForward * ahead;
    };
    moveTo(0.0f, lead - windUp);
    // With a range of 2 the body draws back to -1, thrusts to 2 and returns to 0. Without time for
    // a wind-up the segment is left out, which is why the segments are counted as they are set.
    if (windUp > 0.0f) moveTo(-0.5f * range, windUp);
    moveTo(range, kThrustTime);
    moveTo(0.0f, kRecoveryTime);
    Play(_positionOffsetAnimation, count);
}

void MonsterAnimator::PlayHit(HitState state) {
    PlayFacialAnimation();

    const HitAnimation& hit = HitAnimationOf(state);
    const bool isBoss = _gameMonster->IsBoss;
    const Color flash = isBoss ? FlashOf(hit).WithAlpha(kBossFlashWeight) : FlashOf(hit);
    // Has to come first, since the transition starts from the tint that the body has at that
    // moment.
    SetColor(flash);
    // ColorDuration is how long the flash stands at full strength; the fade itself takes
    // `kFlashFadeTime`.
    SetColorTransition(flash.WithAlpha(0.0f), kFlashFadeTime, hit.ColorDuration);

    const Vector3 squash = isBoss ? Vector3() : hit.Scale;
    const Vector3& size = _spineBounds.size;
    SpringToRestScale({SquashFactor(squash.x, size.x), SquashFactor(squash.y, size.y), squash.z},
                      hit.ScaleDuration, hit.ScaleAmplitude, hit.ScalePeriod);

    // The offset starts at its farthest and springs back to zero.
    _positionOffsetAnimation.SetTween(0, isBoss ? kBossShake : hit.Shake, {}, hit.ShakeDuration,
                                      EaseType::OutElastic, 0.0f, hit.ShakeAmplitude, hit.ShakePeriod);
    Play(_positionOffsetAnimation, 1);
}

void MonsterAnimator::PlayFacialAnimation() {
    TrackEntry* entry = GetCurrentAnimationState();
    if (!entry) return;
    if (_gameMonster->IsBoss) {
        // A boss flinches only while it idles or walks, so a hit does not show on its face during
        // its actions.
        if (!IsPlaying(kIdleAnimation) && !IsPlaying(kMoveAnimation)) return;
    } else {
        if (IsPlaying(kAttackAnimation)) return;
        // A small monster loses its stride.
        entry->time = 0.0f;
        // Set back along with the time, so that the entry counts as not yet played.
        entry->lastTime = -1.0f;
    }
    if (_hasFacialAnimation) _spine->AnimationState()->SetAnimation(kFaceTrack, kFacialAnimation, false);
}

void MonsterAnimator::SpringToRestScale(const Vector3& factor, float duration, float amplitude,
                                        float period) {
    // The squash starts from the rest scale and not from the current one, so quick hits do not add
    // up. With a DefaultScale of 2, a factor of 0.8 springs from 1.6 to 2.
    _scaleAnimation.SetTween(0, factor * DefaultScale, Vector3(DefaultScale), duration, EaseType::OutElastic,
                             0.0f, amplitude, period);
    Play(_scaleAnimation, 1);
}

void MonsterAnimator::PivotAboutCentre() {
    _billboard->RotationPivot = _bodyTransform->worldScale() * _spineBounds.center;
}

/// The shadow fades along, or it would lie by itself where a corpse has gone.
void MonsterAnimator::SetAlpha(float alpha) {
    _spine->SetAlpha(alpha);
    if (_shadow) _shadow->SetColor(_solidShadow.WithAlpha(_solidShadow.a * alpha));
}

void MonsterAnimator::SetColor(const Color& c) {
    // Ends a transition under way, which would otherwise paint over the new tint at the next
    // update.
    _colorAnimation.InitTween(0);
    _spine->SetColor(c);
}

void MonsterAnimator::SetColorTransition(const Color& c, float duration, float delay) {
    Play(_colorAnimation,
         SetTransition(_colorAnimation, _spine->Color(), c, duration, delay, EaseType::OutExpo));
}

void MonsterAnimator::SetAlphaTransition(float a, float duration, float delay, EaseType ease) {
    // Starts from the present alpha, so a fade that cuts another one short does not jump.
    Play(_alphaAnimation, SetTransition(_alphaAnimation, _spine->Alpha(), a, duration, delay, ease));
}

void MonsterAnimator::SetTimeScale(float scale) {
    // Speeds are kept as ratios, which a scale of nothing would lose for good.
    if (scale <= 0.0f) return;
    SimpleAnimationSequence<Vector3>& lunge = _positionOffsetAnimation;
    // Segments already played are left alone. Going from a scale of 1 to 0.5, a segment of 0.2
    // seconds becomes 0.4.
    for (int i = lunge.TweenIndex; i < lunge.TweenLength; ++i)
        lunge.TweenList[i].Duration *= _timeScale / scale;
    // Multiplying by the ratio keeps the speed the caller asked for: an entry at 2 goes to 1 when
    // the scale drops from 1 to 0.5.
    if (TrackEntry* entry = GetCurrentAnimationState()) entry->timeScale *= scale / _timeScale;
    // Stored last, because both ratios above need the old scale.
    _timeScale = scale;
}

void MonsterAnimator::ResetTransition() {
    SetColor(Color::Clear());
    _alphaAnimation.InitTween(0);
    SetAlpha(1.0f);
    // Emptying a channel leaves its target wherever it had got to, so the scale is then put back
    // by hand, as is the position offset further down.
    _scaleAnimation.InitTween(0);
    _bodyTransform->SetLocalScale(Vector3(DefaultScale));

    _positionOffsetAnimation.InitTween(0);
    // What the flight has already added stays in the monster's position; only the rest of it is
    // dropped.
    _positionXAnimation.InitTween(0);
    _positionYAnimation.InitTween(0);
    _positionZAnimation.InitTween(0);
    _rotationOffsetAnimation.InitTween(0);
    _billboard->PositionOffset = {};
    PlayStand();
}

} // namespace halvek
