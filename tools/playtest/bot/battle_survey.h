#pragma once

#include "engine/core/ordered_map.h"

#include <cstdint>

namespace halvek {

class Average {
public:
    void Add(double sample) {
        _sum += sample;
        ++_count;
    }
    int count() const { return _count; }
    /// 0 without a sample.
    double value() const { return _count > 0 ? _sum / _count : 0.0; }

private:
    double _sum = 0.0;
    int _count = 0;
};

/// Measures how lively one stage's battle is.
class BattleSurvey {
public:
    /// Call it every frame while the stage is played.
    void Observe(double frameSeconds);

    double seconds() const { return _seconds; }
    /// For how long a boss was on the field.
    double bossSeconds() const { return _bossSeconds; }
    /// How near the tank the other monsters got, on average: they enter at 225, and the tank is at 0.
    double depth() const;
    /// The least share of its health that the tank had.
    double lowestHealth() const { return _lowestHealth; }

private:
    double _seconds = 0.0;
    double _bossSeconds = 0.0;
    double _lowestHealth = 1.0;
    OrderedMap<std::int64_t, float> _nearestByMonster;
};

} // namespace halvek
