/*
 * Reads processor time, process age and memory from Linux's clocks and /proc, afresh on each call.
 */
#include "bench/game/gauges.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace halvek::Gauges {
namespace {

double SecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double MegabytesInStatus(const std::string& label) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel counts in units of 1,024 bytes, so 200000 kB becomes 204.8 MB. The conversion
        // skips the blanks before the number and stops at the unit.
        if (line.starts_with(label)) return std::stod(line.substr(label.size())) * 1024.0 / 1e6;
    }
    throw std::runtime_error("the system does not tell " + label);
}

} // namespace

double ThreadSeconds() {
    return SecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessSeconds() {
    return SecondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

double ProcessAge() {
    constexpr int kStartTimeField = 22;
    std::ifstream fields("/proc/self/stat");
    std::string ticks;
    for (int field = 0; field < kStartTimeField; ++field) fields >> ticks;
    // The ticks count from boot, and so does this clock: at 100 ticks a second, 5,000 mean a start
    // 50 s after boot.
    return SecondsOn(CLOCK_BOOTTIME) - std::stod(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ResidentMegabytes() {
    return MegabytesInStatus("VmRSS:");
}

double PeakResidentMegabytes() {
    return MegabytesInStatus("VmHWM:");
}

} // namespace halvek::Gauges
