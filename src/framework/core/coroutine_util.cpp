#include "framework/core/coroutine_util.h"

#include "engine/time/time.h"

namespace halvek::CoroutineUtil {

Routine WaitOnClock(double (*clock)(), RoutineWait pause, float seconds, Condition mayGoOn) {
    const double start = clock();
    // Compared in single precision, or 0.1f, being a hair more than five steps, would take six.
    while (static_cast<float>(clock() - start) < seconds) {
        co_yield pause;
        if (mayGoOn && !mayGoOn()) break;
    }
}

Routine WaitForSeconds(float seconds, Condition cancelCondition) {
    return WaitOnClock(Time::time, NextFrame, seconds, std::move(cancelCondition));
}

Routine WaitForSecondsOnFixedUpdate(float seconds, Condition cancelCondition) {
    return WaitOnClock(Time::fixedTime, WaitForFixedUpdate, seconds, std::move(cancelCondition));
}

Routine WaitForSecondsOnIndependentTimeScale(float seconds, Condition cancleCondition) {
    return WaitOnClock(Time::realtime, NextFrame, seconds, std::move(cancleCondition));
}

} // namespace halvek::CoroutineUtil
