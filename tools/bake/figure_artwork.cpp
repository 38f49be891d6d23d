/*
 * Turns each id of each manifest entry into a figure's artwork, plus a portrait icon where the
 * entry asks for one. FigureFinder merges an entry with its defaults, recolours the drawing and
 * shares loaded rigs between figures. The artwork then works in two stages that must keep their
 * order: Draw cuts a picture out of the drawing for each visible part and notes its region and box
 * in that part, and Finish needs those notes, along with the packed page, to build the skeleton
 * and write it in compact form.
 */
#include <fmt/format.h>

#include "bake/bitmap_tools.h"
#include "bake/figure.h"
#include "bake/rasteriser.h"
#include "bake/sprite_artwork.h"
#include "engine/core/hash.h"
#include "engine/skeleton/skeleton_json.h"
#include "framework/skeleton/skeleton_alt_binary_writer.h"
#include "framework/skeleton/skeleton_lesser.h"

namespace halvek {
namespace {

constexpr double kFigureResolution = 2;
constexpr double kIconSize = 64;

/// One figure in one palette: its parts for an atlas page, and its compact skeleton.
class FigureArtwork : public Artwork {
public:
    const FilePath& File() const override { return file; }
    PageGroup Group() const override { return {PageGroup::Kind::Figures, atlas}; }

    // The rig goes in as merged JSON, so an edit to a base rig counts as soon as it changes the
    // merged result.
    std::string Recipe() const override {
        return fmt::format("{} {} {} {} {}", path, scale, resolution, rig->dump(), svg);
    }

    std::vector<Picture> Draw() override {
        const Rasteriser rasteriser(svg, viewBox);
        std::vector<Picture> pictures;
        for (FigurePart& part : parts) {
            // Each part is drawn alone but over the whole view box, so pixel positions mean the
            // same for all parts. One that shows nothing gets no picture and keeps its empty
            // region.
            const Bitmap whole = rasteriser.Draw(viewBox, resolution, {&part.layer, 1});
            const PixelBox visible = VisibleBox(whole);
            if (visible.width > 0) pictures.push_back(CutOut(part, whole, visible));
        }
        return pictures;
    }

    BakedFiles Finish(const Atlas& page) const override {
        const std::shared_ptr<SkeletonData> data =
            ReadSkeletonJson(AssembleSkeleton(parts, *rig).dump(), AtlasAttachmentLoader(page), scale);
        // Changes the data in place, so it has to come before the bytes are written.
        SkeletonLesser::LessAnimation(*data);
        BinaryWriter compact;
        SkeletonAltBinaryWriter::Write(compact, *data);
        const std::string bytes(TextOf(compact.Written()));
        return {{"data/skeletons/" + path + ".bytes", bytes},
                {"skeletons/" + path + ".json", DescribeAsset(*data, bytes, page).dump(2)}};
    }

    FilePath file;
    std::string path;
    std::string atlas;
    std::string svg;
    SvgBox viewBox;
    std::vector<FigurePart> parts;
    std::shared_ptr<const SourceJson> rig;
    float scale = 1;
    double resolution = kFigureResolution;

private:
    Picture CutOut(FigurePart& part, const Bitmap& whole, const PixelBox& visible) const {
        // A clear rim lets the edges of a turned quad fade out instead of showing steps.
        constexpr int kRim = 1;
        Picture picture{.bitmap = BlankBitmap(visible.width + 2 * kRim, visible.height + 2 * kRim)};
        CopyPixels(whole, visible, picture.bitmap, kRim, kRim);

        // Measured on the bitmap rather than taken from the resolution, because its size was
        // rounded: 100.3 units at 2 pixels each give 201 pixels of about 0.499 units.
        const double unitX = viewBox.width / whole.width;
        const double unitY = viewBox.height / whole.height;
        // The box takes in the rim. With a view box from -50, half a unit to the pixel and visible
        // pixels 20 to 59, it starts at -50 + 19 * 0.5 = -40.5 and is 42 * 0.5 = 21 units wide.
        part.box = {viewBox.x + (visible.x - kRim) * unitX, viewBox.y + (visible.y - kRim) * unitY,
                    picture.bitmap.width * unitX, picture.bitmap.height * unitY};
        part.region = picture.region.name = fmt::format("{}/{}", path, part.layer);
        picture.region.unitWidth = static_cast<float>(part.box.width);
        picture.region.unitHeight = static_cast<float>(part.box.height);
        return picture;
    }

