/*
 * Refills a count from a saved start time instead of a running timer, which is why time away from
 * the game counts too. UsePoint sets the start when the count drops below the maximum. Update
 * measures the time since then, and Generate turns whole cool-times into points and moves the
 * start on by as much.
 */
#include "framework/cloud/cloud_gen_point.h"

#include "engine/math/scalar.h"
#include "foundation/util/number_extensions.h"
#include "framework/time/time_manager.h"

#include <algorithm>
#include <cmath>

namespace halvek {

CloudGenPoint::CloudGenPoint(const std::string& argKey, int argMaxValue, float argCoolTime,
                             bool argValidateTime)
    : m_iPoint(argKey, ConflictRule::Latest, 0, 0),
      m_datePointGenStart(argKey + POSTFIX_DATE_KEY, ConflictRule::Highest, DateTime(), DateTime()),
      m_iMaxPoint(argMaxValue),
      m_fCooltime(argCoolTime),
      m_bValidateTime(argValidateTime) {}

bool CloudGenPoint::UsePoint(int argPoint) {
    const int before = point();
    if (argPoint <= 0 || before < argPoint) return false;
    m_iPoint.SetValue(before - argPoint);
    // Only leaving the full state starts the clock. With a maximum of 5, going from 5 to 4 sets
    // it, but 4 to 3 does not, or the time already waited would be lost.
    if (before >= m_iMaxPoint && before - argPoint < m_iMaxPoint) {
        m_datePointGenStart.SetValue(TimeManager::Now());
    }
    return true;
}

bool CloudGenPoint::AddPoint(int argPoint) {
    if (argPoint <= 0) return false;
    // Added in 64 bits, so a sum beyond the range of int stops at its maximum instead of
    // overflowing.
    const std::int64_t sum = std::int64_t{point()} + argPoint;
    m_iPoint.SetValue(static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
    return true;
}

void CloudGenPoint::Update() {
    if (!m_iPoint.isLoaded()) return;
    if (point() >= m_iMaxPoint) {
        SetRemainTime(0.0f);
        return;
    }
    auto elapsed = static_cast<float>((TimeManager::Now() - m_datePointGenStart.value()).TotalSeconds());
    if (!m_bValidateTime || !TimeManager::isExpiredServerTime()) elapsed = Generate(elapsed);
    // The clamp shows a full cool-time if the start lies ahead of the clock, and 0 while a due
    // point is held back by expired server time.
    SetRemainTime(std::clamp(m_fCooltime - elapsed, 0.0f, m_fCooltime));
}

float CloudGenPoint::Generate(float elapsed) {
    // A start that was never set lies two thousand years back, so this may be more than an int can hold.
    const double due = std::floor(elapsed / m_fCooltime);
    if (due <= 0.0) return elapsed;
    const double used = due * m_fCooltime;
    m_iPoint.SetValue(ToInt(std::min<double>(point() + due, m_iMaxPoint)));
    // Moved by the time used, not set to now, to keep the remainder. With a cool-time of 60 and
    // 150 seconds elapsed, 2 points use 120 and 30 count towards the next.
    m_datePointGenStart.SetValue(m_datePointGenStart.value().AddSeconds(used));
    return static_cast<float>(elapsed - used);
}

void CloudGenPoint::SetRemainTime(float seconds) {
    m_fPointGenRemainTime = seconds;
    m_iPointGenRemainTime.SetValue(FloatExtensions::RemainSecondsToInt(seconds));
}

} // namespace halvek
