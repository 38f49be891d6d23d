#pragma once

#include "engine/render/material.h"
#include "engine/skeleton/atlas.h"

namespace halvek {

/// An atlas of the resource store, "<path>.atlas", with a material for each of its pages.
class AtlasAsset {
public:
    static bool Exists(const std::string& path);
    static std::shared_ptr<AtlasAsset> Load(const std::string& path);

    explicit AtlasAsset(Atlas atlas);

    const Atlas& GetAtlas() const { return _atlas; }

    /// The material that skeletons draw a page with; none for a page that the atlas lacks. The page's image
    /// is read at the first request, which throws when it is missing or damaged.
    std::shared_ptr<Material> GetMaterial(int page = 0);

    /// None when no region has that name.
    std::shared_ptr<Sprite> MakeSprite(std::string_view name);

private:
    Atlas _atlas;
    std::vector<std::shared_ptr<Material>> _materials;
};

} // namespace halvek
