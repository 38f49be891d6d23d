/*
 * Reads and writes the text form of an atlas. Parse hands each line to ParseLine, which passes
 * pages and regions on to AddPage and AddRegion, where they are checked, so a parsed atlas keeps
 * the same rules as one built by calls. A region belongs to the page added last, which makes order
 * part of the format and keeps regions grouped by page.
 */
#include "engine/skeleton/atlas.h"

#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace halvek {

Atlas Atlas::Parse(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    if (!std::getline(lines, line) || line != "atlas") throw std::runtime_error("not an atlas");

    Atlas atlas;
    for (int number = 2; std::getline(lines, line); ++number) {
        if (line == "end") return atlas;
        try {
            atlas.ParseLine(line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    throw std::runtime_error("the atlas is cut short");
}

void Atlas::ParseLine(const std::string& line) {
    std::istringstream words(line);
    words.imbue(std::locale::classic());
    std::string kind;
    words >> kind;
    if (kind == "page") {
        AtlasPage page;
        std::string wrap;
        words >> page.width >> page.height >> wrap >> std::ws;
        page.repeats = wrap == "repeat";
        // A missing or malformed number leaves the stream in a failed state, so this one getline
        // also checks the reads before it. It takes the rest of the line, so a path may hold
        // spaces.
        if (std::getline(words, page.image) && (page.repeats || wrap == "clamp")) {
            return AddPage(std::move(page));
        }
    } else if (kind == "region") {
        AtlasRegion r;
        words >> r.x >> r.y >> r.width >> r.height >> r.unitWidth >> r.unitHeight >> r.pivotX >> r.pivotY;
        words >> r.left >> r.bottom >> r.right >> r.top >> std::ws;
        if (std::getline(words, r.name)) return AddRegion(std::move(r));
    }
    throw std::runtime_error("expected a page or a region");
}

std::string Atlas::ToText() const {
    std::string text = "atlas\n";
    auto region = _regions.begin();
    for (int index = 0; index < std::ssize(_pages); ++index) {
        const AtlasPage& page = _pages[index];
        text += fmt::format("page {} {} {} {}\n", page.width, page.height, page.repeats ? "repeat" : "clamp",
                            page.image);
        // The iterator runs on from page to page, which works because regions are stored in page
        // order.
        for (; region != _regions.end() && region->page == index; ++region) {
            const AtlasRegion& r = *region;
            text += fmt::format("region {} {} {} {}  {} {}  {} {}  {} {} {} {}  {}\n", r.x, r.y, r.width,
                                r.height, r.unitWidth, r.unitHeight, r.pivotX, r.pivotY, r.left, r.bottom,
                                r.right, r.top, r.name);
        }
    }
    return text + "end\n";
}

void Atlas::AddPage(AtlasPage page) {
    if (page.width <= 0 || page.height <= 0) throw std::runtime_error("a page needs a size");
    _pages.push_back(std::move(page));
}

void Atlas::AddRegion(AtlasRegion region) {
    if (_pages.empty()) throw std::runtime_error("a region needs a page");
    const AtlasPage& page = _pages.back();
    // Subtracting on the page's side avoids the overflow that x + width could meet with huge
    // values. On a page 1024 wide, a region at 1000 may be 24 wide but not 25.
    if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0 ||
        region.width > page.width - region.x || region.height > page.height - region.y) {
        throw std::runtime_error(fmt::format("\"{}\" lies outside its page", region.name));
    }
    if (!_indexByName.emplace(region.name, _regions.size()).second) {
        throw std::runtime_error(fmt::format("two pictures are named \"{}\"", region.name));
    }
    region.page = static_cast<int>(_pages.size()) - 1;
    _regions.push_back(std::move(region));
}

const AtlasRegion* Atlas::FindRegion(std::string_view name) const {
    const auto found = _indexByName.find(name);
    // The pointer holds only until a region is added, which may move the vector's storage.
    return found == _indexByName.end() ? nullptr : &_regions[found->second];
}

} // namespace halvek
