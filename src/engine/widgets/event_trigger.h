#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer_event.h"

namespace halvek {

/// Lets code hear a press on an object without being a pointer handler itself.
class EventTrigger : public Component, public IPressHandler {
public:
    using Entry = Handler<void(const PointerEvent&)>;

    void OnPointerDown(const PointerEvent& event) override {
        for (const Entry& entry : CopyOf(pointerDownEntries)) entry(event);
    }

    std::vector<Entry> pointerDownEntries;
};

} // namespace halvek
