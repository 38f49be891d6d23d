#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/vertex.h"
#include "engine/resources/asset.h"

namespace halvek {

class BulletBase;
struct View;

/// Draws a bullet: a sprite that faces the camera and points the way it flies, or spins, over a shadow on the
/// ground. It goes on a child of the bullet, and follows the scale of the bullet's property.
class BulletSprite : public Renderer {
public:
    static void Describe(Fields<BulletSprite>& fields);

    void Draw(DrawList& list) override;

protected:
    void OnEnable() override;

private:
    void LateUpdate() override;

    Vector2 Pointing(const View& view, const Vector3& position) const;

    /// Drawn pointing up.
    Asset<Sprite> _sprite;
    Asset<Sprite> _shadow;
    /// In field units.
    float _size = 6.0f;
    Color _color = Color::White();
    Blend _blend = Blend::Normal;
    /// Degrees a second. A sprite that spins does not point.
    float _spin = 0.0f;

    double _launchTime = 0.0;
    Ref<BulletBase> _bullet;
    /// The transform of the parent the bullet was found from: an object keeps its transform for life, and
    /// the transform's way up is read by every draw already, where the object's is not.
    const Transform* _bulletHolder = nullptr;
    std::optional<Vector3> _lastPosition;
    Vector3 _lastMove{};
};

} // namespace halvek
