/*
 * Loads the shared style sheet and palettes once, then turns a drawing into an SVG text with its
 * colours filled in. A caller resolves a palette by name with FindPalette and hands the result to
 * Dress.
 */
#include "bake/art_style.h"

#include <fmt/format.h>

#include "bake/source_json.h"
#include "bake/svg_source.h"

namespace halvek {
namespace {

std::string SubstituteColors(std::string_view text, const Palette& palette) {
    constexpr std::string_view kOpening = "var(--";
    std::string result;
    for (size_t start; (start = text.find(kOpening)) != text.npos;) {
        result += text.substr(0, start);
        text.remove_prefix(start + kOpening.size());
        // With skin as #e0b090, "fill:var(--skin);" becomes "fill:#e0b090;". The inserted colour
        // is not searched again.
        const std::string name(text.substr(0, text.find(')')));
        const auto color = palette.find(name);
        if (color == palette.end()) throw std::runtime_error("the palette has no colour \"" + name + "\"");
        result += color->second;
        text.remove_prefix(std::min(name.size() + 1, text.size()));
    }
    return result.append(text);
}

std::string WithoutCssComments(std::string css) {
    for (size_t start; (start = css.find("/*")) != css.npos;) {
        const size_t end = css.find("*/", start);
        // A comment that is never closed runs to the end of the sheet.
        css.erase(start, end == css.npos ? css.npos : end + 2 - start);
    }
    return css;
}

} // namespace

ArtStyle::ArtStyle(const Workspace& workspace) {
    const FilePath styleSheet = workspace.Source() / "art/style.css";
    if (exists(styleSheet)) _styleSheet = WithoutCssComments(ReadWholeFile(styleSheet));

    // The default palette must exist even when no file defines it, since every chain in
    // FindPalette ends there.
    _palettes[kDefaultPalette];
    for (const FilePath& file : workspace.Find("", "palettes.json")) {
        const SourceJson palettes = ReadSourceJson(file);
        Blaming(file, [&] {
            // Merging keeps colours already present, so the first file found wins a clash.
            for (const auto& [name, colors] : palettes.items()) _palettes[name].merge(colors.get<Palette>());
        });
    }
}

Palette ArtStyle::FindPalette(const std::string& name) const {
    Palette result;
    std::string next = name;
    for (size_t depth = 0; depth <= _palettes.size(); ++depth) {
        const auto found = _palettes.find(next);
        if (found == _palettes.end()) throw std::runtime_error("there is no palette \"" + next + "\"");
        // Inserting skips names already present, so a palette's own colours win over those of its
        // base.
        result.insert(found->second.begin(), found->second.end());
        if (next == kDefaultPalette) return result;
        const auto base = result.extract("base");
        next = base ? base.mapped() : kDefaultPalette;
    }
    throw std::runtime_error("palette \"" + name + "\" builds on itself");
}

std::string ArtStyle::Dress(std::string svg, const Palette& palette) const {
    std::string css;
    for (const auto& [name, color] : palette) css += fmt::format(".{}{{fill:{}}}", name, color);
    // The text must contain the mark, or replace throws. The sheet follows the colour classes, so
    // its rules win at equal specificity.
    svg.replace(svg.find(SvgSource::kStyleMark), SvgSource::kStyleMark.size(),
                "<![CDATA[" + css + _styleSheet + "]]>");
    return SubstituteColors(svg, palette);
}

} // namespace halvek
