/*
 * Writes one SVG drawing as a desktop icon, both as a scalable file and as a PNG for each
 * requested size. The drawing is dressed with its palette first, and both forms come from that
 * same text.
 */
#include <fmt/format.h>

#include "bake/art_style.h"
#include "bake/bitmap_tools.h"
#include "bake/rasteriser.h"
#include "bake/source_json.h"
#include "bake/steps.h"

namespace halvek {

void BakeDesktopIcons(Workspace& workspace, const FilePath& art, const std::string& name,
                      std::span<const int> sizes) {
    const FilePath file = workspace.Source() / "art" / (art.string() + ".svg");
    const SvgSource source(file, workspace.Source());
    const ArtStyle style(workspace);
    Blaming(file, [&] {
        const SvgBox& box = source.ViewBox();
        // Each picture takes a single scale from the width, so another shape would not fill its
        // square. A box 24 wide is drawn at scale 2 for size 48.
        if (box.width != box.height) throw std::runtime_error("an icon must be square");
        const std::string palette = source.Root().Text("data-palette", ArtStyle::kDefaultPalette);
        const std::string svg = style.Dress(source.Text(), style.FindPalette(palette));

        // A desktop scales the drawing itself where it can, and picks the nearest of the pictures otherwise.
        workspace.Write(fmt::format("hicolor/scalable/apps/{}.svg", name), svg);
        const Rasteriser rasteriser(svg, box);
        for (const int size : sizes) {
            const Bitmap picture = rasteriser.Draw(box, size / box.width);
            workspace.Write(fmt::format("hicolor/{0}x{0}/apps/{1}.png", size, name),
                            EncodePngQuickly(picture));
        }
    });
}

} // namespace halvek
