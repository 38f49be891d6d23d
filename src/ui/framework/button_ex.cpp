/*
 * Adds listeners and colours to buttons and input fields through free functions that do nothing
 * when the widget is null.
 */
#include "ui/framework/button_ex.h"

#include "engine/input/input.h"

namespace halvek {

void ButtonEx::AddListnerOnClick(const Ref<Button>& button, Handler<void()> onClick,
                                 bool bRemoveOtherListeners) {
    if (!button) return;
    if (bRemoveOtherListeners) button->onClick.Clear();
    button->onClick.Add(std::move(onClick));
}

void ButtonEx::SetColor(const Ref<Button>& button, Color c) {
    if (!button) return;
    // A reference, so the assignments below change the button itself and not a copy.
    ColorBlock& colors = button->colors;
    colors.normalColor = colors.highlightedColor = colors.pressedColor = colors.disabledColor = c;
}

void InputFieldEx::AddListnerOnEnter(const Ref<InputField>& input, Handler<void(std::string)> submitEvent,
                                     bool bRemoveOtherListeners) {
    if (!input) return;
    if (bRemoveOtherListeners) input->onEndEdit.Clear();
    // An edit can also end by losing focus, so the key is checked at that moment. The lambda keeps
    // its own copy of the handler.
    input->onEndEdit.Add([submitEvent](std::string text) {
        if (Input::KeyWentDown(Key::Return)) submitEvent(std::move(text));
    });
}

} // namespace halvek
