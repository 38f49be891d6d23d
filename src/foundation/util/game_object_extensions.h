#pragma once

#include "engine/scene/component.h"
#include "foundation/events/event_ex.h"

// Showing and hiding. An empty handle is always nothing to do.

namespace halvek {

namespace GameObjectExtensions {

/// Filled by the game clock: take, and give back, one hold on its pause.
inline constinit EventEx::Type<> onPauseGame;
inline constinit EventEx::Type<> onResumeGame;

inline void SafeSetActive(Ref<Object> object, bool bActive) {
    if (object) object->SetActive(bActive);
}

void SetActiveAll(const auto& objects, bool bActive) {
    for (const Ref<Object>& object : objects) SafeSetActive(object, bActive);
}

/// Shows one object and hides the others. `index` is a number or an enumeration.
void SetActiveIndex(const auto& objects, auto index) {
    int position = 0;
    for (const Ref<Object>& object : objects) SafeSetActive(object, position++ == static_cast<int>(index));
}

void SetTextAll(const auto& texts, const std::string& newText) {
    for (const auto& text : texts) {
        if (text) text->SetText(newText);
    }
}

/// An object shown this way pauses the game until it is hidden this way.
inline void SetActiveWithPause(Ref<Object> object, bool bActive) {
    if (!object || object->activeSelf() == bActive) return;
    object->SetActive(bActive);
    (bActive ? onPauseGame : onResumeGame).Call();
}

} // namespace GameObjectExtensions

namespace ComponentExtensions {

inline void SafeSetActive(Ref<Component> source, bool bActive) {
    if (source) source->object().SetActive(bActive);
}

} // namespace ComponentExtensions

/// Two objects of which one is shown: the first for on, the second for off.
struct ObjectToggle {
    static void Describe(Fields<ObjectToggle>& fields) { HALVEK_FIELDS(fields, m_objOn, m_objOff); }

    void SetToggle(bool argIsOn) const {
        GameObjectExtensions::SafeSetActive(m_objOn, argIsOn);
        GameObjectExtensions::SafeSetActive(m_objOff, !argIsOn);
    }

    Ref<Object> m_objOn;
    Ref<Object> m_objOff;
};

} // namespace halvek
