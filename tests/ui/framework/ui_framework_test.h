#pragma once

#include "framework/framework_types.h"
#include "support/canvas_test.h"
#include "ui/ui_types.h"

namespace halvek {

class UiFrameworkTest : public CanvasTest {
protected:
    UiFrameworkTest() {
        RegisterFrameworkTypes();
        RegisterUiTypes();
    }

    /// A callback that adds a word to the log.
    Handler<void()> Note(std::string word) {
        return [this, word] { log += word + " "; };
    }

    std::string TakeLog() { return std::exchange(log, {}); }

    std::string log;
};

} // namespace halvek
