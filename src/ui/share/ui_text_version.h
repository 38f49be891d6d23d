#pragma once

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/widgets/label.h"

namespace halvek {

/// Writes the game's version on the label of its object.
class UITextVersion : public Component {
public:
    static void Describe(Fields<UITextVersion>& fields) { HALVEK_FIELDS(fields, textFormat); }

    std::string textFormat = "Version {0}";

private:
    void OnStart() override {
        if (const Ref<Label> label = GetComponent<Label>())
            label->SetText(Format(textFormat, Application::version()));
    }
};

} // namespace halvek
