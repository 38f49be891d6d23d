/*
 * Supplies the time and zone offset from the system, or from the newest `ManualWallClock` while
 * one lives. Each manual clock remembers the one it replaced, so nested clocks must be destroyed
 * in reverse order.
 */
#include "engine/time/wall_clock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace halvek {
namespace {

class DeviceWallClock final : public WallClock {
public:
    DateTime UtcNow() const override {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return DateTime::FromUnixTime(TimeSpan(std::chrono::duration_cast<Ticks>(sinceEpoch).count()));
    }

    TimeSpan LocalOffset(DateTime utc) const override {
        const std::time_t moment = utc.ToUnixTime().Ticks() / TimeSpan::TicksPerSecond;
        std::tm local{};
        if (!localtime_r(&moment, &local)) return {};
        // `tm_gmtoff` is in seconds east of UTC and includes any daylight saving at that moment.
        return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
    }
};

constinit const DeviceWallClock deviceWallClock;
// Constant initialisation makes the pointer valid even for code that runs during static
// initialisation.
constinit const WallClock* currentWallClock = &deviceWallClock;

} // namespace

const WallClock& WallClock::Current() {
    return *currentWallClock;
}

ManualWallClock::ManualWallClock(DateTime utc, TimeSpan localOffset)
    : _utc(utc), _localOffset(localOffset), _previous(std::exchange(currentWallClock, this)) {}

ManualWallClock::~ManualWallClock() {
    currentWallClock = _previous;
}

} // namespace halvek
