/*
 * Keeps a stored on/off switch for each kind of sound and tells the live objects of that kind
 * through onToggle. Objects subscribe in OnCreate and must unsubscribe in OnDestroy, since the
 * settings outlive them.
 */
#include "framework/sound/sound_object_base.h"

#include "engine/storage/preferences.h"

namespace halvek {

bool SoundObjectBase::Setting::isOn() const {
    return Preferences::GetInt(typeName, 1) > 0;
}

void SoundObjectBase::Setting::SetOn(bool on) {
    // Compares with the stored value, so after ManualSetting(false) a SetOn(true) on a switch
    // already stored as on calls nobody; RestoreSetting does.
    if (on == isOn()) return;
    // Stored before the call, so an observer that asks isOn gets the new value.
    Preferences::SetInt(typeName, on ? 1 : 0);
    onToggle.Call(on);
}

void SoundObjectBase::Describe(Fields<SoundObjectBase>& fields) {
    fields.Base<RegisteredMonoBehaviour>();
    HALVEK_FIELDS(fields, m_szName, m_eType);
}

std::array<SoundObjectBase::Setting, 3>& SoundObjectBase::s_settings() {
    // The order must match TYPE, whose values serve as indexes in Get.
    static std::array settings{Setting("NONE"), Setting("MUSIC"), Setting("SOUNDS")};
    return settings;
}

SoundObjectBase::Setting* SoundObjectBase::Get(TYPE type) {
    // A negative value turns into a huge index and fails the range check as well.
    const auto index = static_cast<std::size_t>(type);
    return index < s_settings().size() ? &s_settings()[index] : nullptr;
}

void SoundObjectBase::SetOn(TYPE type, bool bOn) {
    if (Setting* setting = Get(type)) setting->SetOn(bOn);
}

bool SoundObjectBase::IsOn(TYPE type) {
    const Setting* setting = Get(type);
    return setting && setting->isOn();
}

void SoundObjectBase::ManualSetting(bool argIsOn) {
    for (Setting& setting : s_settings()) setting.onToggle.Call(argIsOn);
}

void SoundObjectBase::RestoreSetting() {
    for (Setting& setting : s_settings()) setting.onToggle.Call(setting.isOn());
}

void SoundObjectBase::AddObserver(TYPE type, EventEx::On<bool> callback) {
    if (Setting* setting = Get(type)) setting->onToggle.Add(callback);
}

void SoundObjectBase::DelObserver(TYPE type, EventEx::On<bool> callback) {
    if (Setting* setting = Get(type)) setting->onToggle.Delete(callback);
}

void SoundObjectBase::OnCreate() {
    RegisteredMonoBehaviour::OnCreate();
    m_setting = Get(m_eType);
    if (!m_setting) return;
    // The event reports only later changes, so the present state is applied by hand first.
    OnToggleSound(m_setting->isOn());
    m_setting->onToggle.Add({this, &SoundObjectBase::OnToggleSound});
}

void SoundObjectBase::OnDestroy() {
    RegisteredMonoBehaviour::OnDestroy();
    if (m_setting) m_setting->onToggle.Delete({this, &SoundObjectBase::OnToggleSound});
}

} // namespace halvek
