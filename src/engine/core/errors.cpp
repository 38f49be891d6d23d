#include "engine/core/errors.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <limits>
#include <utility>

namespace halvek {
namespace {

/// Keeps a fault whose text varies from filling memory and the terminal over days of play.
constexpr std::size_t kMostDistinctErrors = 500;

constinit std::vector<std::string> s_errorMessages;
constinit int s_errorCount = 0;

} // namespace

void Errors::Report(std::string_view message) {
    if (s_errorCount < std::numeric_limits<int>::max()) ++s_errorCount;
    if (s_errorMessages.size() >= kMostDistinctErrors) return;
    if (std::ranges::find(s_errorMessages, message) != s_errorMessages.end()) return;
    std::fprintf(stderr, "error: %s\n", s_errorMessages.emplace_back(message).c_str());
}

void Errors::ReportCaught(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& error) {
        Report(std::string(where) + ": " + error.what());
    } catch (...) {
        Report(std::string(where) + ": unknown exception");
    }
}

int Errors::Count() {
    return s_errorCount;
}

std::vector<std::string> Errors::Take() {
    s_errorCount = 0;
    return std::exchange(s_errorMessages, {});
}

} // namespace halvek
