#pragma once

#include <optional>

#include "foundation/util/active_timer.h"

namespace halvek {

/// A delay on the fixed-step clock that falls due once for each start.
class DueTimer {
public:
    void Start(float delay) { _timer.emplace(TimerUpdateType::FixedUpdate, delay); }
    void Drop() { _timer.reset(); }

    bool IsWaiting() const { return _timer && _timer->Active(); }

    /// True the first time it is asked after the delay has run out.
    bool TakeIfDue() {
        if (!_timer || _timer->Active()) return false;
        Drop();
        return true;
    }

private:
    std::optional<ActiveTimer> _timer;
};

} // namespace halvek
