#pragma once

#include <string>
#include <vector>

namespace halvek {

/// What a machine can find wrong with the visible screen, a line for each flaw: a text id or a format slot in
/// place of words, a character that the font lacks, another language's script, a text that spills out of its
/// box or is too small to read, a control too small for a finger, and a toast over a control. Nothing is
/// drawn.
std::vector<std::string> ProofreadScreen();

} // namespace halvek
