/*
 * Moves, turns, scales and resizes transforms over several frames. Apart from the jump, the timed
 * routines hand one shared blend the means to read a property, write it and ask for its end value.
 * Movement by speed works out a duration and then steps the timed routine itself. Progress comes
 * from the time since the start and is not summed per frame, so uneven frames do not build up an
 * error.
 */
#include "foundation/util/transform_extension.h"

#include <functional>

#include "engine/time/time.h"
#include "engine/widgets/rect_transform.h"
#include "foundation/util/vector_extensions.h"

namespace halvek::TransformExtension {
namespace {

float SecondsSince(double startTime) {
    return static_cast<float>(Time::time() - startTime);
}

template <class Value>
auto FixedEnd(Value value) {
    return [value] { return std::optional(value); };
}

} // namespace

/// Takes one property from what `read` gives in the first step to what `readEnd` gives, which is none once
/// there is nothing left to reach.
template <class Target, class Value>
static Routine CoBlend(Ref<Target> target, float duration, std::function<Value(Target&)> read,
                       std::function<void(Target&, Value)> write,
                       std::function<std::optional<Value>()> readEnd) {
    if (!target || !readEnd()) co_return;
    const Value start = read(*target);
    const double startTime = Time::time();

    // A duration of 0 or less skips the loop, which also keeps the division below from a zero
    // divisor.
    for (float t = 0; duration > 0 && t < 1;) {
        co_yield NextFrame;
        // Either object may vanish while the routine waits, so both are asked again after the
        // yield.
        if (!target || !readEnd()) co_return;
        t = SecondsSince(startTime) / duration;
        // With a duration of 2, half a second gives t = 0.25, a quarter of the way from the start
        // to the end as it is now. Once t reaches 1, the write after the loop sets the end value
        // exactly, without overshoot.
        if (t < 1) write(*target, Lerp(start, *readEnd(), t));
    }
    write(*target, *readEnd());
}

Routine CoMoveTo(Ref<Transform> transform, Vector3 destination, float speed) {
    if (!transform) co_return;
    // The distance is measured once: 10 units at speed 5 take 2 seconds. A speed of 0 or less
    // gives duration 0, an immediate move.
    const float duration = speed > 0 ? Distance(transform->position(), destination) / speed : 0;
    Routine move = CoMoveFor(transform, destination, duration);
    while (move.Step()) co_yield NextFrame;
}

Routine CoMoveFor(Ref<Transform> transform, Vector3 destination, float duration) {
    return CoBlend<Transform, Vector3>(transform, duration, &Transform::position, &Transform::SetPosition,
                                       FixedEnd(destination));
}

Routine CoMoveFor(Ref<Transform> transform, Ref<Transform> destination, float duration, Vector3 offset) {
    return CoBlend<Transform, Vector3>(
        transform, duration, &Transform::position, &Transform::SetPosition, [destination, offset] {
            // Reading the position anew lets the transform follow a moving destination; an empty
            // result ends the blend where it stands.
            return destination ? std::optional(destination->position() + offset) : std::nullopt;
        });
}

Routine CoJumpFor(Ref<Transform> transform, Vector3 destination, JumpData jumpData) {
    if (!transform) co_return;
    // The gravity is found by dividing by the squared duration, so 0 cannot go through the throw
    // formulas.
    if (jumpData.duration() <= 0) {
        transform->SetPosition(destination);
        co_return;
    }

    const Vector3 start = transform->position();
    const double startTime = Time::time();
    float gravity = 0;
    // With power 10, duration 2 and a distance of (4, 0), gravity becomes -10 and the speed (2,
    // 10): the offset is (2, 5) after one second and (4, 0) after two.
    const Vector2 speed = UtilPhysics::GetThrowSpeed(jumpData, Vector2(destination - start), gravity);
    for (float time = 0; time < jumpData.duration();) {
        co_yield NextFrame;
        if (!transform) co_return;
        // Capping the time puts the last position at the end of the arc and lets the loop finish.
        time = std::min(SecondsSince(startTime), jumpData.duration());
        transform->SetPosition(start + Vector3(UtilPhysics::GetThrowPosition(time, gravity, speed), 0));
    }
}

Routine CoScaleFor(Ref<Transform> transform, float fScale, float duration) {
    return CoScaleFor(transform, Vector3(fScale), duration);
}

Routine CoScaleFor(Ref<Transform> transform, Vector3 destScale, float duration) {
    return CoBlend<Transform, Vector3>(transform, duration, &Transform::localScale, &Transform::SetLocalScale,
                                       FixedEnd(destScale));
}

Routine CoRotateFor(Ref<Transform> transform, Vector3 destRotation, float duration) {
    // 350 degrees is read as -10, so a turn to 0 covers 10 degrees instead of 350.
    const auto readAngles = [](const Transform& turned) {
        return Vector3Extensions::MakeMinAngle(turned.localEulerAngles());
    };
    return CoBlend<Transform, Vector3>(transform, duration, readAngles, &Transform::SetLocalEulerAngles,
                                       FixedEnd(destRotation));
}

Routine CoRotateFor(Ref<Transform> transform, Quaternion destRotation, float duration) {
    return CoBlend<Transform, Quaternion>(transform, duration, &Transform::localRotation,
                                          &Transform::SetLocalRotation, FixedEnd(destRotation));
}

Routine CoSizingFor(Ref<RectTransform> transform, Vector3 destSize, float duration) {
    return CoBlend<RectTransform, Vector2>(transform, duration, &RectTransform::SizeDelta,
                                           &RectTransform::SetSizeDelta, FixedEnd(Vector2(destSize)));
}

void SetChildLayer(Ref<Transform> source, RenderLayer argLayer) {
    if (!source) return;
    for (Object& child : source->object().children()) child.SetLayerRecursively(argLayer);
}

} // namespace halvek::TransformExtension
