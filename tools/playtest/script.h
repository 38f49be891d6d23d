#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halvek {

using Words = std::vector<std::string>;

/// One line of a playtest script that has something to say.
struct ScriptLine {
    std::string file;
    int number = 0;
    std::string text;
    std::string command;
    Words arguments;
};

/// Reads a script and splits it into lines and words. Double quotes keep spaces in a word, `#` begins a
/// comment, and `include FILE` stands for the lines of a file, named from this one's folder.
std::vector<ScriptLine> ReadScript(const std::string& file);

// Each of these throws for a word of another form.
double ParseNumber(std::string_view word);
int ParseInteger(std::string_view word);
/// "250ms", "10s", "5m", "8h" or "2d", in seconds.
double ParseDuration(std::string_view word);

} // namespace halvek
