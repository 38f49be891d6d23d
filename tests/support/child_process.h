#pragma once

#include <functional>

namespace halvek {

/// Runs `body` in a copy of this process, as one launch of the game: whatever it does to process-long state
/// is gone afterwards. A failed expectation, an engine error or a crash in it fails the test.
void RunInChildProcess(const std::function<void()>& body);

} // namespace halvek
