#pragma once

#include "engine/scene/action_list.h"

namespace halvek {

using UEventBool = ActionList<bool>;

/// A pair of events that content can bind actions to: one for what a switch turns on, one for what it turns
/// off.
struct EventToggle {
    static void Describe(Fields<EventToggle>& fields) { HALVEK_FIELDS(fields, enabled, disabled); }

    void Set(bool bOn) const {
        SetEnables(bOn);
        SetDisables(!bOn);
    }
    void SetEnables(bool bOn) const { enabled.Invoke(bOn); }
    void SetDisables(bool bOn) const { disabled.Invoke(bOn); }

    UEventBool enabled;
    UEventBool disabled;
};

} // namespace halvek
