#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace halvek {

/// One texture of an atlas.
struct AtlasPage {
    /// Resource path of the image.
    std::string image;
    int width = 0;
    int height = 0;
    bool repeats = false;
};

/// A named picture on an atlas page.
struct AtlasRegion {
    std::string name;
    int page = 0;
    /// In pixels, from the page's upper-left corner.
    int x = 0, y = 0, width = 0, height = 0;
    /// The size it was drawn at, in canvas or skeleton units.
    float unitWidth = 0, unitHeight = 0;
    /// From 0 to 1, y up.
    float pivotX = 0.5f, pivotY = 0.5f;
    /// Nine-slice borders, in units.
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// Says where pictures lie on shared texture pages. It holds no pixels, so it can be read without a
/// renderer. The text form has a line for each page, followed by a line for each of its regions:
///
///     atlas
///     page WIDTH HEIGHT clamp|repeat IMAGE
///     region X Y WIDTH HEIGHT  UNIT_WIDTH UNIT_HEIGHT  PIVOT_X PIVOT_Y  LEFT BOTTOM RIGHT TOP  NAME
///     end
class Atlas {
public:
    /// Resource path of the atlas that lists every sprite.
    static constexpr std::string_view kSpriteIndex = "atlas/index";

    /// Throws std::runtime_error, naming the line, when the text is damaged or cut short.
    static Atlas Parse(std::string_view text);
    std::string ToText() const;

    void AddPage(AtlasPage page);
    /// Adds a region to the last page. Throws when it lies outside the page or its name is taken.
    void AddRegion(AtlasRegion region);

    const std::vector<AtlasPage>& Pages() const { return _pages; }
    const std::vector<AtlasRegion>& Regions() const { return _regions; }
    const AtlasRegion* FindRegion(std::string_view name) const;

private:
    void ParseLine(const std::string& line);

    std::vector<AtlasPage> _pages;
    std::vector<AtlasRegion> _regions;
    std::map<std::string, size_t, std::less<>> _indexByName;
};

} // namespace halvek
