#include "game/battle/bullet/bullet_sprite.h"

#include "engine/render/draw_list.h"
#include "game/battle/bullet/bullet_base.h"

#include <bit>
#include <cstdint>

namespace halvek {
namespace {

constexpr Color kBulletShadowColor{0.1f, 0.05f, 0.15f, 0.3f};
constexpr float kBulletShadowSize = 0.7f;

/// A quad centred on `center`, whose whole sides are `right` and `up`, with the vertices and the arithmetic
/// of `DrawList::AddRect` for the unit square about the origin of the plane those columns span. Written
/// here, a bullet's two quads go in with one addition when they lie on one page.
// Kept inline: called apart, it would take its vectors through memory.
[[gnu::always_inline]] inline void WriteCenteredQuad(std::span<Vertex> quad, const Sprite& sprite,
                                                     const Vector3& center, const Vector3& right,
                                                     const Vector3& up, Color32 color, std::uint32_t slot) {
    constexpr float kHalf = -0.5f;
    // The plane's third column is empty, and `AddRect` adds it times 0.
    const Lanes depth = Lanes{} * 0.0f;
    const Lanes side = LanesOf(Vector4(right, 0.0f));
    const Lanes rise = LanesOf(Vector4(up, 0.0f));
    const Lanes corner = side * kHalf + rise * kHalf + depth + LanesOf(Vector4(center, 1.0f));
    const Lanes across = side * 1.0f;
    const Lanes above = corner + rise * 1.0f;
    // A copy, which the vertices written cannot alias. The corners go out in lanes, whose fourth lies on the
    // first texture coordinate until that is written.
    const UvRect uv = sprite.uv;
    const auto packed = std::bit_cast<std::uint32_t>(color);
    const DrawList::VertexTail lower{std::bit_cast<std::uint32_t>(uv.bottom), packed, 0, slot};
    const DrawList::VertexTail upper{std::bit_cast<std::uint32_t>(uv.top), packed, 0, slot};
    DrawList::WriteVertex(quad[0], corner, uv.left, lower);
    DrawList::WriteVertex(quad[1], above, uv.left, upper);
    DrawList::WriteVertex(quad[2], above + across, uv.right, upper);
    DrawList::WriteVertex(quad[3], corner + across, uv.right, lower);
}

} // namespace

void BulletSprite::Describe(Fields<BulletSprite>& fields) {
    fields.Base<Renderer>();
    HALVEK_FIELDS(fields, _sprite, _shadow, _size, _color, _blend, _spin);
}

void BulletSprite::OnEnable() {
    _launchTime = Time::time();
    _lastPosition.reset();
}

void BulletSprite::LateUpdate() {
    const Vector3 position = transform().position();
    if (!_lastPosition) {
        _lastMove = transform().forward();
    } else if (!NearlyEqual(position, *_lastPosition)) {
        _lastMove = position - *_lastPosition;
    }
    _lastPosition = position;
}

/// Where the top of the sprite points, as a direction on the screen.
Vector2 BulletSprite::Pointing(const View& view, const Vector3& position) const {
    if (_spin != 0.0f) {
        const float angle = static_cast<float>(Time::time() - _launchTime) * _spin * kDegToRad;
        return {std::sin(angle), std::cos(angle)};
    }
    // In perspective, the part of a move that runs along the line of sight does not show.
    const Vector3 sight = position - view.position;
    const Vector3 seen =
        _lastMove * glm::dot(sight, view.forward) - sight * glm::dot(_lastMove, view.forward);
    const Vector2 direction = Normalized(Vector2(glm::dot(seen, view.right), glm::dot(seen, view.up)));
    return direction == Vector2() ? Vector2(0.0f, 1.0f) : direction;
}

void BulletSprite::Draw(DrawList& list) {
    const Sprite* sprite = _sprite.Get().get();
    if (!sprite) return;
    // Looked for again only once the bullet is gone or the sprite has another parent.
    if (!_bullet || _bulletHolder != transform().parent()) {
        _bullet = object().GetComponentInParent<BulletBase>();
        _bulletHolder = transform().parent();
    }
    const BulletBase* bullet = _bullet.Get();
    const float size =
        bullet ? _size * bullet->Property().Scale * bullet->Property().BulletEffectScale : _size;
    const Vector3 position = transform().position();

    const View& view = list.CurrentView();
    const Vector2 top = Pointing(view, position) * size;
    const float aspect = sprite->size.x / sprite->size.y;
    const Vector3 right = (view.right * top.y - view.up * top.x) * aspect;
    const Vector3 up = view.right * top.x + view.up * top.y;
    // `VertexColor` in lanes, as every bullet packs its colour at every draw.
    const Color32 color = PackVertexColor(std::bit_cast<Lanes>(_color), _color.a, _blend);

    const Sprite* shadow = _shadow.Get().get();
    if (!shadow) {
        const DrawList::QuadsToWrite quads = list.AddQuadsToWrite(*sprite->texture, 1);
        return WriteCenteredQuad(quads.vertices, *sprite, position, right, up, color, quads.textureSlot);
    }
    // The shadow goes first, beneath the sprite.
    const bool onePage = shadow->texture == sprite->texture;
    const DrawList::QuadsToWrite shadowQuads = list.AddQuadsToWrite(*shadow->texture, onePage ? 2 : 1);
    const float width = size * kBulletShadowSize;
    WriteCenteredQuad(shadowQuads.vertices, *shadow, {position.x, 0.0f, position.z}, kRight * width,
                      kForward * width, VertexColor(kBulletShadowColor), shadowQuads.textureSlot);
    const DrawList::QuadsToWrite quads =
        onePage ? DrawList::QuadsToWrite{shadowQuads.vertices.subspan(4), shadowQuads.textureSlot}
                : list.AddQuadsToWrite(*sprite->texture, 1);
    WriteCenteredQuad(quads.vertices, *sprite, position, right, up, color, quads.textureSlot);
}

} // namespace halvek
