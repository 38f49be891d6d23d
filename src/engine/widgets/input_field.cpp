/*
 * Turns clicks and keys into edits of one UTF-8 string and mirrors it in the label, placeholder
 * and caret. While focused, each frame's keys go through SetText, which filters and stores them,
 * and then comes the check for a reason to end the edit. The caret counts characters, not bytes,
 * so text is decoded before it is indexed.
 */
#include "engine/widgets/input_field.h"

#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/widgets/label.h"

namespace halvek {

void InputField::Describe(Fields<InputField>& fields) {
    fields.Base<Selectable>();
    HALVEK_FIELDS(fields, _text, _characterLimit, _label, _placeholder, _caret, onValueChanged, onEndEdit);
    HALVEK_ACTIONS(fields, SetText, BeginEdit);
}

void InputField::SetText(const std::string& text) {
    const std::u32string characters = Accepted(text, 0);
    const std::string before = std::exchange(_text, EncodeUtf8(characters));
    _caretIndex = std::min(_caretIndex, characters.size());
    Show();
    // ApplyKeys comes here every focused frame, so without the comparison listeners would be
    // called each time.
    if (_text != before) onValueChanged.Invoke(_text);
}

void InputField::BeginEdit() {
    if (!AcceptsInput()) return;
    SetSelected(true);
    _caretIndex = DecodeUtf8(_text).size();
    Show();
}

void InputField::EndEdit() {
    if (!isFocused()) return;
    // Focus goes before Show, which then hides the caret, and before the listeners run.
    SetSelected(false);
    Input::SetWantsText(false);
    Show();
    onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    BeginEdit();
    if (!isFocused() || !_label) return;
    const float touch = event.LocalPosition(_label->Rectangle()).x;
    // Walks back from the end, where BeginEdit left the caret. With edges 0, 10 and 20, a touch at
    // 12 is below 15 but not below 5, so the caret stops at 1.
    const auto edge = [&](std::size_t index) { return _label->Layout().Caret(index).x; };
    while (_caretIndex > 0 && touch < (edge(_caretIndex - 1) + edge(_caretIndex)) / 2) --_caretIndex;
    Show();
}

void InputField::OnDisable() {
    EndEdit();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!isFocused()) return;
    Input::SetWantsText(true);
    ApplyKeys();
    const bool touchedElsewhere = Input::PointerWentDown() && !isHeld();
    if (Input::KeyWentDown(Key::Return) || touchedElsewhere || !interactable()) EndEdit();
}

void InputField::ApplyKeys() {
    std::u32string characters = DecodeUtf8(_text);
    const std::u32string typed = Accepted(Input::TypedText(), characters.size());
    characters.insert(_caretIndex, typed);
    _caretIndex += typed.size();

    if (Input::KeyWentDown(Key::Backspace) && _caretIndex > 0) characters.erase(--_caretIndex, 1);
    // With the caret at the end this erases nothing.
    if (Input::KeyWentDown(Key::Delete)) characters.erase(_caretIndex, 1);
    if (Input::KeyWentDown(Key::Left) && _caretIndex > 0) --_caretIndex;
    // May step one past the end; SetText pulls it back.
    if (Input::KeyWentDown(Key::Right)) ++_caretIndex;
    if (Input::KeyWentDown(Key::Home)) _caretIndex = 0;
    if (Input::KeyWentDown(Key::End)) _caretIndex = characters.size();
    SetText(EncodeUtf8(characters));
}

std::u32string InputField::Accepted(const std::string& text, std::size_t lengthSoFar) const {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7f'; });
    if (_characterLimit <= 0) return characters;
    const auto limit = static_cast<std::size_t>(_characterLimit);
    // With a limit of 10 and 8 characters present, 2 more fit. The inner minimum keeps the
    // unsigned difference from wrapping when the text is already longer.
    return characters.substr(0, limit - std::min(limit, lengthSoFar));
}

void InputField::Show() {
    if (_label) _label->SetText(_text);
    if (_placeholder) _placeholder->SetActive(_text.empty() && !isFocused());
    if (!_caret || !_label) return;
    _caret->object().SetActive(isFocused());
    if (isFocused())
        _caret->SetLocalPosition({_label->Layout().Caret(_caretIndex).x, _caret->localPosition().y, 0});
}

} // namespace halvek
