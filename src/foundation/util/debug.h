#pragma once

namespace halvek {

/// The facade that every diagnostic goes through. It records nothing, in any build.
///
/// Each operation takes whatever a debug log would: a message or a `Format` text with its arguments, and
/// the object it is about. The arguments are still evaluated, so they must not reach through an empty handle.
class DebugEmpty {
public:
    static void Log(const auto&...) {}
    static void LogWarning(const auto&...) {}
    static void LogError(const auto&...) {}
    static void LogFormat(const auto&...) {}
    static void LogWarningFormat(const auto&...) {}
    static void LogErrorFormat(const auto&...) {}
    static void LogException(const auto&...) {}
    static void Assert(bool, const auto&...) {}

    static void Break() {}
    static void DebugBreak() {}
    static void ClearDeveloperConsole() {}
    static void DrawLine(const auto&...) {}
    static void DrawRay(const auto&...) {}

    static constexpr bool isDebugBuild() { return false; }
    static constexpr bool developerConsoleVisible() { return false; }
    static void SetDeveloperConsoleVisible(bool) {}
};

/// The name that call sites use.
class Debug : public DebugEmpty {};

} // namespace halvek
