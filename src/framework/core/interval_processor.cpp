/*
 * Compares a clock with a stored due time once a frame, and runs the action list when that time is
 * reached. The due time starts at the lowest float, so the first check passes on either clock.
 */
#include "framework/core/interval_processor.h"

#include "engine/time/time.h"

namespace halvek {

void IntervalProcessor::Describe(Fields<IntervalProcessor>& fields) {
    HALVEK_FIELDS(fields, m_fInterval, m_bRealtime, m_eventProcessors);
}

Ref<IntervalProcessor> IntervalProcessor::CreateProcessor(Ref<Object> target, float interval,
                                                          const std::vector<Handler<void()>>& actions) {
    if (!target) return {};
    const Ref<IntervalProcessor> processor = target->AddComponent<IntervalProcessor>();
    processor->SetInterval(interval);
    for (const Handler<void()>& action : actions) processor->AddProcessor(action);
    return processor;
}

double IntervalProcessor::currentTime() const {
    return m_bRealtime ? Time::realtime() : Time::time();
}

bool IntervalProcessor::isUpdateTime() {
    if (m_fNextUpdateTime > currentTime()) return false;
    // Counted from the actual run, so lateness carries over and missed runs are not made up: with
    // an interval of 0.5, a run due at 10.0 but made at 10.2 puts the next at 10.7.
    m_fNextUpdateTime = currentTime() + m_fInterval;
    return true;
}

void IntervalProcessor::AddProcessor(Handler<void()> action) {
    if (action) m_eventProcessors.Add(std::move(action));
}

void IntervalProcessor::Update() {
    if (isUpdateTime()) m_eventProcessors.Invoke();
}

} // namespace halvek
