#pragma once

#include "engine/scene/component.h"
#include "foundation/events/observed_value.h"

namespace halvek {

class Label;

/// The base of every badge. A subclass works out a count from the state it watches and calls `UpdateCount`;
/// the badge shows while the count is above 0.
class UIBaseIndicator : public Component {
public:
    static void Describe(Fields<UIBaseIndicator>& fields);

    int counter() const { return m_iCounter.value(); }

    void Subscribe(EventEx::On<int> onChangedCount, bool bCallbackNow) {
        m_iCounter.AddObserver(std::move(onChangedCount), bCallbackNow);
    }
    void Unsubscribe(const EventEx::On<int>& onChangedCount) { m_iCounter.DelObserver(onChangedCount); }

protected:
    virtual void UpdateCount(int iCount);

    EventEx::Value<int> m_iCounter;
    Ref<Object> m_objIndicator;
    Ref<Label> m_txtIndicatorCount;
};

} // namespace halvek
