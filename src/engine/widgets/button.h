#pragma once

#include "engine/scene/action_list.h"
#include "engine/widgets/selectable.h"

namespace halvek {

/// Runs its actions when clicked. While not interactable it still takes the touch, and does nothing with it.
class Button : public Selectable {
public:
    static void Describe(Fields<Button>& fields);

    void OnPointerClick(const PointerEvent&) override {
        if (AcceptsInput()) onClick.Invoke();
    }

    ActionList<> onClick;
};

/// A switch that a click flips. It shows one of two objects.
class Toggle : public Selectable {
public:
    static void Describe(Fields<Toggle>& fields);

    bool isOn() const { return _isOn; }
    /// A change raises `onValueChanged`.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent&) override {
        if (AcceptsInput()) SetIsOn(!_isOn);
    }

    ActionList<bool> onValueChanged;

protected:
    void OnCreate() override { SetIsOnWithoutNotify(_isOn); }

private:
    bool _isOn = false;
    Ref<Object> _whenOn;
    Ref<Object> _whenOff;
};

} // namespace halvek
