#pragma once

#include <algorithm>
#include <stdexcept>

#include "engine/time/time.h"
#include "foundation/values/masked.h"

namespace halvek {

/// The clock of a timer: scaled frame time, fixed-step time, or real time.
enum class TimerUpdateType { Update, FixedUpdate, IndependentUpdate };

/// A timer that nothing ticks: each answer reads its clock. Only differences of readings are narrowed to
/// single precision, so a cool-down takes as many steps after a week of play as in the first minute.
template <class Reading>
class BasicActiveTimer {
public:
    constexpr explicit BasicActiveTimer(TimerUpdateType kind) : _type(kind) {}
    BasicActiveTimer(TimerUpdateType kind, float duration) : _type(kind) { Start(duration); }

    void Start(float duration) {
        _startTime = GetTime();
        _endTime = _startTime + static_cast<double>(duration);
    }
    void Stop() { Start(0); }

    bool Active() const { return ElapsedTime() < DurationTime(); }
    /// Goes on growing after the end.
    float ElapsedTime() const { return static_cast<float>(GetTime() - _startTime); }
    float RemainTime() const { return std::max(DurationTime() - ElapsedTime(), 0.0f); }
    float DurationTime() const { return static_cast<float>(_endTime - _startTime); }

private:
    double GetTime() const {
        switch (_type) {
            case TimerUpdateType::Update: return Time::time();
            case TimerUpdateType::FixedUpdate: return Time::fixedTime();
            case TimerUpdateType::IndependentUpdate: return Time::realtime();
        }
        throw std::out_of_range("Specified argument was out of the range of valid values.");
    }

    TimerUpdateType _type;
    Reading _startTime{};
    Reading _endTime{};
};

using ActiveTimer = BasicActiveTimer<double>;
/// Its times never lie plain in memory.
using ObscuredActiveTimer = BasicActiveTimer<EncDouble>;

} // namespace halvek
