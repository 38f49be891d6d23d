/*
 * Finds the drawings below art/ and makes an artwork for each sprite and palette. A drawing is one
 * sprite or, as a sheet, a sprite for each top-level group; both ways end in AddSprite, which
 * reads the settings from the attributes it is given. The artwork keeps a recoloured copy of the
 * whole SVG text, and Draw renders its box and layers from that.
 */
#include "bake/sprite_artwork.h"

#include <fmt/ranges.h>

#include "bake/rasteriser.h"
#include "bake/source_json.h"

namespace halvek {
namespace {

PageGroup PageGroupOf(const SvgAttributes& attributes, const std::string& path) {
    // Tiling decides first, so data-atlas has no effect on a tile.
    if (attributes.Flag("data-tile")) return {PageGroup::Kind::TilingTexture, path};
    const std::string name = attributes.Text("data-atlas", "shared");
    if (name == "own") return {PageGroup::Kind::Texture, path};
    return {PageGroup::Kind::Sprites, name};
}

AtlasRegion DescribeRegion(const SvgAttributes& attributes, const std::string& path, const SvgBox& box) {
    AtlasRegion region{.name = path};
    region.unitWidth = static_cast<float>(box.width);
    region.unitHeight = static_cast<float>(box.height);
    if (const auto pivot = attributes.Numbers("data-pivot", 2)) {
        region.pivotX = static_cast<float>((*pivot)[0]);
        region.pivotY = static_cast<float>((*pivot)[1]);
    }
    if (const auto border = attributes.Numbers("data-border", 4)) {
        region.left = static_cast<float>((*border)[0]);
        region.bottom = static_cast<float>((*border)[1]);
        region.right = static_cast<float>((*border)[2]);
        region.top = static_cast<float>((*border)[3]);
    }
    return region;
}

/// Sprite paths with the palette of each.
std::map<std::string, std::string> PaletteVariants(const SvgAttributes& attributes, const std::string& path) {
    if (!attributes.Has("data-palettes")) {
        return {{path, attributes.Text("data-palette", ArtStyle::kDefaultPalette)}};
    }
    std::map<std::string, std::string> variants;
    for (const std::string& variant : SplitWords(attributes.Text("data-palettes"))) {
        // With a path of "ui/gem-{}", the words "red:ruby blue" give "ui/gem-red" in palette ruby
        // and "ui/gem-blue" in palette blue. Without a "{}" the minimum is the path's end, so the
        // name is appended.
        const size_t colon = variant.find(':');
        std::string named = path;
        named.replace(std::min(path.find("{}"), path.size()), 2, variant.substr(0, colon));
        variants[named] = colon == variant.npos ? variant : variant.substr(colon + 1);
    }
    return variants;
}

void AddSprite(const SvgSource& source, const SvgAttributes& attributes, const FilePath& defaultPath,
               const std::vector<size_t>& layers, const ArtStyle& style, Artworks& artworks) {
    const std::string pattern = attributes.Text("data-path", defaultPath.generic_string());
    for (const auto& [path, palette] : PaletteVariants(attributes, pattern)) {
        auto sprite = std::make_unique<SpriteArtwork>();
        sprite->file = source.File();
        sprite->svg = style.Dress(source.Text(), style.FindPalette(palette));
        sprite->viewBox = source.ViewBox();
        sprite->box = attributes.Box("data-box").value_or(source.ViewBox());
        sprite->layers = layers;
        if (const auto resolution = attributes.Numbers("data-resolution", 1)) {
            sprite->resolution = resolution->front();
        }
        sprite->group = PageGroupOf(attributes, path);
        sprite->region = DescribeRegion(attributes, path, sprite->box);
        artworks.push_back(std::move(sprite));
    }
}

void AddSheet(const SvgSource& source, const FilePath& path, const ArtStyle& style, Artworks& artworks) {
    // For icons/gems.svg and a group with the id ruby, the default path is icons/ruby with
    // "folder" and icons/gems/ruby otherwise.
    const FilePath folder = source.Root().Text("data-sheet") == "folder" ? path.parent_path() : path;
    for (size_t layer = 0; layer < source.Groups().size(); ++layer) {
        SvgAttributes attributes = source.Groups()[layer];
        // Checked before the root's attributes are added, because an id or data-path of the root
        // would satisfy it for each group.
        if (!attributes.Has("id") && !attributes.Has("data-path")) {
            throw std::runtime_error("each group of a sheet needs an id");
        }
        // Insertion keeps existing keys, so the root only supplies what the group leaves out.
        attributes.values.insert(source.Root().values.begin(), source.Root().values.end());
        AddSprite(source, attributes, folder / attributes.Text("id"), {layer}, style, artworks);
    }
}

} // namespace

std::string SpriteArtwork::Recipe() const {
    // The drawing's own attributes are part of its text; an icon's come from a manifest.
    return fmt::format("{} {} {} {}", region.name, region.unitWidth, layers, svg);
}

std::vector<Picture> SpriteArtwork::Draw() {
    return {{region, Rasteriser(svg, viewBox).Draw(box, resolution, layers)}};
}

void FindSprites(const Workspace& workspace, const ArtStyle& style, Artworks& artworks) {
    const FilePath root = (workspace.Source() / "art").lexically_normal();
    for (const FilePath& file : workspace.Find("art", ".svg")) {
        const SvgSource source(file, workspace.Source());
        // The place below art/ without the extension is the sprite's default path: art/ui/gem.svg
        // becomes ui/gem.
        const FilePath path = file.lexically_relative(root).replace_extension();
        Blaming(file, [&] {
            if (source.Root().Flag("data-sheet")) return AddSheet(source, path, style, artworks);
            // An empty list of layers stands for the whole drawing.
            AddSprite(source, source.Root(), path, {}, style, artworks);
        });
    }
}

} // namespace halvek
