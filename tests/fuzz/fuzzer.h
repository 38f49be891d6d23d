#pragma once

#include <string>
#include <vector>

#include "engine/core/handler.h"

namespace halvek {

/// Feeds a reader damaged forms of good inputs: a fixed number of them, or for HALVEK_FUZZ_SECONDS. `read`
/// says whether it accepted the input, and may also refuse by throwing. A crash, a hang or a large allocation
/// fails the test and leaves the input in the file "fuzz-<test name>".
void Fuzz(const std::vector<std::string>& goodInputs, const Handler<bool(const std::string&)>& read);

} // namespace halvek
