/*
 * Builds a motion routine for each request and hands it to Replace, with one slot each for moving,
 * scaling and turning. Separate slots let the three kinds run together, while a new request takes
 * over from a running one of its own kind.
 */
#include "framework/core/move_behaviour.h"

#include "foundation/util/transform_extension.h"

namespace halvek {

void MoveBehaviour::MoveFor(const Vector3& destination, float fDuration, Handler<void()> onFinished) {
    Replace(m_coMove, TransformExtension::CoMoveFor(transform(), destination, fDuration), onFinished);
}

void MoveBehaviour::MoveFor(Transform& destination, float fDuration, Handler<void()> onFinished) {
    MoveFor(destination, Vector3(0.0f), fDuration, onFinished);
}

void MoveBehaviour::MoveFor(Transform& destination, const Vector3& offset, float fDuration,
                            Handler<void()> onFinished) {
    Replace(m_coMove, TransformExtension::CoMoveFor(transform(), destination, fDuration, offset), onFinished);
}

void MoveBehaviour::ScaleFor(float fScale, float fDuration, Handler<void()> onFinished) {
    Replace(m_coScale, TransformExtension::CoScaleFor(transform(), fScale, fDuration), onFinished);
}

void MoveBehaviour::RotateFor(const Vector3& eulerAngles, float fDuration, Handler<void()> onFinished) {
    Replace(m_coRotate, TransformExtension::CoRotateFor(transform(), eulerAngles, fDuration), onFinished);
}

void MoveBehaviour::RotateFor(const Quaternion& rotation, float fDuration, Handler<void()> onFinished) {
    Replace(m_coRotate, TransformExtension::CoRotateFor(transform(), rotation, fDuration), onFinished);
}

void MoveBehaviour::Replace(Ref<MonoCoroutine>& slot, Routine motion, Handler<void()> onFinished) {
    // Has to come first, because a slot refuses a second routine while one is running. Passing
    // true calls the old motion's callback before the new motion starts, so a callback says that
    // the motion is over, not that it has arrived.
    MonoCoroutineExtension::SafeStopCo(*this, slot, true);
    MonoCoroutineExtension::SafeStartCo(*this, slot, std::move(motion), std::move(onFinished));
}

} // namespace halvek
