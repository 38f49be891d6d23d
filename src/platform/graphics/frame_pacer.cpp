#include "platform/graphics/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace halvek {

void FramePacer::WaitForNextFrame(double framesPerSecond) {
    using Clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));

    // Counting from the last due time cancels oversleeping; a late frame is not made up for with a burst.
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);
}

} // namespace halvek
