#pragma once

#include "framework/cloud/cloud_observable_value.h"
#include "framework/cloud/cloud_value_date_time.h"

#include <limits>

namespace halvek {

/// A saved count that refills by one point each cool-time, up to a maximum, also while the game is closed.
class CloudGenPoint {
public:
    static constexpr const char* POSTFIX_DATE_KEY = "_DATE";

    /// With `argValidateTime`, no point is made while the server time is expired.
    CloudGenPoint(const std::string& argKey, int argMaxValue, float argCoolTime, bool argValidateTime);

    int point() const { return m_iPoint.value(); }
    ObEncInt& pointObserver() { return m_iPoint.observer(); }
    /// Until the next point; 0 while the count is full.
    float remainTime() const { return m_fPointGenRemainTime; }
    ObInt& remainSeconds() { return m_iPointGenRemainTime; }

    bool UsePoint(int argPoint);
    /// May go past the maximum.
    bool AddPoint(int argPoint);

    /// The owner calls this every frame. Before the pull it waits, or the refill would overwrite the stored
    /// count.
    void Update();

private:
    /// Makes the points that are due, and gives the seconds that count towards the next.
    float Generate(float elapsed);
    void SetRemainTime(float seconds);

    CloudObEncInt m_iPoint;
    CloudValueDateTime m_datePointGenStart;
    int m_iMaxPoint;
    float m_fCooltime;
    bool m_bValidateTime;
    float m_fPointGenRemainTime = std::numeric_limits<float>::max();
    ObInt m_iPointGenRemainTime;
};

} // namespace halvek
