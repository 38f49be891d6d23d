#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/lanes.h"
#include "engine/math/vector.h"
#include "engine/skeleton/bone.h"

namespace halvek {

class Atlas;

enum class AttachmentType { Region, BoundingBox, Mesh, SkinnedMesh };

class RegionAttachment;

/// What a slot can show. Only regions are drawn; of the other types nothing but the type is kept.
class Attachment {
public:
    /// Throws for a region, which must be a RegionAttachment.
    Attachment(std::string name, AttachmentType type);
    virtual ~Attachment() = default;

    const std::string& Name() const { return _name; }
    AttachmentType Type() const { return _type; }
    const RegionAttachment* AsRegion() const;

protected:
    explicit Attachment(std::string name) : _name(std::move(name)) {}

private:
    std::string _name;
    AttachmentType _type = AttachmentType::Region;
};

/// The x and y of four corners, in the order of QuadCorner.
using QuadCorners = std::array<float, 8>;
enum QuadCorner { kBottomLeft = 0, kUpperLeft = 2, kUpperRight = 4, kBottomRight = 6 };

inline Vector2 CornerOf(const QuadCorners& corners, QuadCorner corner) {
    return {corners[corner], corners[corner + 1]};
}

/// A textured quad, centred at (x, y) in the space of its slot's bone.
class RegionAttachment : public Attachment {
public:
    explicit RegionAttachment(std::string name) : Attachment(std::move(name)) {}

    /// Call after changing the placement or size.
    void UpdateOffset();
    void ComputeWorldVertices(float originX, float originY, const Bone& bone, QuadCorners& corners) const;
    /// One corner of those, for a bone whose world transform is `world`.
    Vector2 WorldCorner(QuadCorner corner, float originX, float originY, const Affine2& world) const {
        const float x = _offsetX[corner / 2], y = _offsetY[corner / 2];
        return {originX + world.MapX(x, y), originY + world.MapY(x, y)};
    }

    /// The x and y of four corners, in the order given, side by side.
    struct CornerLanes {
        Lanes x;
        Lanes y;
    };
    /// Four corners at once, in the order given, each as `WorldCorner` works it out.
    template <std::array<QuadCorner, 4> kOrder>
    CornerLanes WorldCorners(float originX, float originY, const Affine2& world) const {
        const auto along = [](const std::array<float, 4>& offsets) {
            Lanes lanes;
            std::memcpy(&lanes, offsets.data(), sizeof lanes);
            return __builtin_shufflevector(lanes, lanes, kOrder[0] / 2, kOrder[1] / 2, kOrder[2] / 2,
                                           kOrder[3] / 2);
        };
        const Lanes x = along(_offsetX), y = along(_offsetY);
        return {originX + ((world.xx * x + world.yx * y) + world.x),
                originY + ((world.xy * x + world.yy * y) + world.y)};
    }

    std::string path;
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;
    float width = 0, height = 0;
    Color color{1, 1, 1, 1};
    /// Texture coordinates, with v running down the page.
    QuadCorners uvs{};

private:
    /// The corners' offsets in the bone's space, x and y apart, in the order of QuadCorner, so that four
    /// come in one load.
    std::array<float, 4> _offsetX{}, _offsetY{};
};

inline const RegionAttachment* Attachment::AsRegion() const {
    return _type == AttachmentType::Region ? static_cast<const RegionAttachment*>(this) : nullptr;
}

/// Makes region attachments that show the regions of an atlas.
class AtlasAttachmentLoader {
public:
    explicit AtlasAttachmentLoader(const Atlas& atlas) : _atlas(atlas) {}

    /// Throws when the atlas has no region of that path.
    std::unique_ptr<RegionAttachment> NewRegionAttachment(std::string name, std::string path) const;

private:
    const Atlas& _atlas;
};

} // namespace halvek
