/*
 * Writes CSV lines through one static stream; while that stream is null the log counts as closed
 * and the write methods drop their line. GetColumnNames has to run before the first line without a
 * type, since it also builds the blank prefix, and OpenPlayLog sees to that by writing the header
 * first. The static LogLine calls go through Instance(), which can create the manager.
 */
#include "framework/core/log_manager.h"

#include <fstream>

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/time/date_time.h"

namespace halvek {
namespace {

void AppendLogCell(std::string& line, const std::string& cell) {
    if (!cell.empty()) line += "," + cell;
}

} // namespace

std::unique_ptr<std::ostream> LogManager::m_writerLog;

void LogManager::Describe(Fields<LogManager>& fields) {
    HALVEK_FIELDS(fields, m_bEnableLog, m_logName, m_logFilePath);
}

void LogManager::LogLine(const std::string& argLogType, const std::string& argLogs) {
    if (const Ref<LogManager> manager = Instance()) manager->WriteLinePrefix(argLogType, argLogs);
}

void LogManager::LogLine(const std::string& argLogs) {
    if (const Ref<LogManager> manager = Instance()) manager->WriteLineCustom(argLogs);
}

void LogManager::AddColumn(std::string argName, EventEx::Check<std::string> argValueFunction) {
    Column column{std::move(argName), {}};
    column.getValue.Add(argValueFunction);
    m_columns.push_back(std::move(column));
}

std::string LogManager::GetColumnNames() {
    std::string header = "시간,로그";
    std::string blanks = ",,";
    for (const Column& column : m_columns) {
        AppendLogCell(header, column.name);
        AppendLogCell(blanks, " ");
    }
    // Built once, so columns added after the first call do not widen it. The two leading commas
    // stand for the time and the type, and each column adds a comma and a space.
    if (m_szEmptyPrefix.empty()) m_szEmptyPrefix = blanks + " --> ,";
    return header;
}

std::string LogManager::GetLogPrefix(const std::string& argLogType) {
    std::string prefix = Format("{0},{1}", DateTime::Now(), argLogType);
    for (const Column& column : m_columns) AppendLogCell(prefix, column.getValue.Call());
    return prefix;
}

std::string LogManager::GetLogFilePath() const {
    // With the default fields the file name comes out as LOG_PLAY_test.csv.
    return Application::persistentDataPath() + "/" + Format(m_logFilePath, m_logName);
}

void LogManager::OpenPlayLog() {
    if (!isEnableLog()) return;
    // Opening an output file this way empties an existing one, so a second opening under the same
    // name starts the log over.
    m_writerLog = std::make_unique<std::ofstream>(GetLogFilePath());
    *m_writerLog << GetColumnNames() << '\n';
}

void LogManager::ClosePlayLog() {
    // Destroying the stream flushes and closes the file; on a closed log this does nothing.
    m_writerLog.reset();
}

void LogManager::WriteLinePrefix(const std::string& argLogType, const std::string& argLogs) {
    if (m_writerLog) *m_writerLog << GetLogPrefix(argLogType) << ", " << argLogs << '\n';
}

void LogManager::WriteLineCustom(const std::string& argLogs) {
    if (m_writerLog) *m_writerLog << m_szEmptyPrefix << ", " << argLogs << '\n';
}

} // namespace halvek
