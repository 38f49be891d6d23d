#include "platform/graphics/message_box.h"

#include <SDL.h>

namespace halvek {
namespace {

constexpr std::size_t kMessageBoxColumns = 72;

/// Under X11 the box is as wide as its longest line.
void WrapAtSpaces(std::string& text) {
    for (std::size_t start = 0; text.size() - start > kMessageBoxColumns;) {
        std::size_t space = text.rfind(' ', start + kMessageBoxColumns);
        if (space == text.npos || space < start) space = text.find(' ', start);
        if (space == text.npos) return;
        text[space] = '\n';
        start = space + 1;
    }
}

} // namespace

void ShowErrorBox(const std::string& title, std::string message) {
    WrapAtSpaces(message);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

} // namespace halvek
