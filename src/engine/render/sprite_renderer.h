#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/vertex.h"
#include "engine/resources/asset.h"

namespace halvek {

/// Draws a sprite in its object's xy plane, with the sprite's pivot at the object's position.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() : Renderer(true) {}

    static void Describe(Fields<SpriteRenderer>& fields);

    const std::shared_ptr<Sprite>& sprite() const { return _sprite.Get(); }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Stretches any sprite to this size; without one it has the size it was drawn at.
    void SetSize(std::optional<Vector2> size) { _size = size; }

    void Draw(DrawList& list) override;
    void DrawAt(DrawList& list, const Matrix4& localToWorld) override;

private:
    Asset<Sprite> _sprite;
    Color _color = Color::White();
    std::optional<Vector2> _size;
    Blend _blend = Blend::Normal;
};

} // namespace halvek
