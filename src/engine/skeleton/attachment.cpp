/*
 * Builds region attachments from atlas regions and works out where their corners lie. The loader
 * fills in size and texture coordinates, UpdateOffset turns size and placement into four corner
 * offsets, and ComputeWorldVertices places the corners with a bone's world transform. After a
 * change of position, rotation, scale or size, UpdateOffset has to run again, or the offsets stay
 * as they were.
 */
#include "engine/skeleton/attachment.h"

#include <stdexcept>

#include "engine/skeleton/atlas.h"

namespace halvek {

Attachment::Attachment(std::string name, AttachmentType type) : _name(std::move(name)), _type(type) {
    if (type == AttachmentType::Region) throw std::invalid_argument("a region needs a RegionAttachment");
}

void RegionAttachment::UpdateOffset() {
    // The square below is 2 units wide, hence the halves: unrotated, a width of 40 at scale 1 puts
    // the corners 20 to either side of x.
    const Affine2 placement = Affine2::Place(x, y, rotation, scaleX * width / 2, scaleY * height / 2);
    constexpr QuadCorners kSquare = {-1, -1, -1, 1, 1, 1, 1, -1};
    for (size_t i = 0; i < kSquare.size(); i += 2) {
        _offsetX[i / 2] = placement.MapX(kSquare[i], kSquare[i + 1]);
        _offsetY[i / 2] = placement.MapY(kSquare[i], kSquare[i + 1]);
    }
}

void RegionAttachment::ComputeWorldVertices(float originX, float originY, const Bone& bone,
                                            QuadCorners& corners) const {
    const Affine2 world = bone.world;
    for (QuadCorner corner : {kBottomLeft, kUpperLeft, kUpperRight, kBottomRight}) {
        const Vector2 point = WorldCorner(corner, originX, originY, world);
        // A corner's value is the index of its x, with its y right after it.
        corners[corner] = point.x;
        corners[corner + 1] = point.y;
    }
}

std::unique_ptr<RegionAttachment> AtlasAttachmentLoader::NewRegionAttachment(std::string name,
                                                                             std::string path) const {
    const AtlasRegion* region = _atlas.FindRegion(path);
    if (!region) throw std::runtime_error("the atlas has no region \"" + path + "\"");

    const AtlasPage& page = _atlas.Pages()[region->page];
    const float left = static_cast<float>(region->x) / page.width;
    const float right = static_cast<float>(region->x + region->width) / page.width;
    const float top = static_cast<float>(region->y) / page.height;
    const float bottom = static_cast<float>(region->y + region->height) / page.height;

    auto attachment = std::make_unique<RegionAttachment>(std::move(name));
    attachment->path = std::move(path);
    attachment->width = region->unitWidth;
    attachment->height = region->unitHeight;
    // The corner order matches kSquare: bottom-left, upper-left, upper-right, bottom-right. Page y
    // grows downwards, so bottom is the larger value.
    attachment->uvs = {left, bottom, left, top, right, top, right, bottom};
    attachment->UpdateOffset();
    return attachment;
}

} // namespace halvek
