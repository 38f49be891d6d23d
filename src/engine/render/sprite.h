#pragma once

#include "engine/math/vector.h"
#include "engine/render/texture.h"

#include <memory>
#include <string>

namespace halvek {

/// The part of a texture that a quad shows. Texture coordinates run from the picture's top left corner.
struct UvRect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 1.0f;
    float bottom = 1.0f;
};

/// A named picture: a region of a shared atlas page, with the size and pivot it was drawn for.
struct Sprite {
    /// The edges that a nine-slice image does not stretch, in the sprite's units.
    struct Border {
        float left = 0.0f;
        float bottom = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
    };

    /// Sprites are assets: these look a path up in the baked atlases.
    static bool Exists(const std::string& path);
    static std::shared_ptr<Sprite> Load(const std::string& path);

    std::string name;
    std::shared_ptr<Texture> texture;
    UvRect uv;
    /// In the units of the drawing, whatever resolution it was baked at.
    Vector2 size;
    /// As a fraction of `size`, from the bottom left corner.
    Vector2 pivot{0.5f, 0.5f};
    Border border;

    /// The whole of a texture, one unit to a pixel.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture,
                                               Vector2 pivot = {0.5f, 0.5f});
};

} // namespace halvek
