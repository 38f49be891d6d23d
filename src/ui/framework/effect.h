#pragma once

#include "engine/scene/component.h"

namespace halvek {

/// An effect that is made from its template when first played and replayed after that.
struct Effect {
    static void Describe(Fields<Effect>& fields);

    void Play(const Ref<Object>& argBody);
    void Stop();

    Ref<Object> m_objPrefab;
    Vector3 m_posOffset;
    Ref<Object> m_objEffect;
};

/// An effect that waits for its body to be shown, and plays once for each request.
struct EffectOnEnable {
    static void Describe(Fields<EffectOnEnable>& fields);

    void Play(const Ref<Object>& argBody);
    /// The owner calls it whenever it is enabled.
    void OnEnable(const Ref<Object>& argBody);
    void Stop();

    Ref<Object> m_objPrefab;
    Vector3 m_posOffset;
    bool m_bPlay = false;
    Ref<Object> m_objEffect;
};

} // namespace halvek
