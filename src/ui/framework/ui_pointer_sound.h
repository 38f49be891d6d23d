#pragma once

#include "engine/audio/audio_source.h"
#include "ui/framework/ui_pointer_event.h"

namespace halvek {

/// Plays a clip on its object's audio source for each pointer event that has one.
class UIPointerSound : public UIPointerEvent {
public:
    static void Describe(Fields<UIPointerSound>& fields);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    Ref<AudioSource> audioSource();
    void PlayOnce(const Asset<AudioClip>& clip);

    Ref<AudioSource> m_audioSource;
    Asset<AudioClip> m_audioClipOnPointerDown;
    Asset<AudioClip> m_audioClipOnPointerUp;
    Asset<AudioClip> m_audioClipOnPointerEnter;
    Asset<AudioClip> m_audioClipOnPointerExit;
};

} // namespace halvek
