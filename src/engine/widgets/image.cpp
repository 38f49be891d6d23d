/*
 * Draws sprites and textures as rectangles in the widget's colour. An image settles its area
 * first, narrows what shows with a clip when partly filled, then draws one quad or, for a bordered
 * sprite, nine.
 */
#include "engine/widgets/image.h"

#include "engine/widgets/widget_painter.h"

namespace halvek {

void Image::Describe(Fields<Image>& fields) {
    fields.Base<Graphic>();
    HALVEK_FIELDS(fields, _sprite, _fillAmount, _fillsUpwards, _stretch, _additive);
}

void Image::Draw(WidgetPainter& painter) {
    const Sprite* picture = sprite().get();
    if (!picture || _fillAmount <= 0.0f) return;

    const Sprite::Border& border = picture->border;
    const bool sliced = border.left + border.right + border.bottom + border.top > 0.0f;
    Rect area = LocalRect(painter);
    if (!sliced && !_stretch) {
        // The smaller ratio fits the whole picture: 100 by 50 in a rectangle of 200 by 200 gives
        // ratios 2 and 4, so it is drawn 200 by 100.
        const Vector2 scale = area.size() / picture->size;
        area = Rect::FromCenter(area.center(), picture->size * std::min(scale.x, scale.y));
    }

    const bool partial = _fillAmount < 1.0f;
    // Filling cuts the picture rather than squeezing it: a fill of 0.25 on a width of 100 leaves
    // 25 open. The clip is popped at the end, so no return may come between.
    if (partial) {
        Rect shown = area;
        (_fillsUpwards ? shown.height : shown.width) *= _fillAmount;
        painter.PushClip(shown);
    }
    if (sliced) {
        DrawSliced(painter, *picture, area);
    } else {
        painter.DrawRect(*picture->texture, area, picture->uv, color(),
                         _additive ? Blend::Additive : Blend::Normal);
    }
    if (partial) painter.list.PopClip();
}

void Image::DrawSliced(const WidgetPainter& painter, const Sprite& picture, const Rect& area) const {
    // Borders that do not fit shrink together, so that round corners stay round.
    const auto& [left, bottom, right, top] = picture.border;
    float scale = 1.0f;
    if (left + right > area.width) scale = area.width / (left + right);
    // Tested with the borders already shrunk for the width. Borders of 20 in an area 30 by 20 give
    // 0.75, then 40 * 0.75 = 30 exceeds 20, so 0.5 serves both directions.
    if ((bottom + top) * scale > area.height) scale = area.height / (bottom + top);

    const UvRect& uv = picture.uv;
    const auto u = [&](float x) { return LerpUnclamped(uv.left, uv.right, x / picture.size.x); };
    const auto v = [&](float y) { return LerpUnclamped(uv.bottom, uv.top, y / picture.size.y); };
    const std::array xs{area.xMin(), area.xMin() + left * scale, area.xMax() - right * scale, area.xMax()};
    const std::array ys{area.yMin(), area.yMin() + bottom * scale, area.yMax() - top * scale, area.yMax()};
    // Taken at the full border whatever the scale, so a shrunken corner is squeezed and not
    // cropped.
    const std::array us{uv.left, u(left), u(picture.size.x - right), uv.right};
    const std::array vs{uv.bottom, v(bottom), v(picture.size.y - top), uv.top};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.DrawRect(*picture.texture,
                             Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                             {us[column], vs[row + 1], us[column + 1], vs[row]}, color(),
                             _additive ? Blend::Additive : Blend::Normal);
        }
    }
}

void RawImage::Draw(WidgetPainter& painter) {
    if (_texture) painter.DrawRect(*_texture, LocalRect(painter), {}, color());
}

} // namespace halvek
