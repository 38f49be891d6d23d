#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "foundation/data/csv_grid.h"

namespace halvek {

/// A CSV table whose line 0 names the columns.
///
/// Files end every line, the last too, with CR LF. Then the data is on lines 1 to `GetLineCount() - 1`;
/// with bare line feeds the last column gets no name. A line or column outside the table throws.
class CSVData {
public:
    /// A column's number or its header. An unknown header stands for column 0.
    class Column {
    public:
        Column(int index) : _index(index) {}
        template <std::convertible_to<std::string_view> Text>
        Column(const Text& header) : _header(header) {}

        int IndexIn(const CSVData& table) const { return _header ? table.GetColumnIndex(*_header) : _index; }

    private:
        int _index = 0;
        std::optional<std::string_view> _header;
    };

    CSVData() = default;
    /// A file that cannot be read or parsed leaves the table without lines.
    explicit CSVData(const std::string& szTablePath);

    /// False for an empty text and for a repeated or missing header. Call it once.
    bool ParseCSV(std::string_view szCSV);

    int GetLineCount() const { return m_iLineCount; }
    int GetColumnIndex(std::string_view szColName) const;
    bool TryParseColumnIndex(std::string_view szColName, int& index) const;

    /// None for a cell beyond the end of its line.
    const CsvGrid::Cell& GetString(int iLineIndex, Column column) const;

    /// A cell that holds no such number gives the default, silently if it is empty and `bPassEmpty` is set.
    int GetInt(int iLineIndex, Column column, int defaultValue = 0, bool bPassEmpty = false) const;
    std::int64_t GetLong(int iLineIndex, Column column, std::int64_t defaultValue = 0,
                         bool bPassEmpty = false) const;
    float GetFloat(int iLineIndex, Column column, float defaultValue = 0, bool bPassEmpty = false) const;
    double GetDouble(int iLineIndex, Column column, double defaultValue = 0, bool bPassEmpty = false) const;
    bool GetBool(int iLineIndex, std::string_view szColName) const;

private:
    template <class T>
    T GetNumber(std::string_view getter, int line, Column column, T defaultValue, bool passEmpty) const;

    std::unordered_map<std::string, int> m_dicColIndex;
    CsvGrid m_szGrid;
    std::string m_szTablePath;
    int m_iLineCount = 0;
};

} // namespace halvek
