/*
 * Renders baked figures and sprites into one picture with captions. MakeContactSheet mounts the
 * content, picks resources by a pattern and adds them to a ContactSheet as cells, whose quads
 * refer to pieces of atlas pages. Paint then lays the cells out in rows, which fixes the size of
 * the sheet, and draws each quad through Cairo. Cells must all be added before Paint, because
 * places are only worked out there.
 */
#include "bake/contact_sheet.h"

#include <regex>

#include "bake/bitmap_tools.h"
#include "engine/math/rect.h"
#include "framework/skeleton/skeleton_data_asset.h"

namespace halvek {
namespace {

constexpr float kSheetWidth = 1800;
constexpr int kTallestSheet = 16000;
constexpr float kSheetGap = 8;
constexpr float kCaptionHeight = 14;
constexpr float kLargestSpriteOnSheet = 600;
constexpr int kFramesInRow = 8;
/// Canvas units for each skeleton unit in the unit rooms.
constexpr float kRoomFigureScale = 0.45f;

/// A piece of an atlas page and the parallelogram that it fills, y down.
struct SheetQuad {
    std::shared_ptr<Texture> texture;
    UvRect uv;
    Vector2 origin, across, down;
    float alpha = 1;
};

// The quads and the extent are in the cell's own coordinates. LayOut sets `place`, the point on
// the sheet where the upper left corner of the extent goes.
struct SheetCell {
    std::string caption;
    std::vector<SheetQuad> quads;
    Rect extent;
    bool startsRow = false;
    Vector2 place;
};

// Grows the given extent until it holds all four corners of each quad, which also covers rotated
// and skewed ones.
Rect ExtentOf(const std::vector<SheetQuad>& quads, Rect extent = {}) {
    for (const SheetQuad& quad : quads) {
        for (Vector2 offset : {Vector2(), quad.across, quad.down, quad.across + quad.down}) {
            extent = Rect::FromCorners(glm::min(extent.min(), quad.origin + offset),
                                       glm::max(extent.max(), quad.origin + offset));
        }
    }
    return extent;
}

// Appends the skeleton's current pose to the cell, so calling it twice puts two poses side by side
// in one cell. The extent is worked out again over all quads so far.
void AddPose(SheetCell& cell, Skeleton& skeleton, SkeletonDataAsset& asset, float scale, Vector2 feet = {}) {
    skeleton.UpdateWorldTransform();
    QuadCorners corners;
    // The skeleton's y points up and the sheet's points down, hence the negative scale.
    const auto at = [&](QuadCorner corner) { return CornerOf(corners, corner) * Vector2(scale, -scale); };
    // Following the draw order makes later quads cover earlier ones when they are painted in
    // sequence.
    for (size_t place = 0; place < skeleton.drawOrder.size(); ++place) {
        const Slot& slot = skeleton.SlotAt(place);
        if (!skeleton.ComputeQuad(slot, corners)) continue;
        const Vector2 first = CornerOf(slot.Region()->uvs, kUpperLeft);
        const Vector2 last = CornerOf(slot.Region()->uvs, kBottomRight);
        cell.quads.push_back({asset.atlasAsset->GetMaterial()->mainTexture,
                              {first.x, first.y, last.x, last.y},
                              feet + at(kUpperLeft),
                              at(kUpperRight) - at(kUpperLeft),
                              at(kBottomLeft) - at(kUpperLeft),
                              slot.color.a});
    }
    cell.extent = ExtentOf(cell.quads);
}

/// Collects cells, flows them into rows and paints them.
class ContactSheet {
public:
    explicit ContactSheet(const SheetRequest& request) : _request(request) {}

