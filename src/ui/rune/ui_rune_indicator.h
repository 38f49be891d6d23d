#pragma once

#include "foundation/values/observable_type.h"
#include "ui/framework/ui_base_indicator.h"

namespace halvek {

/// Lit while some rune can be raised.
class UIRuneIndicator : public UIBaseIndicator {
private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnUpgradable(const ObBool& upgradable) { UpdateCount(upgradable.Value() ? 1 : 0); }
};

} // namespace halvek
