/*
 * Compares a hand-written CSV splitter with the regular expression that defines the format, then
 * checks cell lookup by header, refused tables, reading from a path and the index order of the two
 * grids.
 */
#include "foundation/data/csv_data.h"

#include <gtest/gtest.h>

#include <regex>

#include "foundation/data/csv_reader.h"
#include "support/scratch_folder.h"

namespace halvek {
namespace {

/// The file format is defined by this expression, which is too slow and too deep for real tables.
std::vector<std::string> FieldsByDefinition(const std::string& line) {
    static const std::regex field(R"re((?:(?=[,\r\n]+)()|"((?:[^"]|"")+)"|([^,\r\n]+)),?)re");
    std::vector<std::string> fields;
    std::smatch match;
    for (auto at = line.begin(); at != line.end() && std::regex_search(at, line.end(), match, field);) {
        // At most one of the two groups takes part in a match, and the other gives an empty
        // string. Doubled quotes stay doubled at this stage.
        fields.push_back(match.str(2) + match.str(3));
        // An empty match, as before a line break, would repeat forever, so it steps over one
        // character. The lookahead guarantees that there is one.
        at = match[0].second + (match.length() == 0);
    }
    return fields;
}

TEST(CSVReader, SplitsEveryShortLineAsTheFormatDefines) {
    constexpr std::string_view ALPHABET = "a,\"\r";
    std::vector<std::string> lines{""};
    // Lines are appended in order of length, so the loop stops once every line of up to 7
    // characters is there, 21845 in all. It uses an index because the vector grows meanwhile.
    for (std::size_t i = 0; lines[i].size() < 7; ++i) {
        for (const char next : ALPHABET) lines.push_back(lines[i] + next);
    }
    for (const std::string& line : lines)
        ASSERT_EQ(CSVReader::SplitCsvLine(line), FieldsByDefinition(line)) << line;
}

TEST(CSVData, FindsCellsByHeader) {
    CSVData table;
    ASSERT_TRUE(table.ParseCSV("KEY,TEXT,N\r\nA,\"x\"\"y, z\", +12 \r\nB,TRUE,\"1,000.5\"\r\n"));
    EXPECT_EQ(table.GetLineCount(), 3);
    EXPECT_EQ(table.GetString(1, "TEXT"), "x\"y, z");
    // An unknown header falls back to the first column.
    EXPECT_EQ(table.GetString(1, "UNKNOWN"), "A");
    EXPECT_EQ(table.GetString(3, 0), std::nullopt);
    EXPECT_EQ(table.GetInt(1, "N"), 12);
    EXPECT_EQ(table.GetInt(2, "N", 5), 5);
    EXPECT_EQ(table.GetDouble(2, "N"), 1000.5);
    EXPECT_TRUE(table.GetBool(2, "TEXT"));
    EXPECT_THROW(table.GetString(4, 0), std::out_of_range);
}

TEST(CSVData, RefusesRepeatedAndMissingHeaders) {
    // No header at all, a header given twice, and a row with more cells than headers.
    for (const char* text : {"", "A,A\r\n", "A\r\n1,2,3\r\n"}) EXPECT_FALSE(CSVData().ParseCSV(text)) << text;
}

TEST(CsvFile, ATableIsReadFromItsPathAndAMissingOneHasNoLines) {
    const ScratchFolder folder;
    const CSVData table(folder.Write("prices.csv", "Name,Price\r\nCork, +12 \r\n"));
    EXPECT_EQ(table.GetInt(1, "Price"), 12);
    EXPECT_EQ(CSVData(folder / "missing.csv").GetLineCount(), 0);
}

TEST(CsvFile, TheSecondGridIsIndexedByLineFirst) {
    EXPECT_EQ(CSVReader::SplitCsvGrid("a,b,c\r\nd,e,f").At(2, 1), "f");
    EXPECT_EQ(CSVReader::SplitCsvGrid2("a,b,c\r\nd,e,f").At(1, 2), "f");
}

} // namespace
} // namespace halvek
