#pragma once

#include <iosfwd>

#include "foundation/events/event_ex.h"
#include "framework/core/mono_singleton.h"

namespace halvek {

/// A CSV log of play in the player's data folder. It is switched off: the file is never opened, and lines
/// written to it go nowhere.
class LogManager : public MonoSingleton<LogManager> {
public:
    struct Column {
        std::string name;
        EventEx::TypeCheck<std::string> getValue;
    };

    static void Describe(Fields<LogManager>& fields);

    static void LogLine(const std::string& argLogType, const std::string& argLogs);
    static void LogLine(const std::string& argLogs);

    bool isEnableLog() const { return false; }
    /// What stands before a line without a type; it is made by the first `GetColumnNames`.
    const std::string& emptyPrefix() const { return m_szEmptyPrefix; }

    void AddColumn(std::string argName, EventEx::Check<std::string> argValueFunction);

    /// The header line.
    std::string GetColumnNames();
    /// The time, the type and the value of each column.
    virtual std::string GetLogPrefix(const std::string& argLogType);
    std::string GetLogFilePath() const;

    void OpenPlayLog();
    void ClosePlayLog();
    void WriteLinePrefix(const std::string& argLogType, const std::string& argLogs);
    void WriteLineCustom(const std::string& argLogs);

private:
    void OnDestroy() override { ClosePlayLog(); }

    static std::unique_ptr<std::ostream> m_writerLog;

    bool m_bEnableLog = false;
    std::string m_logName = "test";
    std::string m_logFilePath = "LOG_PLAY_{0}.csv";
    std::vector<Column> m_columns;
    std::string m_szEmptyPrefix;
};

} // namespace halvek
