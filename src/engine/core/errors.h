#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halvek {

/// The channel for errors that the game survives: an exception that left a callback, content that names
/// something missing, a failed write. Each distinct message is printed once to stderr, and all are counted.
class Errors {
public:
    static void Report(std::string_view message);

    /// Reports the exception being handled; call it inside a catch block.
    static void ReportCaught(std::string_view where);

    /// Runs `work` and reports what it throws. Returns whether it got through.
    template <class Work>
    static bool Guard(std::string_view where, Work&& work) {
        try {
            work();
            return true;
        } catch (...) {
            ReportCaught(where);
            return false;
        }
    }

    static int Count();

    /// Returns the distinct messages so far and forgets them, count included.
    static std::vector<std::string> Take();
};

} // namespace halvek
