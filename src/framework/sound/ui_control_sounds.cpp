/*
 * Two components that ask SoundManager for a clip when their object's control is used. Each
 * subscribes in OnStart and looks at its clip only when the event comes, so a control without a
 * clip stays silent.
 */
#include "framework/sound/ui_control_sounds.h"

#include "framework/sound/sound_manager.h"

namespace halvek {

void UIClickSound::Describe(Fields<UIClickSound>& fields) {
    HALVEK_FIELDS(fields, m_audioClip, m_bIsPress);
}

void UIClickSound::OnStart() {
    if (m_bIsPress) {
        // A press needs no Button on the object: the EventTrigger is added if it is missing, and
        // the sound comes on pointer down, before a click could.
        _trigger = object().GetOrAddComponent<EventTrigger>();
        _triggerEntry = {this, &UIClickSound::PlayPressSound};
        _trigger->pointerDownEntries.push_back(_triggerEntry);
        return;
    }
    _button = GetComponent<Button>();
    if (_button) _button->onClick.Add({this, &UIClickSound::PlayClickSound});
}

void UIClickSound::PlayClickSound() {
    if (m_audioClip) SoundManager::ReqPlayEffect(m_audioClip);
}

void UIToggleSound::Describe(Fields<UIToggleSound>& fields) {
    HALVEK_FIELDS(fields, m_audioClip, m_bPlaySoundOnDeselect);
}

void UIToggleSound::OnStart() {
    if (const Ref<Toggle> toggle = GetComponent<Toggle>()) {
        toggle->onValueChanged.Add({this, &UIToggleSound::PlayToggleSound});
    }
}

void UIToggleSound::PlayToggleSound(bool isOn) {
    if (m_audioClip && (isOn || m_bPlaySoundOnDeselect)) SoundManager::ReqPlayEffect(m_audioClip);
}

} // namespace halvek
