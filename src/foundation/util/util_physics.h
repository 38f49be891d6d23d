#pragma once

#include <limits>

#include "engine/math/vector.h"

namespace halvek {

template <class T>
class Fields;

/// A jump: its upward speed at the start, and how many seconds it takes.
class JumpData {
public:
    static void Describe(Fields<JumpData>& fields);

    constexpr JumpData() = default;
    constexpr JumpData(float fPower, float fDuration) : m_fPower(fPower), m_fDuration(fDuration) {}

    constexpr float power() const { return m_fPower; }
    constexpr float duration() const { return m_fDuration; }

private:
    float m_fPower = 0;
    float m_fDuration = 0;
};

/// Motion under constant acceleration. `speed` is always the speed at the start.
namespace UtilPhysics {

constexpr float GetDistance(float time, float speed) {
    return time * speed;
}

constexpr float GetAccelDistance(float time, float accel, float speed) {
    return accel / 2 * (time * time) + time * speed;
}

constexpr float GetSpeed(float time, float distance) {
    return time == 0 ? std::numeric_limits<float>::infinity() : distance / time;
}

constexpr float GetTime(float distance, float speed) {
    return speed == 0 ? std::numeric_limits<float>::infinity() : distance / speed;
}

constexpr float GetAccel(float speed, float time, float distance) {
    return (distance - speed * time) * 2 / (time * time);
}

constexpr float GetAccelSpeed(float time, float accel, float distance) {
    return (distance - accel / 2 * (time * time)) / time;
}

inline Vector2 GetThrowPosition(float time, Vector2 accel, Vector2 speed) {
    return {GetAccelDistance(time, accel.x, speed.x), GetAccelDistance(time, accel.y, speed.y)};
}

inline Vector2 GetThrowPosition(float time, float gravity, Vector2 speed) {
    return GetThrowPosition(time, Vector2(0, gravity), speed);
}

/// The speed and the gravity with which a throw that starts upward at `power` covers `distance` in `time`.
inline Vector2 GetThrowSpeed(float time, float power, Vector2 distance, float& gravity) {
    gravity = GetAccel(power, time, distance.y);
    return {GetSpeed(time, distance.x), power};
}

inline Vector2 GetThrowSpeed(JumpData jumpData, Vector2 distance, float& gravity) {
    return GetThrowSpeed(jumpData.duration(), jumpData.power(), distance, gravity);
}

} // namespace UtilPhysics
} // namespace halvek
