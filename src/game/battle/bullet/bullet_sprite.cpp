#include "game/battle/bullet/bullet_sprite.h"

#include "engine/render/draw_list.h"
#include "game/battle/bullet/bullet_base.h"

namespace halvek {
namespace {

constexpr Color kBulletShadowColor{0.1f, 0.05f, 0.15f, 0.3f};
constexpr float kBulletShadowSize = 0.7f;

/// `right` and `up` are the quad's whole sides.
void DrawCenteredQuad(DrawList& list, const Sprite& sprite, const Vector3& center, const Vector3& right,
                      const Vector3& up, Color32 color) {
    const Matrix4 placement(Vector4(right, 0.0f), Vector4(up, 0.0f), Vector4(), Vector4(center, 1.0f));
    list.AddRect(*sprite.texture, placement, Rect::FromCenter({}, Vector2(1.0f)), sprite.uv, color);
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
    if (!_bullet || _bulletHolder != object().parent()) {
        _bullet = object().GetComponentInParent<BulletBase>();
        _bulletHolder = object().parent();
    }
    const BulletBase* bullet = _bullet.Get();
    const float size =
        bullet ? _size * bullet->Property().Scale * bullet->Property().BulletEffectScale : _size;
    const Vector3 position = transform().position();

    if (const Sprite* shadow = _shadow.Get().get()) {
        const float width = size * kBulletShadowSize;
        DrawCenteredQuad(list, *shadow, {position.x, 0.0f, position.z}, kRight * width, kForward * width,
                         VertexColor(kBulletShadowColor));
    }

    const View& view = list.CurrentView();
    const Vector2 top = Pointing(view, position) * size;
    const float aspect = sprite->size.x / sprite->size.y;
    DrawCenteredQuad(list, *sprite, position, (view.right * top.y - view.up * top.x) * aspect,
                     view.right * top.x + view.up * top.y, VertexColor(_color, _blend));
}

} // namespace halvek
