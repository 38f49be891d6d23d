#pragma once

#include "engine/scene/action_list.h"
#include "engine/widgets/selectable.h"

namespace halvek {

class Label;

/// One line of text that the player edits. A click starts the edit; Return, a touch elsewhere or being hidden
/// ends it.
class InputField : public Selectable {
public:
    static void Describe(Fields<InputField>& fields);

    const std::string& text() const { return _text; }
    /// Drops control characters and what exceeds the limit. A change raises `onValueChanged`.
    void SetText(const std::string& text);

    bool isFocused() const { return isSelected(); }
    void BeginEdit();
    void EndEdit();

    void OnPointerClick(const PointerEvent& event) override;

    ActionList<std::string> onValueChanged;
    ActionList<std::string> onEndEdit;

protected:
    void OnCreate() override { Show(); }
    void OnDisable() override;

private:
    void Update() override;

    void ApplyKeys();
    std::u32string Accepted(const std::string& text, std::size_t lengthSoFar) const;
    void Show();

    std::string _text;
    /// In characters; 0 is no limit.
    int _characterLimit = 0;
    Ref<Label> _label;
    Ref<Object> _placeholder;
    /// A child of the label.
    Ref<RectTransform> _caret;

    std::size_t _caretIndex = 0;
};

} // namespace halvek
