#include "ui/framework/ui_pointer_sound.h"

namespace halvek {

void UIPointerSound::Describe(Fields<UIPointerSound>& fields) {
    fields.Base<UIPointerEvent>();
    HALVEK_FIELDS(fields, m_audioClipOnPointerDown, m_audioClipOnPointerUp, m_audioClipOnPointerEnter,
                  m_audioClipOnPointerExit);
}

void UIPointerSound::OnPointerDown(const PointerEvent& event) {
    UIPointerEvent::OnPointerDown(event);
    PlayOnce(m_audioClipOnPointerDown);
}

void UIPointerSound::OnPointerUp(const PointerEvent& event) {
    UIPointerEvent::OnPointerUp(event);
    PlayOnce(m_audioClipOnPointerUp);
}

void UIPointerSound::OnPointerEnter(const PointerEvent& event) {
    UIPointerEvent::OnPointerEnter(event);
    PlayOnce(m_audioClipOnPointerEnter);
}

void UIPointerSound::OnPointerExit(const PointerEvent& event) {
    UIPointerEvent::OnPointerExit(event);
    PlayOnce(m_audioClipOnPointerExit);
}

void UIPointerSound::OnCreate() {
    if (const Ref<AudioSource> source = audioSource()) {
        source->SetPlayOnAwake(false);
        source->Stop();
    }
}

Ref<AudioSource> UIPointerSound::audioSource() {
    if (!m_audioSource) m_audioSource = GetComponent<AudioSource>();
    return m_audioSource;
}

void UIPointerSound::PlayOnce(const Asset<AudioClip>& clip) {
    if (const Ref<AudioSource> source = audioSource()) source->PlayOneShot(clip);
}

} // namespace halvek
