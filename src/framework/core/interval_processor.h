#pragma once

#include <limits>

#include "engine/scene/action_list.h"

namespace halvek {

/// Calls its actions in its first frame, and from then on no more often than once an interval.
class IntervalProcessor : public Component {
public:
    static void Describe(Fields<IntervalProcessor>& fields);

    /// Adds one to the object; empty without an object.
    static Ref<IntervalProcessor> CreateProcessor(Ref<Object> target, float interval,
                                                  const std::vector<Handler<void()>>& actions = {});

    float interval() const { return m_fInterval; }
    void SetInterval(float seconds) { m_fInterval = seconds; }

    /// On real time it goes on while the game is paused.
    bool isRealtime() const { return m_bRealtime; }
    void SetIsRealtime(bool realtime) { m_bRealtime = realtime; }

    /// A true answer also schedules the next run, counted from now.
    bool isUpdateTime();

    void AddProcessor(Handler<void()> action);
    void RemoveProcessor(const Handler<void()>& action) { m_eventProcessors.Remove(action); }
    /// Actions bound by content stay.
    void ClearProcessor() { m_eventProcessors.Clear(); }

private:
    void Update() override;
    double currentTime() const;

    float m_fInterval = 0.5f;
    bool m_bRealtime = false;
    ActionList<> m_eventProcessors;
    double m_fNextUpdateTime = std::numeric_limits<float>::lowest();
};

} // namespace halvek
