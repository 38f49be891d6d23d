/*
 * Merges the CSV files found under `text` into one table and copies the banned words into a file
 * of their own. BakeStringTable hands each file to a StringTableBuilder, which checks it line by
 * line and throws a BakeError at the first fault. Accepted lines go to the output as written, in
 * the sorted order in which Workspace::Find lists the files, so equal sources give equal bytes.
 */
#include <map>

#include <fmt/format.h>

#include "bake/steps.h"

#include "engine/core/strings.h"

namespace halvek {
namespace {

constexpr std::string_view kStringHeader = "KEY_TEXT,TEXT_KOR,TEXT_ENG,TEXT_CHI_CAN,TEXT_CHI_BUN";
constexpr size_t kStringColumns = 5;
constexpr std::string_view kBannedWordsFile = "banned_words.csv";
constexpr std::string_view kLineEnd = "\r\n";

std::vector<std::string> SplitLines(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would be part of the first line, which then could not match the
    // header.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    std::vector<std::string> lines = SplitAt(text, '\n', EmptyParts::Keep);
    for (std::string& line : lines) {
        if (line.ends_with('\r')) line.pop_back();
    }
    // A final line break leaves one empty part behind. Blank lines elsewhere stay, so that an
    // index still gives the line number.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

/// The cells of a line, without the quotes around them.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char letter = line[i];
        // Tested before the closing quote, or a doubled quote would end the quoted part: "say
        // ""hi"", you" is the one cell say "hi", you.
        if (quoted && line.substr(i, 2) == "\"\"") {
            cells.back() += line[++i];
        } else if (letter == '"' && (quoted || cells.back().empty())) {
            quoted = !quoted;
        } else if (letter == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += letter;
        }
    }
    return cells;
}

/// Collects rows from many files. An id may come twice only with the same texts.
class StringTableBuilder {
public:
    void AddFile(const FilePath& file) {
        const std::vector<std::string> lines = SplitLines(ReadWholeFile(file));
        if (lines.empty() || lines.front() != kStringHeader) {
            throw BakeError(file, fmt::format("the first line must be {}", kStringHeader));
        }
        for (size_t i = 1; i < lines.size(); ++i) {
            if (!lines[i].empty()) AddRow(lines[i], fmt::format("{}:{}", file.string(), i + 1));
        }
    }

    const std::string& Text() const { return _text; }

private:
    struct Row {
        std::vector<std::string> cells;
        std::string place;
    };

    void AddRow(const std::string& line, const std::string& place) {
        const std::vector<std::string> cells = SplitCells(line);
        if (cells.size() != kStringColumns) {
            throw BakeError(place, fmt::format("has {} cells, not {}; quote a text that holds a comma",
                                               cells.size(), kStringColumns));
        }
        const auto [row, added] = _rows.try_emplace(cells.front(), Row{cells, place});
        if (added) {
            // The line keeps its quotes, while the comparison below is of unquoted cells, so "a"
            // and a count as the same text. A repeated row adds nothing to the output.
            _text.append(line).append(kLineEnd);
        } else if (row->second.cells != cells) {
            throw BakeError(place,
                            fmt::format("\"{}\" has other texts in {}", row->first, row->second.place));
        }
    }

    std::map<std::string, Row> _rows;
    std::string _text = std::string(kStringHeader).append(kLineEnd);
};

std::string WithTableLineEnds(std::string_view text) {
    std::string result;
    for (const std::string& line : SplitLines(text)) {
        if (!line.empty()) result.append(line).append(kLineEnd);
    }
    return result;
}

} // namespace

void BakeStringTable(Workspace& workspace) {
    StringTableBuilder table;
    for (const FilePath& file : workspace.Find("text", ".csv")) {
        if (file.filename() == kBannedWordsFile) {
            // A second file of this name would make Write throw, as both produce the same output.
            workspace.Write("data/BannedWords.csv", WithTableLineEnds(ReadWholeFile(file)));
        } else {
            table.AddFile(file);
        }
    }
    workspace.Write("data/StringTable.csv", table.Text());
}

} // namespace halvek
