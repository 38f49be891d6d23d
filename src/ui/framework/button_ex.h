#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"

namespace halvek {

namespace ButtonEx {

void AddListnerOnClick(const Ref<Button>& button, Handler<void()> onClick,
                       bool bRemoveOtherListeners = false);

/// Gives every state but the selected one the same colour.
void SetColor(const Ref<Button>& button, Color c);

} // namespace ButtonEx

namespace InputFieldEx {

/// `submitEvent` hears only of edits that the Return key ends.
void AddListnerOnEnter(const Ref<InputField>& input, Handler<void(std::string)> submitEvent,
                       bool bRemoveOtherListeners = false);

} // namespace InputFieldEx

} // namespace halvek
