/*
 * Creates an effect under a body on first use and keeps the instance for later plays. Effect plays
 * at once, while EffectOnEnable stores the request in m_bPlay until its body is active.
 */
#include "ui/framework/effect.h"

#include "engine/scene/instantiate.h"

namespace halvek {

namespace {

Ref<Object> MakeEffect(const Ref<Object>& prefab, const Ref<Object>& body, const Vector3& offset) {
    if (!prefab) return nullptr;
    const Ref<Object> effect = Instantiate(*prefab, body);
    // The offset adds to the template's own position: a template at height 1 with an offset of 2
    // ends at 3.
    effect->transform().SetLocalPosition(effect->transform().localPosition() + offset);
    return effect;
}

} // namespace

void Effect::Describe(Fields<Effect>& fields) {
    HALVEK_FIELDS(fields, m_objPrefab, m_posOffset, m_objEffect);
}

void Effect::Play(const Ref<Object>& argBody) {
    if (m_objEffect) {
        // Switching it off first makes an effect that is still active start over.
        m_objEffect->SetActive(false);
        m_objEffect->SetActive(true);
    } else {
        m_objEffect = MakeEffect(m_objPrefab, argBody, m_posOffset);
    }
}

void Effect::Stop() {
    if (m_objEffect) m_objEffect->SetActive(false);
}

void EffectOnEnable::Describe(Fields<EffectOnEnable>& fields) {
    HALVEK_FIELDS(fields, m_objPrefab, m_posOffset, m_bPlay, m_objEffect);
}

void EffectOnEnable::Play(const Ref<Object>& argBody) {
    m_bPlay = true;
    OnEnable(argBody);
}

void EffectOnEnable::OnEnable(const Ref<Object>& argBody) {
    // Leaves before the request is consumed, so it survives until the body is active.
    if (!argBody || !argBody->activeInHierarchy()) return;
    const bool play = std::exchange(m_bPlay, false);
    if (m_objEffect) {
        // With no request waiting, this hides the old effect so that re-enabling the body does not
        // replay it.
        m_objEffect->SetActive(play);
    } else if (play) {
        m_objEffect = MakeEffect(m_objPrefab, argBody, m_posOffset);
    }
}

void EffectOnEnable::Stop() {
    m_bPlay = false;
    if (m_objEffect) m_objEffect->SetActive(false);
}

} // namespace halvek
