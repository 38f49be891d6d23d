#pragma once

#include "engine/core/handler.h"
#include "engine/routines/routine.h"

/// Waits as routines: `co_yield CoroutineUtil::WaitForSecondsOnFixedUpdate(1.0f, {monster,
/// &Monster::CanAct});`
///
/// A wait of no time ends without yielding. A condition answers whether the wait may go on, and is asked at
/// each resumption; one whose owner is destroyed ends the wait. Bound to a method, it allocates nothing.
namespace halvek::CoroutineUtil {

using Condition = Handler<bool()>;

inline constexpr RoutineWait WaitForFixedUpdate = NextFixedStep;

/// Scaled time, looked at once a frame.
Routine WaitForSeconds(float seconds, Condition cancelCondition = {});

/// Fixed-step time, looked at once a step.
Routine WaitForSecondsOnFixedUpdate(float seconds, Condition cancelCondition = {});

/// Real time, looked at once a frame.
Routine WaitForSecondsOnIndependentTimeScale(float seconds, Condition cancleCondition = {});

/// What they are all made of: yields `pause` until `clock` has moved on by `seconds`.
Routine WaitOnClock(double (*clock)(), RoutineWait pause, float seconds, Condition mayGoOn = {});

} // namespace halvek::CoroutineUtil
