#pragma once

#include "ui/framework/ui_popup_global.h"

namespace halvek {

/// The help popup. All that it says is in its layout.
class UIHelp : public UIPopupGlobal<UIHelp> {
protected:
    void OnStart() override { CloseSilently(); }
};

} // namespace halvek
