#pragma once

#include <string>

#include "engine/widgets/label.h"

/// One-line ways to bind a label to a text id, through a `UILocalizedText` that is added when missing. A
/// newly added one draws when it starts. An empty label is skipped.
namespace halvek::TextEx {

void SetLocalizedText(Ref<Label> text, std::string szTextID);
/// From then on the label shows no line breaks.
void SetLocalizedTextOneLine(Ref<Label> text, std::string szTextID);
/// Shows the text `szFormat`, with the text `szTextID` at its "{0}".
void SetLocalizedTextFormat(Ref<Label> text, std::string szTextID, std::string szFormat);

void ClearText(Ref<Label> text);

/// Empty for a label that is not bound.
std::string GetTextID(Ref<Label> text);

} // namespace halvek::TextEx
