#pragma once

#include "engine/scene/component.h"

namespace halvek {

/// Destroys its object, or only hides it, a while after each time it is enabled.
class MonoDestroyTimer : public Component {
public:
    static void Describe(Fields<MonoDestroyTimer>& fields);

private:
    void OnEnable() override;
    void Update() override;

    float m_fTime = 1.0f;
    bool m_bDisable = false;
    double m_fDestroyTime = 0.0;
};

} // namespace halvek
