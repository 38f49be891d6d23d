#pragma once

#include "framework/core/cached_mono_behaviour.h"
#include "framework/core/mono_coroutine.h"

namespace halvek {

/// Moves, scales and turns its transform at an even pace, one motion of each kind at a time. A motion that
/// is replaced reports its end at once.
class MoveBehaviour : public CachedMonoBehaviour {
public:
    bool isMoving() const { return MonoCoroutineExtension::IsRunning(m_coMove); }

    /// To a world point.
    void MoveFor(const Vector3& destination, float fDuration, Handler<void()> onFinished = {});
    /// To another transform, which may move meanwhile.
    void MoveFor(Transform& destination, float fDuration, Handler<void()> onFinished = {});
    void MoveFor(Transform& destination, const Vector3& offset, float fDuration,
                 Handler<void()> onFinished = {});

    void ScaleFor(float fScale, float fDuration, Handler<void()> onFinished = {});

    void RotateFor(const Vector3& eulerAngles, float fDuration, Handler<void()> onFinished = {});
    void RotateFor(const Quaternion& rotation, float fDuration, Handler<void()> onFinished = {});

private:
    void Replace(Ref<MonoCoroutine>& slot, Routine motion, Handler<void()> onFinished);

    Ref<MonoCoroutine> m_coMove;
    Ref<MonoCoroutine> m_coScale;
    Ref<MonoCoroutine> m_coRotate;
};

} // namespace halvek
