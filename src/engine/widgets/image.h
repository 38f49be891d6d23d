#pragma once

#include "engine/render/sprite.h"
#include "engine/resources/asset.h"
#include "engine/widgets/graphic.h"

namespace halvek {

/// Draws a sprite. One with a border is nine-sliced over the whole rectangle; any other keeps its shape and
/// is as large as fits, unless told to `stretch`. Without a sprite nothing is drawn.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    const std::shared_ptr<Sprite>& sprite() const { return _sprite.Get(); }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

    /// The share that is shown, from the left, or from the bottom when it fills upwards.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Draw(WidgetPainter& painter) override;

private:
    void DrawSliced(const WidgetPainter& painter, const Sprite& picture, const Rect& area) const;

    Asset<Sprite> _sprite;
    float _fillAmount = 1.0f;
    bool _fillsUpwards = false;
    bool _stretch = false;
    bool _additive = false;
};

/// Stretches a whole texture, such as a downloaded picture, over its rectangle.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

    void Draw(WidgetPainter& painter) override;

private:
    std::shared_ptr<Texture> _texture;
};

} // namespace halvek
