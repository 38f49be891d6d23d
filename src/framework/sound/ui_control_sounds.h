#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/resources/asset.h"
#include "engine/widgets/button.h"
#include "engine/widgets/event_trigger.h"

namespace halvek {

/// Hooks a sound step to the click of its object's button, or to any press on the object. The steps are
/// silent by design: the screens play their own sounds, and a control would double them.
class UIClickSound : public Component {
public:
    static void Describe(Fields<UIClickSound>& fields);

protected:
    void OnStart() override;

private:
    void PlayClickSound() {}
    void PlayPressSound(const PointerEvent&) {}

    Asset<AudioClip> m_audioClip;
    bool m_bIsPress = false;
    Ref<Button> _button;
    Ref<EventTrigger> _trigger;
    EventTrigger::Entry _triggerEntry;
};

/// The same for the change of its object's toggle.
class UIToggleSound : public Component {
public:
    static void Describe(Fields<UIToggleSound>& fields);

protected:
    void OnStart() override;

private:
    void PlayToggleSound(bool) {}

    Asset<AudioClip> m_audioClip;
    bool m_bPlaySoundOnDeselect = false;
};

} // namespace halvek
