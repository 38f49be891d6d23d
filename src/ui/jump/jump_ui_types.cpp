/*
 * Registers the jump button and the stage count-up with Types.
 */
#include "ui/jump/jump_ui_types.h"

#include "ui/jump/ui_button_jump.h"
#include "ui/jump/ui_stage_jump.h"

namespace halvek {

void RegisterJumpUiTypes() {
    Types::Register<UIButtonJump, UIStageJump>();
}

} // namespace halvek
