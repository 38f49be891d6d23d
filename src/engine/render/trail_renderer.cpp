#include "engine/render/trail_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/time/time.h"

#include <algorithm>

namespace halvek {

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Base<Renderer>();
    HALVEK_FIELDS(fields, time, startWidth, endWidth, startColor, endColor, emitting, _sprite, _blend,
                  _minVertexDistance);
}

void TrailRenderer::LateUpdate() {
    // Both ends of the trail are read, once the object's place has been worked out.
    if (!_points.empty()) {
        __builtin_prefetch(&_points.front());
        __builtin_prefetch(&_points.back());
    }
    if (emitting) Follow({transform().position(), Time::time()});
    Expire(Time::time() - time);
}

void TrailRenderer::Follow(const Point& head) {
    if (!_points.empty() && NearlyEqual(_points.back().position, head.position)) return;
    const std::size_t count = _points.size();
    if (count >= 2 &&
        Distance(_points[count - 2].position, _points[count - 1].position) < _minVertexDistance) {
        _points.pop_back();
    }
    _points.push_back(head);
}

void TrailRenderer::Expire(double oldest) {
    auto alive = std::ranges::find_if(_points, [oldest](const Point& point) { return point.time > oldest; });
    if (alive != _points.begin() && alive != _points.end()) {
        // The tail slides along its stretch instead of dropping it all at once.
        Point& tail = *(alive - 1);
        const auto fraction = static_cast<float>((oldest - tail.time) / (alive->time - tail.time));
        tail = {Lerp(tail.position, alive->position, fraction), oldest};
        --alive;
    }
    _points.erase(_points.begin(), alive);
}

void TrailRenderer::Draw(DrawList& list) {
    if (IsBlank()) return;
    const Sprite* sprite = _sprite.Get().get();
    const UvRect uv = sprite ? sprite->uv : UvRect{};
    const std::size_t last = _points.size() - 1;
    // Fetched while the quads are added.
    for (const Point& point : _points) __builtin_prefetch(&point);
    const std::span<Vertex> quads = list.AddQuads(sprite ? *sprite->texture : *Texture::White(), last);

    // A trail younger than its time still tapers over its whole length.
    const double newest = Time::time();
    const double span = std::max(newest - _points.front().time, 1e-6);
    // The vertices' colours are bytes, which could alias anything, so what every point shares is held here
    // rather than read again for each one.
    const std::span<const Point> points = _points;
    const Vector3 sight = list.CurrentView().forward;
    const float opacity = list.Opacity();
    const float widthFrom = startWidth, widthTo = endWidth;
    const Color colorFrom = startColor, colorTo = endColor;
    const Blend blend = _blend;
    for (std::size_t i = 0; i <= last; ++i) {
        const Point& point = points[i];
        const auto age = static_cast<float>((newest - point.time) / span);
        const Vector3 heading = points[std::min(i + 1, last)].position - points[i == 0 ? 0 : i - 1].position;
        const Vector3 side = Normalized(glm::cross(sight, heading)) * (Lerp(widthFrom, widthTo, age) * 0.5f);
        const Color color = Lerp(colorFrom, colorTo, age);
        const Color32 packed = VertexColor(color.WithAlpha(color.a * opacity), blend);
        const float u = Lerp(uv.right, uv.left, age);

        const auto setEdge = [&](Vertex& lower, Vertex& upper) {
            lower.Set(point.position - side, {u, uv.bottom}, packed);
            upper.Set(point.position + side, {u, uv.top}, packed);
        };
        if (i < last) setEdge(quads[i * 4], quads[i * 4 + 1]);
        if (i > 0) setEdge(quads[i * 4 - 1], quads[i * 4 - 2]);
    }
}

} // namespace halvek