    void AddFigure(const std::string& path) {
        const auto asset = Resources::Load<SkeletonDataAsset>(path);
        if (!asset || !asset->GetSkeletonData(false)) throw BakeError(path, "cannot be loaded");
        Skeleton skeleton(asset->GetSkeletonData(false));
        skeleton.SetSkin(_request.skin);
        skeleton.SetToSetupPose();

        // A path like "heroes/knight" gives "knight". Without a slash, npos + 1 wraps to 0 and the
        // whole path is kept.
        const std::string caption = path.substr(path.find('/') + 1);
        if (!_request.frames) {
            SheetCell& cell = _cells.emplace_back(SheetCell{caption});
            AddPose(cell, skeleton, *asset, FigureScale());
            // The second pose is the first one shrunk by the zoom, so its left edge lies at x /
            // zoom from its feet. With an extent from -60 to 60 and a zoom of 3, the feet go to 60
            // + 20 = 80 and the small pose begins at 60, where the large one ends.
            const float clearance = cell.extent.xMax() - cell.extent.x / static_cast<float>(_request.zoom);
            AddPose(cell, skeleton, *asset, kRoomFigureScale, {clearance, 0});
            return;
        }
        for (const auto& animation : skeleton.Data()->animations) {
            if (_request.animation.empty() || _request.animation == animation->name) {
                AddFrames(animation->name + " " + caption, *animation, skeleton, *asset);
            }
        }
    }

    void AddSprite(const std::string& path) {
        const auto sprite = Resources::Load<Sprite>(path);
        if (!sprite) throw BakeError(path, "cannot be loaded");
        // Caps the longer side at 600. At a zoom of 3, a sprite of 400 by 100 is scaled by 1.5 to
        // 600 by 150, while one of 100 by 50 keeps the full zoom.
        const float largest = kLargestSpriteOnSheet / std::max(sprite->size.x, sprite->size.y);
        const Vector2 size = sprite->size * std::min(static_cast<float>(_request.zoom), largest);
        _cells.push_back({FilePath(path).filename(),
                          {{sprite->texture, sprite->uv, {}, {size.x, 0}, {0, size.y}}},
                          Rect::FromCorners({}, size)});
    }

    Bitmap Paint() {
        if (_cells.empty()) throw std::runtime_error("nothing matches " + _request.pattern);
        const Vector2 size = LayOut();
        // A sheet that would be taller than the limit is cut off at the bottom.
        const Painting sheet(CeilToInt(size.x), std::min(CeilToInt(size.y), kTallestSheet));
        cairo_t* context = sheet.Context();
        cairo_set_source_rgb(context, 0.47, 0.52, 0.58);
        cairo_paint(context);
        for (const SheetCell& cell : _cells) {
            // The offset moves the upper left corner of the cell's extent onto its place.
            for (const SheetQuad& quad : cell.quads) PaintQuad(context, quad, cell.place - cell.extent.min());
            cairo_set_source_rgb(context, 1, 1, 1);
            cairo_move_to(context, cell.place.x, cell.place.y - kCaptionHeight / 4);
            cairo_show_text(context, cell.caption.c_str());
        }
        return sheet.ToBitmap();
    }

private:
    float FigureScale() const { return kRoomFigureScale * static_cast<float>(_request.zoom); }

    void AddFrames(const std::string& caption, const Animation& animation, Skeleton& skeleton,
                   SkeletonDataAsset& asset) {
        std::vector<SheetCell> row(kFramesInRow);
        Rect extent;
        for (int frame = 0; frame < kFramesInRow; ++frame) {
            // Each frame starts from the setup pose, so that nothing set by the previous frame
            // lingers.
            skeleton.SetToSetupPose();
            // Dividing by one less than the number of frames puts the first at time 0 and the last
            // at the very end. An animation of 1.4 seconds is sampled every 0.2 seconds.
            animation.Apply(skeleton, animation.duration * static_cast<float>(frame) / (kFramesInRow - 1),
                            false);
            AddPose(row[frame], skeleton, asset, FigureScale());
            extent = ExtentOf(row[frame].quads, extent);
        }
        // A common box keeps the ground level, so that hops and lunges show.
        for (SheetCell& cell : row) cell.extent = extent;
        row.front().caption = caption;
        row.front().startsRow = true;
        _cells.insert(_cells.end(), row.begin(), row.end());
    }

