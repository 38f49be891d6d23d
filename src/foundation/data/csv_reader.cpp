/*
 * Cuts CSV text into cells. SplitCsvGrid cuts the text at line feeds, SplitCsvLine takes one field
 * after another off the front of a line, and FindClosingQuote decides where a quoted field ends.
 * Doubled quotes stay doubled until SplitCsvGrid passes its fields through WithSingleQuotes.
 * SplitCsvGrid2 gives the same cells with the axes swapped.
 */
#include "foundation/data/csv_reader.h"

#include "foundation/util/debug.h"

namespace halvek {
namespace {

constexpr std::string_view CSV_FIELD_ENDS = ",\r\n";
constexpr std::string_view CSV_QUOTE_PAIR = "\"\"";

/// Where the quoted field at the start of `text` closes; 0 when none with any content starts there.
/// A field that never closes is taken to close at its last pair of quotes.
std::size_t FindClosingQuote(std::string_view text) {
    if (!text.starts_with('"')) return 0;
    std::size_t closing = 0;
    for (std::size_t quote = text.find('"', 1); quote != text.npos; quote = text.find('"', quote + 2)) {
        // A quote at index 1 is not taken as the close, so "" alone gives 0. In "a""b",c the pair
        // at 2 is stepped over and the quote at 5 ends the search.
        if (quote > 1) closing = quote;
        if (!text.substr(quote).starts_with(CSV_QUOTE_PAIR)) break;
    }
    return closing;
}

std::string WithSingleQuotes(std::string field) {
    for (auto pair = field.find(CSV_QUOTE_PAIR); pair != field.npos;
         pair = field.find(CSV_QUOTE_PAIR, pair + 1)) {
        // The search resumes behind the quote that stays, so four quotes in a row become two.
        field.erase(pair, 1);
    }
    return field;
}

} // namespace

void CSVReader::Describe(Fields<CSVReader>& fields) {
    HALVEK_FIELDS(fields, csvFile);
}

void CSVReader::OnStart() {
    const CsvGrid grid = SplitCsvGrid(csvFile->text);
    Debug::LogFormat("size = {0},{1}", grid.Width(), grid.Height());
    DebugOutputGrid(grid);
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    while (!line.empty()) {
        const std::size_t closing = FindClosingQuote(line);
        const std::size_t length =
            closing ? closing + 1 : std::min(line.find_first_of(CSV_FIELD_ENDS), line.size());
        fields.emplace_back(closing ? line.substr(1, closing - 1) : line.substr(0, length));
        line.remove_prefix(length);
        // A length of 0 means that the line starts with a separator. Dropping that one character
        // keeps the loop moving: a,,b gives a, an empty field and b.
        if (length == 0 || line.starts_with(',')) line.remove_prefix(1);
    }
    return fields;
}

CsvGrid CSVReader::SplitCsvGrid(std::string_view csvText) {
    std::vector<std::vector<std::string>> lines;
    std::size_t width = 0;
    // The bound includes the size itself, so empty text still gives one line.
    for (std::size_t start = 0; start <= csvText.size();) {
        const std::size_t end = std::min(csvText.find('\n', start), csvText.size());
        lines.push_back(SplitCsvLine(csvText.substr(start, end - start)));
        width = std::max(width, lines.back().size());
        start = end + 1;
    }

    // Lines shorter than the widest leave their last cells without a value, which differs from an
    // empty text.
    CsvGrid grid(static_cast<int>(width), static_cast<int>(lines.size()));
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < std::ssize(lines[y]); ++x)
            grid.At(x, y) = WithSingleQuotes(std::move(lines[y][x]));
    }
    return grid;
}

CsvGrid CSVReader::SplitCsvGrid2(std::string_view csvText) {
    CsvGrid grid = SplitCsvGrid(csvText);
    CsvGrid transposed(grid.Height(), grid.Width());
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) transposed.At(y, x) = std::move(grid.At(x, y));
    }
    return transposed;
}

void CSVReader::DebugOutputGrid(const CsvGrid& grid) {
    std::string text;
    for (int y = 0; y < grid.Height(); ++y) {
        // A cell without a value prints like an empty one.
        for (int x = 0; x < grid.Width(); ++x) text += grid.At(x, y).value_or("") + "|";
        text += '\n';
    }
    Debug::Log(text);
}

} // namespace halvek
