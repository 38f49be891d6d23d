#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/resources/asset.h"
#include "engine/widgets/button.h"
#include "engine/widgets/event_trigger.h"

namespace halvek {

/// Plays its clip, if it has one, for a click of its object's button or for any press on the object.
class UIClickSound : public Component {
public:
    static void Describe(Fields<UIClickSound>& fields);

protected:
    void OnStart() override;

private:
    void PlayClickSound();
    void PlayPressSound(const PointerEvent&) { PlayClickSound(); }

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
    void PlayToggleSound(bool isOn);

    Asset<AudioClip> m_audioClip;
    bool m_bPlaySoundOnDeselect = false;
};

} // namespace halvek
