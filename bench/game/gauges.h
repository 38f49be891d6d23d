#pragma once

namespace halvek::Gauges {

/// Processor time, which other programs on the machine disturb far less than they do the clock.
double ThreadSeconds();
double ProcessSeconds();

/// By the clock, since before the libraries were loaded.
double ProcessAge();

double ResidentMegabytes();
double PeakResidentMegabytes();

} // namespace halvek::Gauges
