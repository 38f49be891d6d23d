/*
 * Finds a font file through fontconfig, opens it with FreeType and turns characters into advances
 * and coverage images. `Font::Get` makes a font the first time its face and weight are asked for
 * and keeps it, so the caches inside it last too. `Advance` works in the font's own units and does
 * not depend on the pixel size that `Rasterise` last set. `Rasterise` loads an outline, shifts it,
 * grows it if asked and only then renders it, since the first three need the outline.
 */
#include "engine/text/font.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace halvek {
namespace {

// Indexed by the value of `FontFace`, so the order must follow that enum.
constexpr std::array kFontFamilies{"Noto Sans CJK KR", "Noto Sans CJK SC", "Noto Sans CJK TC"};

/// FreeType counts in 64ths of a pixel.
constexpr int kUnitsPerSubpixel = 64 / GlyphShape::kSubpixels;

struct FontFile {
    std::string path;
    // One file can hold several faces, and this picks the one to open.
    int index = 0;
};

/// Lists rather than matches, because a match falls back on any font at all.
FontFile FindFontFile(const char* family, bool bold) {
    // Loaded once and shared by later calls, as scanning the installed fonts is slow.
    static const std::shared_ptr<FcConfig> config(FcInitLoadConfigAndFonts(), &FcConfigDestroy);
    const std::shared_ptr<FcPattern> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger,
                       bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, nullptr),
        &FcPatternDestroy);
    const std::shared_ptr<FcObjectSet> wanted(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr),
                                              &FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        FcFontList(config.get(), pattern.get(), wanted.get()), &FcFontSetDestroy);

    FcChar8* path = nullptr;
    if (!found || found->nfont == 0 ||
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
        throw std::runtime_error(fmt::format(
            "the font \"{}\" is missing; on Debian it comes with the package fonts-noto-cjk", family));
    }
    // The path belongs to `found`, so it is copied into a string before the set is freed.
    FontFile file{reinterpret_cast<const char*>(path)};
    // The result is not checked: without an index in the pattern, the 0 it started with stands.
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.index);
    return file;
}

// Swaps `glyph` for its outer border, still filled, and frees the old one. An outline of 2
// subpixels gives a radius of 32 units, half a pixel. If the stroker fails, the glyph stays as it
// was.
void GrowGlyph(FT_Library library, FT_Glyph& glyph, int subpixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, subpixels * kUnitsPerSubpixel, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

// Rows lie `pitch` bytes apart in the bitmap but `width` bytes apart in the copy. A glyph without
// ink, such as a space, gives an empty `coverage`.
GlyphImage CopyGlyphImage(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphImage image{glyph.left, glyph.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    image.coverage.resize(image.width * image.height);
    for (int row = 0; row < image.height; ++row) {
        std::copy_n(bitmap.buffer + row * bitmap.pitch, image.width,
                    image.coverage.begin() + row * image.width);
    }
    return image;
}

} // namespace

Font& Font::Get(FontFace face, bool bold) {
    static std::array<std::array<std::optional<Font>, 2>, kFontFamilies.size()> fonts;
    std::optional<Font>& font = fonts.at(static_cast<std::size_t>(face))[bold];
    // If the constructor throws, the slot stays empty and the next call tries again.
    if (!font) font.emplace(face, bold);
    return *font;
}

Font::Font(FontFace face, bool bold) {
    const FontFile file = FindFontFile(kFontFamilies.at(static_cast<std::size_t>(face)), bold);

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    // Owned before the face is opened, so that a throw below still releases it. As `_library` is
    // declared before `_face`, the face is closed first, which FreeType needs.
    _library.reset(library, &FT_Done_FreeType);

    FT_Face opened = nullptr;
    if (FT_New_Face(library, file.path.c_str(), file.index, &opened) != 0) {
        throw std::runtime_error(file.path + ": the font is damaged");
    }
    _face.reset(opened, &FT_Done_Face);
}

bool Font::Has(char32_t character) const {
    // Index 0 is FreeType's answer for a character the font lacks.
    return FT_Get_Char_Index(_face.get(), character) != 0;
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(_face.get(), FT_Get_Char_Index(_face.get(), character), FT_LOAD_NO_SCALE, &units);
        // Unscaled units over the em give the fraction: 500 units in an em of 1000 are 0.5.
        entry->second = static_cast<float>(units) / _face->units_per_EM;
    }
    return entry->second;
}

GlyphImage Font::Rasterise(const GlyphShape& shape) {
    if (shape.pixelSize != _pixelSize) FT_Set_Pixel_Sizes(_face.get(), 0, shape.pixelSize);
    _pixelSize = shape.pixelSize;

    // Light hinting sharpens horizontal strokes and leaves widths alone, so the layout still holds.
    if (FT_Load_Char(_face.get(), shape.character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    // Moves the outline after hinting and before it is copied out of the slot. A shift of 3 is 48
    // units, three quarters of a pixel.
    FT_Outline_Translate(&_face->glyph->outline, shape.shift * kUnitsPerSubpixel, 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(_face->glyph, &glyph) != 0) return {};
    if (shape.outline > 0) GrowGlyph(_library.get(), glyph, shape.outline);
    // On success this frees the outline and points `glyph` at the bitmap; on failure `glyph` is
    // still the outline. The owner is therefore made afterwards, and the cast below holds only
    // when `rendered` is true.
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(glyph, &FT_Done_Glyph);
    return rendered ? CopyGlyphImage(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphImage{};
}

} // namespace halvek
