#include "foundation/data/csv_data.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "foundation/data/csv_reader.h"
#include "foundation/data/util_file.h"
#include "foundation/util/debug.h"

namespace halvek {
namespace {

std::string TrimmedCell(const CsvGrid::Cell& cell) {
    return std::string(Trimmed(cell.value_or(""), " \t"));
}

template <class T>
std::optional<T> ParseCellNumber(std::string text) {
    // Commas count as thousands separators in fractional numbers: "1,234.5" is read as 1234.5, and
    // "1,5" as 15. For integers they stay in the text.
    if constexpr (std::floating_point<T>) std::erase(text, ',');
    return ParseWhole<T>(text);
}

} // namespace

CSVData::CSVData(const std::string& szTablePath) {
    try {
        if (ParseCSV(UtilFile::ReadAll(szTablePath))) {
            m_szTablePath = szTablePath;
        } else {
            Debug::LogErrorFormat("Error :{0}", szTablePath);
        }
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("Error :{0}, {1}", szTablePath, error.what());
    }
}

bool CSVData::ParseCSV(std::string_view szCSV) {
    if (szCSV.empty()) return false;
    m_szGrid = CSVReader::SplitCsvGrid(szCSV);

    // The last column is the empty one that each line's carriage return makes.
    for (int column = 0; column < m_szGrid.Width() - 1; ++column) {
        const CsvGrid::Cell& header = m_szGrid.At(column, 0);
        // The index is not cleared beforehand, so a second call that meets a known header fails
        // here too.
        if (!header || !m_dicColIndex.emplace(*header, column).second) return false;
    }
    m_iLineCount = m_szGrid.Height() - 1;
    return true;
}

int CSVData::GetColumnIndex(std::string_view szColName) const {
    int index = 0;
    TryParseColumnIndex(szColName, index);
    return index;
}

// A failed lookup is logged even here and sets the index to 0.
bool CSVData::TryParseColumnIndex(std::string_view szColName, int& index) const {
    const auto column = m_dicColIndex.find(std::string(szColName));
    const bool found = column != m_dicColIndex.end();
    if (!found) {
        Debug::LogErrorFormat("CSVData GetColumnIndex failed. table = [{0}], ColName = [{1}]", m_szTablePath,
                              szColName);
    }
    index = found ? column->second : 0;
    return found;
}

const CsvGrid::Cell& CSVData::GetString(int iLineIndex, Column column) const {
    return m_szGrid.At(column.IndexIn(*this), iLineIndex);
}

// The type of the default selects the parser. Emptiness is tested before trimming, so a cell of
// blanks goes on to be parsed. A line outside the table throws instead of giving the default.
template <class T>
T CSVData::GetNumber(std::string_view getter, int line, Column column, T defaultValue, bool passEmpty) const {
    const CsvGrid::Cell& cell = GetString(line, column);
    if (passEmpty && (!cell || cell->empty())) return defaultValue;
    if (const std::optional<T> value = ParseCellNumber<T>(TrimmedCell(cell))) return *value;

    Debug::LogErrorFormat("CSVData {3} failed. table = [{0}], ColIndex = [{1}], LineIndex = [{2}]",
                          m_szTablePath, column.IndexIn(*this), line, getter);
    return defaultValue;
}

int CSVData::GetInt(int iLineIndex, Column column, int defaultValue, bool bPassEmpty) const {
    return GetNumber("GetInt", iLineIndex, column, defaultValue, bPassEmpty);
}

std::int64_t CSVData::GetLong(int iLineIndex, Column column, std::int64_t defaultValue,
                              bool bPassEmpty) const {
    return GetNumber("GetLong", iLineIndex, column, defaultValue, bPassEmpty);
}

float CSVData::GetFloat(int iLineIndex, Column column, float defaultValue, bool bPassEmpty) const {
    return GetNumber("GetFloat", iLineIndex, column, defaultValue, bPassEmpty);
}

double CSVData::GetDouble(int iLineIndex, Column column, double defaultValue, bool bPassEmpty) const {
    return GetNumber("GetDouble", iLineIndex, column, defaultValue, bPassEmpty);
}

bool CSVData::GetBool(int iLineIndex, std::string_view szColName) const {
    std::string text = TrimmedCell(GetString(iLineIndex, szColName));
    // Lowers ASCII letters only, so "TRUE" passes in any locale. Other texts, such as "1" or an
    // empty cell, are logged and give false.
    std::ranges::transform(text, text.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    if (text != "true" && text != "false") {
        Debug::LogErrorFormat("CSVData GetBool failed. table = [{0}], ColName = [{1}], LineIndex = [{2}]",
                              m_szTablePath, szColName, iLineIndex);
    }
    return text == "true";
}

} // namespace halvek
