#pragma once

#include "framework/core/cached_mono_behaviour.h"
#include "ui/framework/ui_spinner.h"

namespace halvek {

/// A prize on a wheel.
class UIRotationalSpinItem : public CachedMonoBehaviour {
public:
    /// Turns the item to its place; `newRotUnit` is the angle between neighbours.
    virtual void Initialize(int newIndex, float newRotUnit) {
        transform().SetLocalEulerAngles({0.0f, 0.0f, -newIndex * newRotUnit});
    }
};

/// Turns a wheel until the chosen item is where the first one started.
template <std::derived_from<UIRotationalSpinItem> T = UIRotationalSpinItem>
class UIRotationalSpinner : public UISpinner {
public:
    static void Describe(Fields<UIRotationalSpinner>& fields) {
        fields.Name("UIRotationalSpinner").template Base<UISpinner>();
        HALVEK_FIELDS(fields, m_lstItems, m_transSpinner);
    }

    /// A spin in progress is dropped without its callback.
    void Spin(int iFinalIndex, EventEx::On<> onFinished = {}) {
        StopCo(false);
        if (m_lstItems.size() < 2) return onFinished();
        const float angle = 360.0f / m_lstItems.size() * StepCount(iFinalIndex, m_lstItems.size());
        StartCo(CoSpin(angle), std::move(onFinished));
    }

protected:
    std::vector<Ref<T>> m_lstItems;
    Ref<Transform> m_transSpinner;

private:
    Routine CoSpin(float angle) {
        const double start = currentTime();
        while (const std::optional<float> turned = Covered(angle, start)) {
            m_transSpinner->SetLocalEulerAngles({0.0f, 0.0f, *turned});
            co_yield NextFrame;
        }
        m_transSpinner->SetLocalEulerAngles({0.0f, 0.0f, angle});
    }
};

} // namespace halvek
