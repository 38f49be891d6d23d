#pragma once

#include <chrono>

namespace halvek {

/// Holds a loop to a number of frames a second by sleeping.
class FramePacer {
public:
    void WaitForNextFrame(double framesPerSecond);

private:
    std::chrono::steady_clock::time_point _due;
};

} // namespace halvek
