#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_event.h"

namespace halvek {

/// The tints of a control's states.
struct ColorBlock {
    static void Describe(Fields<ColorBlock>& fields);

    Color normalColor = Color::White();
    Color highlightedColor{1.07f, 1.07f, 1.07f};
    Color pressedColor{0.86f, 0.86f, 0.86f};
    Color selectedColor = Color::White();
    Color disabledColor{0.66f, 0.68f, 0.76f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.07f;
};

/// The base of controls. It follows the pointer and shows its state on the object and all below it: tinted,
/// a little smaller while pressed, and grey while not interactable.
class Selectable : public Widget, public IPressHandler, public IHoverHandler {
public:
    static void Describe(Fields<Selectable>& fields);

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { Change(_interactable, interactable); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Change(_held, false); }
    void OnPointerEnter(const PointerEvent&) override { Change(_hovered, true); }
    void OnPointerExit(const PointerEvent&) override { Change(_hovered, false); }

    void Style(WidgetPainter& painter) const override;

    ColorBlock colors;

protected:
    void OnDisable() override;

    bool AcceptsInput() const { return _interactable && isActiveAndEnabled(); }
    bool isHeld() const { return _held; }
    bool isSelected() const { return _selected; }
    void SetSelected(bool selected) { Change(_selected, selected); }

private:
    struct Look {
        Color tint;
        float scale = 1.0f;
        float greyness = 0.0f;
    };

    void Change(bool& state, bool value);
    Look StateLook() const;
    Look CurrentLook() const;

    bool _interactable = true;
    float _pressedScale = 0.94f;

    bool _held = false;
    bool _hovered = false;
    bool _selected = false;
    Look _previousLook;
    std::optional<double> _changedAt;
};

} // namespace halvek
