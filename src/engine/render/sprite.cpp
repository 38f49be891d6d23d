/*
 * Wraps a whole texture, which must not be null, as a sprite; the pointer is moved last, once its
 * name and size are read.
 */
#include "engine/render/sprite.h"

namespace halvek {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, Vector2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->Name();
    sprite->size = Vector2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    sprite->pivot = pivot;
    sprite->texture = std::move(texture);
    return sprite;
}

} // namespace halvek
