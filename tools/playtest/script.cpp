/*
 * Turns the text of a playtest script into a flat list of commands, and reads the numbers and
 * durations among their words. ReadScript splits each line into words and puts the lines of an
 * included file where the include stood, so the list is in running order. A word that cannot be
 * read raises a runtime_error, and the duration and integer parsers both go through ParseNumber,
 * so infinity and NaN are refused in all three.
 */
#include "playtest/script.h"

#include "engine/core/strings.h"
#include "engine/math/scalar.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace halvek {
namespace {

// The order matters: "250ms" also ends with "s", so "ms" has to be tried first, or "250m" would be
// left over and fail as a number.
constexpr std::pair<std::string_view, double> kSecondsPerUnit[] = {
    {"ms", 0.001}, {"s", 1.0}, {"m", 60.0}, {"h", 3600.0}, {"d", 86400.0}};

Words SplitWords(const std::string& text) {
    Words words;
    std::istringstream stream(text);
    // `#` is looked for only where a word begins, so one inside a word or inside quotes is kept.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

} // namespace

std::vector<ScriptLine> ReadScript(const std::string& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file);
    std::vector<ScriptLine> lines;
    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        const Words words = SplitWords(text);
        if (words.size() == 2 && words[0] == "include") {
            const auto included = ReadScript(std::filesystem::path(file).replace_filename(words[1]));
            lines.insert(lines.end(), included.begin(), included.end());
        } else if (!words.empty()) {
            // Blank and comment lines are dropped but still counted, so the number is the one an
            // editor shows.
            lines.push_back({file, number, text, words.front(), {words.begin() + 1, words.end()}});
        }
    }
    return lines;
}

double ParseNumber(std::string_view word) {
    const auto number = ParseExact<double>(word);
    if (!number || !std::isfinite(*number)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
    }
    return *number;
}

int ParseInteger(std::string_view word) {
    return ToInt(ParseNumber(word));
}

double ParseDuration(std::string_view word) {
    for (const auto& [unit, seconds] : kSecondsPerUnit) {
        if (word.ends_with(unit) && !word.starts_with('-')) {
            return ParseNumber(word.substr(0, word.size() - unit.size())) * seconds;
        }
    }
    throw std::runtime_error(fmt::format("\"{}\" is not a duration such as 10s, 5m or 8h", word));
}

} // namespace halvek