    SourceJson DescribeAsset(const SkeletonData& data, std::string_view bytes, const Atlas& page) const {
        SourceJson asset{{"atlasAsset", page.Pages().front().image},
                         {"skeletonJSON", "skeletons/" + path},
                         {"checksum", StableHash(bytes)},
                         {"defaultMix", rig->value("defaultMix", 0.0)}};
        // Mixes are triples such as ["idle", "run", 0.2]. They end up in three arrays where one
        // index stands for one mix, so a triple is skipped as a whole when the skeleton lacks
        // either animation. With no mix left, the arrays are absent.
        for (const SourceJson& mix : rig->value("mix", SourceJson::array())) {
            const auto [from, to, seconds] = mix.get<std::tuple<std::string, std::string, double>>();
            if (!data.FindAnimation(from) || !data.FindAnimation(to)) continue;
            asset["fromAnimation"].push_back(from);
            asset["toAnimation"].push_back(to);
            asset["duration"].push_back(seconds);
        }
        return asset;
    }
};

/// Turns the entries of manifests into artworks.
class FigureFinder {
public:
    FigureFinder(const Workspace& workspace, const ArtStyle& style, Artworks& artworks)
        : _top(workspace.Source()), _style(style), _artworks(artworks) {}

    void AddManifest(const SourceJson& manifest) {
        for (const SourceJson& figure : manifest.at("figures")) {
            SourceJson entry = manifest.value("defaults", SourceJson::object());
            // A merge patch: nested objects merge key by key, arrays are replaced whole, and a
            // null in the figure removes the default.
            entry.merge_patch(figure);
            for (const auto& [id, palette] : entry.at("ids").items()) AddVariant(entry, id, palette);
        }
    }

private:
    void AddVariant(const SourceJson& entry, const std::string& id, const std::string& paletteName) {
        const auto filledIn = [&](const std::string& pattern) {
            return fmt::format(fmt::runtime(pattern), fmt::arg("id", id), fmt::arg("palette", paletteName));
        };
        auto tags = entry.value("tags", std::set<std::string>());
        tags.insert(paletteName);
        const SvgSource source(_top / "skeletons" / (entry.at("svg").get<std::string>() + ".svg"), _top,
                               tags);
        // The entry's own colours go in first, since merge keeps keys that are already there.
        Palette palette = entry.value("colors", Palette());
        palette.merge(_style.FindPalette(paletteName));

        auto figure = std::make_unique<FigureArtwork>();
        figure->file = source.File();
        figure->path = filledIn(entry.at("path"));
        figure->atlas = filledIn(entry.value("atlas", "shared"));
        figure->viewBox = source.ViewBox();
        figure->rig = FindRig(entry.value("rig", source.Root().Text("data-rig")));
        figure->scale = entry.value("scale", 1.0f);
        figure->resolution = entry.value("resolution", kFigureResolution);
        // Faults in here are put down to the drawing; earlier ones fall to the manifest through
        // the outer Blaming, unless they already name a file.
        Blaming(source.File(), [&] {
            figure->svg = _style.Dress(source.Text(), palette);
            figure->parts = ReadFigureParts(source);
            if (entry.contains("icon")) {
                AddIcon(*figure, filledIn(entry["icon"]),
                        source.Root().Box("data-icon").value_or(source.ViewBox()),
                        entry.value("iconSize", kIconSize));
            }
        });
        _artworks.push_back(std::move(figure));
    }

    /// A crop of the setup pose whose longer side is `size` units.
    void AddIcon(const FigureArtwork& figure, const std::string& path, const SvgBox& crop, double size) {
        const double zoom = size / std::max(crop.width, crop.height);
        auto icon = std::make_unique<SpriteArtwork>();
        icon->file = figure.file;
        icon->svg = figure.svg;
        icon->viewBox = figure.viewBox;
        icon->box = crop;
        // A crop of 128 by 96 with a size of 64 gives a zoom of 0.5 and a region of 64 by 48
        // units. Scaling the resolution along with it keeps the pixels for each icon unit at the
        // sprite default.
        icon->resolution *= zoom;
        icon->group = {PageGroup::Kind::Sprites, "portraits"};
        icon->region = {.name = path,
                        .unitWidth = static_cast<float>(crop.width * zoom),
                        .unitHeight = static_cast<float>(crop.height * zoom)};
        std::set<std::string> slots;
        for (const FigurePart& part : figure.parts) {
            // The first part of a slot claims it even when hidden, so later parts of that slot
            // stay out of the icon either way.
            if (slots.insert(part.slot).second && !part.hidden) icon->layers.push_back(part.layer);
        }
        _artworks.push_back(std::move(icon));
    }

    std::shared_ptr<const SourceJson> FindRig(const std::string& name) {
        // A reference into the cache, so the assignment below fills the entry. If loading throws,
        // the entry stays null and the next call tries again.
        std::shared_ptr<const SourceJson>& rig = _rigs[name];
        if (!rig) {
            rig = std::make_shared<SourceJson>(name.empty() ? SourceJson::object()
                                                            : LoadRig(_top / "skeletons/rigs", name));
        }
        return rig;
    }

    FilePath _top;
    const ArtStyle& _style;
    Artworks& _artworks;
    std::map<std::string, std::shared_ptr<const SourceJson>> _rigs;
};

} // namespace

void FindFigures(const Workspace& workspace, const ArtStyle& style, Artworks& artworks) {
    FigureFinder finder(workspace, style, artworks);
    for (const FilePath& file : workspace.Find("skeletons", ".figures.json")) {
        Blaming(file, [&] { finder.AddManifest(ReadSourceJson(file)); });
    }
}

} // namespace halvek
