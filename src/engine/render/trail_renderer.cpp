#include "engine/render/trail_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/time/time.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace halvek {
namespace {

/// The four floats of a point from the byte at `offset` on, loaded in one go.
template <class Point>
Lanes LanesAt(const Point& point, std::size_t offset) {
    Lanes lanes;
    std::memcpy(&lanes, reinterpret_cast<const unsigned char*>(&point) + offset, sizeof lanes);
    return lanes;
}

} // namespace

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
    // The clock stands still through the step, so it is read once.
    const double now = Time::time();
    if (emitting) Follow({.time = now, .position = transform().position()});
    Expire(now - time);
}

void TrailRenderer::Follow(const Point& head) {
    if (!_points.empty() && NearlyEqual(_points.back().position, head.position)) return;
    const std::size_t count = _points.size();
    if (count >= 2 &&
        Distance(_points[count - 2].position, _points[count - 1].position) < _minVertexDistance) {
        _points.pop_back();
    }
    // The point before the new head now heads towards it, whether the head was added or took the last
    // one's place.
    if (!_points.empty()) _points.back().Forget();
    _points.push_back(head);
}

void TrailRenderer::Expire(double oldest) {
    auto alive = std::ranges::find_if(_points, [oldest](const Point& point) { return point.time > oldest; });
    if (alive != _points.begin() && alive != _points.end()) {
        // The tail slides along its stretch instead of dropping it all at once.
        Point& tail = *(alive - 1);
        const auto fraction = static_cast<float>((oldest - tail.time) / (alive->time - tail.time));
        tail = {.time = oldest, .position = Lerp(tail.position, alive->position, fraction)};
        // The point after the tail now heads from where the tail has slid to.
        alive->Forget();
        --alive;
    }
    // The points that stay move down in one block: erasing copies them member by member.
    const auto gone = static_cast<std::size_t>(alive - _points.begin());
    if (gone == 0) return;
    const std::size_t kept = _points.size() - gone;
    std::memmove(static_cast<void*>(_points.data()), _points.data() + gone, kept * sizeof(Point));
    _points.erase(_points.end() - static_cast<std::ptrdiff_t>(gone), _points.end());
}

// Told apart by their bits: a camera that looks along -0 rather than 0 can turn a side's zero, and so a
// corner's. Inline, as most draws find all sides known but those of the ends.
[[gnu::always_inline]] inline void TrailRenderer::FindSides(const Vector3& sight) {
    if (std::memcmp(&sight, &_sight, sizeof sight) != 0) {
        _sight = sight;
        for (Point& point : _points) point.Forget();
    }
    const std::size_t last = _points.size() - 1;
    const auto findSide = [&](std::size_t i) {
        const Vector3 heading =
            _points[std::min(i + 1, last)].position - _points[i == 0 ? 0 : i - 1].position;
        _points[i].side = Normalized(glm::cross(sight, heading));
    };
    // A side is forgotten only where the trail changes, at its ends: following the object forgets the
    // head's and the one before it, and the sliding tail its own and the one after it. Those not known
    // are therefore a run at each end, and the walk from either end stops at the first known one.
    std::size_t front = 0;
    for (; front <= last && !_points[front].sided(); ++front) findSide(front);
    for (std::size_t i = last; i > front && !_points[i].sided(); --i) findSide(i);
}

void TrailRenderer::Draw(DrawList& list) {
    // Asked of this class by name, which spares the call through the table.
    if (TrailRenderer::IsBlank()) return;
    const Sprite* sprite = _sprite.Get().get();
    const UvRect uv = sprite ? sprite->uv : UvRect{};
    const std::size_t last = _points.size() - 1;
    // Also fetches the points, while the quads are added.
    FindSides(list.CurrentView().forward);
    // Kept, as asking for the plain texture is a call.
    static const Texture& plain = *Texture::White();
    const DrawList::QuadsToWrite room = list.AddQuadsToWrite(sprite ? *sprite->texture : plain, last);
    Vertex* const quads = room.vertices.data();

    // A trail younger than its time still tapers over its whole length.
    const double newest = Time::time();
    const double span = std::max(newest - _points.front().time, 1e-6);
    // The vertices' colours are bytes, which could alias anything, so what every point shares is held here
    // rather than read again for each one. Each blend's stretch is worked out once for the whole trail.
    const Point* const points = _points.data();
    const float opacity = list.Opacity();
    const float widthFrom = startWidth, widthStretch = endWidth - startWidth;
    const Lanes colorFrom{startColor.r, startColor.g, startColor.b, startColor.a};
    const Lanes colorStretch = Lanes{endColor.r, endColor.g, endColor.b, endColor.a} - colorFrom;
    const float uFrom = uv.right, uStretch = uv.left - uv.right;
    const auto bottomBits = std::bit_cast<std::uint32_t>(uv.bottom),
               topBits = std::bit_cast<std::uint32_t>(uv.top);
    const Blend blend = _blend;
    const std::uint32_t slot = room.textureSlot;
    // A point's edge closes the quad before it and opens the one after it; the ends have only one of them,
    // so they are drawn apart and the points between need no test.
    const auto drawEdge = [&](std::size_t i, auto opens, auto closes) {
        const Point& point = points[i];
        const float age = Clamp01(static_cast<float>((newest - point.time) / span));
        // The position and the side each come in one load, the side's from the last coordinate of the
        // position on, turned so that its coordinates lead. The fourth lanes carry whatever they found, and
        // land where `u` is written after them.
        const Lanes sideFirst = LanesAt(point, offsetof(Point, side) - sizeof(float));
        const Lanes side = __builtin_shufflevector(sideFirst, sideFirst, 1, 2, 3, 0) *
                           ((widthFrom + widthStretch * age) * 0.5f);
        const Lanes color = colorFrom + colorStretch * age;
        const auto packed = std::bit_cast<std::uint32_t>(PackVertexColor(color, color[3] * opacity, blend));
        const float u = uFrom + uStretch * age;

        // Worked out before any vertex is written, as a write could change the point for all the compiler
        // knows. The corners are in lanes, as glm works out each coordinate, and go out in three stores a
        // vertex.
        const Lanes position = LanesAt(point, offsetof(Point, position));
        const Lanes lowerCorner = position - side, upperCorner = position + side;
        const DrawList::VertexTail lowerTail{bottomBits, packed, 0, slot},
            upperTail{topBits, packed, 0, slot};
        const auto setEdge = [&](Vertex& lower, Vertex& upper) {
            DrawList::WriteVertex(lower, lowerCorner, u, lowerTail);
            DrawList::WriteVertex(upper, upperCorner, u, upperTail);
        };
        if constexpr (opens) setEdge(quads[i * 4], quads[i * 4 + 1]);
        if constexpr (closes) setEdge(quads[i * 4 - 1], quads[i * 4 - 2]);
    };
    drawEdge(0, std::true_type(), std::false_type());
    for (std::size_t i = 1; i < last; ++i) drawEdge(i, std::true_type(), std::true_type());
    drawEdge(last, std::false_type(), std::true_type());
}

} // namespace halvek
