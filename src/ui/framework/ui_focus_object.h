#pragma once

#include "engine/scene/action_list.h"

namespace halvek {

/// Takes the back key while it is enabled, ahead of every such object that was enabled before it.
class UIFocusObject : public Component {
public:
    static void Describe(Fields<UIFocusObject>& fields);

    static Ref<UIFocusObject> GetFocusedObject();
    /// Offers the key to the objects, newest first. Returns whether one took it.
    static bool ProcessEscapeObjects();
    static void ClearFocusedObjects() { s_lstFocusedUI.clear(); }
    /// For a popup that opens by itself: whatever is drawn over it keeps the key.
    static void RaiseThoseOver(const Object& popup);

    /// Returns whether there was anything to run.
    bool ProcessEscape();

    ActionList<> onEscapeKey;

protected:
    void OnEnable() override;
    void OnDisable() override { std::erase(s_lstFocusedUI, this); }

private:
    /// Goes ahead of the others again, if it is taking the key at all.
    void Raise();

    /// The newest first.
    static inline std::vector<Ref<UIFocusObject>> s_lstFocusedUI;
};

} // namespace halvek