    /// Places the cells and returns the size of the sheet.
    Vector2 LayOut() {
        constexpr float kLetterWidth = 6;
        Vector2 next(kSheetGap, kCaptionHeight);
        Vector2 size;
        for (SheetCell& cell : _cells) {
            // The caption of a row of frames may run on above its neighbours, which have none, so
            // it does not widen its cell.
            const float captionWidth =
                cell.startsRow ? 0 : kLetterWidth * static_cast<float>(cell.caption.size());
            const float width = std::max(cell.extent.width, captionWidth);
            // `size.y` is the lower edge of everything placed so far. After a first cell 50 high
            // at y = 14, it is 14 + 50 + 8 = 72, and the next row starts at 72 + 14 = 86.
            if (cell.startsRow || next.x + width > kSheetWidth) next = {kSheetGap, size.y + kCaptionHeight};
            cell.place = glm::ceil(next);
            next.x += width + kSheetGap;
            size = glm::max(size, Vector2(next.x, next.y + cell.extent.height + kSheetGap));
        }
        return size;
    }

    void PaintQuad(cairo_t* context, const SheetQuad& quad, Vector2 offset) {
        const Vector2 pageSize(quad.texture->Width(), quad.texture->Height());
        const Vector2 first = Vector2(quad.uv.left, quad.uv.top) * pageSize;
        const Vector2 size = Vector2(quad.uv.right, quad.uv.bottom) * pageSize - first;
        // The steps on the sheet for one page pixel to the right and one down. A region 50 pixels
        // wide that spans (100, 0) gives (2, 0).
        const Vector2 across = quad.across / size.x, down = quad.down / size.y, origin = quad.origin + offset;
        // Cairo refuses a matrix that squashes a quad flat.
        if (std::abs(across.x * down.y - across.y * down.x) < kTinyLength) return;

        const cairo_matrix_t matrix{across.x, across.y, down.x, down.y, origin.x, origin.y};
        cairo_save(context);
        cairo_transform(context, &matrix);
        cairo_rectangle(context, 0, 0, size.x, size.y);
        cairo_clip(context);
        // Shifts the page so that the region's first pixel falls on the quad's origin. The clip
        // keeps the neighbouring regions out.
        cairo_set_source_surface(context, PageOf(quad.texture).Surface(), -first.x, -first.y);
        cairo_paint_with_alpha(context, quad.alpha);
        cairo_restore(context);
    }

    // Reads a page's pixels back only on first use, since many quads share a page. References into
    // the map stay valid as more pages are added.
    const Painting& PageOf(const std::shared_ptr<Texture>& texture) {
        if (!_pages.contains(texture)) {
            _pages.emplace(texture, Bitmap{texture->Width(), texture->Height(), texture->ReadPixels()});
        }
        return _pages.at(texture);
    }

    // Held by reference, so the request must outlive the sheet.
    const SheetRequest& _request;
    std::vector<SheetCell> _cells;
    std::map<std::shared_ptr<Texture>, Painting> _pages;
};

} // namespace

std::string MakeContactSheet(const FilePath& content, const SheetRequest& request) {
    Resources::Mount(content.string());
    const std::regex pattern(request.pattern);
    ContactSheet sheet(request);
    for (const FilePath file : Resources::ListFiles("skeletons")) {
        // "skeletons/heroes/knight.json" becomes "heroes/knight", the form that the pattern is
        // matched against.
        const std::string path = file.lexically_relative("skeletons").replace_extension();
        if (std::regex_search(path, pattern)) sheet.AddFigure(path);
    }
    const auto index = Resources::Load<AtlasAsset>(std::string(Atlas::kSpriteIndex));
    if (!index) throw BakeError(content, "holds no baked content");
    for (const AtlasRegion& region : index->GetAtlas().Regions()) {
        // Sprites have no animations, so they are left out when frames are asked for.
        if (!request.frames && std::regex_search(region.name, pattern)) sheet.AddSprite(region.name);
    }
    return EncodePngQuickly(sheet.Paint());
}

} // namespace halvek
