#pragma once

#include "engine/time/date_time.h"

namespace halvek {

/// The calendar clock and time zone behind `DateTime::Now`. The device's own serves until another is
/// installed.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual DateTime UtcNow() const = 0;
    /// What local time is ahead of UTC at the given moment.
    virtual TimeSpan LocalOffset(DateTime utc) const = 0;

    static const WallClock& Current();
};

/// A wall clock that moves only when told to. It is the current one for as long as it lives.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(DateTime utc, TimeSpan localOffset = {});
    ~ManualWallClock() override;
    ManualWallClock(const ManualWallClock&) = delete;
    ManualWallClock& operator=(const ManualWallClock&) = delete;

    DateTime UtcNow() const override { return _utc.WithKind(DateTimeKind::Utc); }
    TimeSpan LocalOffset(DateTime) const override { return _localOffset; }

    void Set(DateTime utc) { _utc = utc; }
    void Advance(TimeSpan span) { _utc += span; }

private:
    DateTime _utc;
    TimeSpan _localOffset;
    const WallClock* _previous;
};

} // namespace halvek
