#pragma once

#include "engine/scene/component.h"

namespace halvek {

class Label;

/// Shows a gain for a while and then destroys its object. Give it its value in the frame that makes it.
class UIValueChanged : public Component {
public:
    static void Describe(Fields<UIValueChanged>& fields);

    /// A loss shows nothing.
    void SetDiffValue(int iDiff);

private:
    void Update() override;

    Ref<Object> m_objDiff;
    Ref<Label> m_txtDiff;
    Color m_colIncrease{0.0f, 1.0f, 0.0f};
    float m_fLifeDuration = 2.0f;
    double m_fDeadTime = 0.0;
};

} // namespace halvek
