#include "engine/render/draw_list.h"

#include "engine/math/lanes.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace halvek {
namespace {

/// The pixels of `outer` whose centres lie between two corners.
PixelRect ClipWithin(const PixelRect& outer, Vector2 corner, Vector2 opposite) {
    const auto edge = [](float pixel, int start, int length) {
        return ToInt(std::round(std::clamp<float>(pixel, start, start + length)));
    };
    const int left = edge(std::min(corner.x, opposite.x), outer.x, outer.width);
    const int right = edge(std::max(corner.x, opposite.x), outer.x, outer.width);
    const int bottom = edge(std::min(corner.y, opposite.y), outer.y, outer.height);
    const int top = edge(std::max(corner.y, opposite.y), outer.y, outer.height);
    return {left, bottom, right - left, top - bottom};
}

/// The corners of a rectangle of an object's xy plane, as `TransformPoint` and the matrix's columns place
/// them: bottom left, top left, top right, bottom right.
inline void PlaceCorners(Vertex* quad, const Matrix4& localToWorld, const Rect& rect, const UvRect& uv,
                         Color32 color) {
    const Lanes right = LanesOf(localToWorld[0]);
    const Lanes up = LanesOf(localToWorld[1]);
    const Lanes corner =
        right * rect.x + up * rect.y + LanesOf(localToWorld[2]) * 0.0f + LanesOf(localToWorld[3]);
    const Lanes across = right * rect.width;
    const Lanes above = corner + up * rect.height;
    quad[0].Set(Vector3Of(corner), {uv.left, uv.bottom}, color);
    quad[1].Set(Vector3Of(above), {uv.left, uv.top}, color);
    quad[2].Set(Vector3Of(above + across), {uv.right, uv.top}, color);
    quad[3].Set(Vector3Of(corner + across), {uv.right, uv.bottom}, color);
}

/// The columns of a plane's matrix that `WriteQuad` reads. Taken once for a run of quads: read through the
/// matrix, they would be loaded again for every quad, as the vertices written might overlap it.
struct Plane {
    Lanes right;
    Lanes up;
    /// The third column times 0, as `PlaceCorners` adds it.
    Lanes depth;
    Lanes origin;

    explicit Plane(const Matrix4& localToWorld)
        : right(LanesOf(localToWorld[0])),
          up(LanesOf(localToWorld[1])),
          depth(LanesOf(localToWorld[2]) * 0.0f),
          origin(LanesOf(localToWorld[3])) {}
};

/// What `PlaceCorners` writes, with an empty tint and the slot, each vertex written once.
inline void WriteQuad(Vertex* quad, const Plane& plane, const DrawList::RectQuad& rect, std::uint32_t slot) {
    using VertexTail = DrawList::VertexTail;
    // Read whole before anything is written: as far as the compiler knows, the vertices might overlap it, and
    // each field read between the stores would be loaded again.
    const auto place = std::bit_cast<Lanes>(rect.rect);
    const auto uv = std::bit_cast<VertexTail>(rect.uv);
    const auto color = std::bit_cast<std::uint32_t>(rect.color);
    const Lanes right = plane.right;
    const Lanes up = plane.up;
    // The rectangle's x, y, width and height, each times a whole column as a float times lanes is. Each is
    // spread over four lanes as words, which takes one instruction where spreading floats takes a copy too.
    const auto words = std::bit_cast<VertexTail>(place);
    const auto x = std::bit_cast<Lanes>(__builtin_shufflevector(words, words, 0, 0, 0, 0));
    const auto y = std::bit_cast<Lanes>(__builtin_shufflevector(words, words, 1, 1, 1, 1));
    const auto width = std::bit_cast<Lanes>(__builtin_shufflevector(words, words, 2, 2, 2, 2));
    const auto height = std::bit_cast<Lanes>(__builtin_shufflevector(words, words, 3, 3, 3, 3));
    const Lanes corner = right * x + up * y + plane.depth + plane.origin;
    const Lanes across = right * width;
    const Lanes above = corner + up * height;
    // The texture coordinates' lanes are left, top, right and bottom.
    const VertexTail bottom{uv[3], color, 0, slot};
    const VertexTail top{uv[1], color, 0, slot};
    const auto left = std::bit_cast<float>(uv[0]);
    const auto rightU = std::bit_cast<float>(uv[2]);
    DrawList::WriteVertex(quad[0], corner, left, bottom);
    DrawList::WriteVertex(quad[1], above, left, top);
    DrawList::WriteVertex(quad[2], above + across, rightU, top);
    DrawList::WriteVertex(quad[3], corner + across, rightU, bottom);
}

/// Writes each index plus `first`, four at a time, and tells whether every index lay in [0, count): a mesh
/// hands over dozens of indices at every draw, and the check goes along with the writing rather than through
/// the indices again. An index lies there when neither it nor `count - 1 - index` is negative, so the sign
/// bits of all of them together tell, with no branch for each. An int and its bits as unsigned add up alike,
/// so the sums are those of one at a time.
bool OffsetIndicesBelow(std::span<const int> indices, std::size_t count, std::uint32_t first,
                        std::uint32_t* to) {
    if (count == 0) return indices.empty();
    using Four = std::uint32_t __attribute__((vector_size(4 * sizeof(std::uint32_t))));
    // Every index that is not negative lies below a count beyond the largest int.
    const auto last = static_cast<std::uint32_t>(std::min<std::size_t>(count - 1, INT_MAX));
    const Four offset = Four{} + first;
    Four outside{};
    std::size_t i = 0;
    for (; i + 4 <= indices.size(); i += 4) {
        Four four;
        std::memcpy(&four, indices.data() + i, sizeof four);
        outside |= four | (last - four);
        four += offset;
        std::memcpy(to + i, &four, sizeof four);
    }
    std::uint32_t any = outside[0] | outside[1] | outside[2] | outside[3];
    for (; i < indices.size(); ++i) {
        const auto index = static_cast<std::uint32_t>(indices[i]);
        any |= index | (last - index);
        to[i] = first + index;
    }
    return (any & 0x80000000u) == 0;
}

/// Makes room for `count` elements after the `used` ones.
template <class T>
void Extend(std::vector<T>& list, std::size_t used, std::size_t count) {
    if (list.size() - used < count) list.resize(std::max(used + count, 2 * list.size()));
}

} // namespace

void DrawList::Reset(const Color& background) {
    _background = background;
    _views.clear();
    _clips.clear();
    _batches.clear();
    _vertexCount = 0;
    _indexCount = 0;
    ForgetLastTexture();
}

void DrawList::BeginView(const View& view) {
    _views.push_back(view);
    _clips.assign(1, view.viewport);
    _opacity = 1.0f;
    ForgetLastTexture();
}

// Inline, as every addition goes through them. Growing the lists is left out of line, so that the common
// way stays short enough to inline.
inline std::span<Vertex> DrawList::Grow(std::size_t count, std::size_t indexCount) {
    if (_vertices.size() - _vertexCount < count || _indices.size() - _indexCount < indexCount) [[unlikely]] {
        MakeRoom(count, indexCount);
    }
    _batches.back().indexCount += indexCount;
    _indexCount += indexCount;
    _vertexCount += count;
    return std::span(_vertices).subspan(_vertexCount - count, count);
}

void DrawList::MakeRoom(std::size_t count, std::size_t indexCount) {
    Extend(_indices, _indexCount, indexCount);
    Extend(_vertices, _vertexCount, count);
}

inline void DrawList::IndexQuads(std::uint32_t first, std::size_t count) {
    std::uint32_t* index = LastIndices(count * kIndicesPerQuad).data();
    // Written out rather than looked up in a table, which costs a loop of its own for every quad.
    for (const std::uint32_t* end = index + count * kIndicesPerQuad; index != end; index += kIndicesPerQuad) {
        index[0] = first;
        index[1] = first + 1;
        index[2] = first + 2;
        index[3] = first;
        index[4] = first + 2;
        index[5] = first + 3;
        first += 4;
    }
}

std::span<Vertex> DrawList::AddQuads(const Texture& texture, std::size_t count) {
    const auto first = static_cast<std::uint32_t>(_vertexCount);
    const std::span<Vertex> vertices = AddVertices(texture, count * 4, count * kIndicesPerQuad);
    IndexQuads(first, count);
    return vertices;
}

DrawList::QuadsToWrite DrawList::AddQuadsToWriteAfresh(const Texture& texture, std::size_t count) {
    // The slot first, as `AddVertices` takes it: a new batch starts before the quads' indices.
    const std::uint32_t slot = SlotFor(texture);
    const auto first = static_cast<std::uint32_t>(_vertexCount);
    const std::span<Vertex> vertices = Grow(count * 4, count * kIndicesPerQuad);
    IndexQuadsSideBySide(LastIndices(count * kIndicesPerQuad).data(), first, count);
    return {vertices, slot};
}

std::span<Vertex> DrawList::AddTriangles(const Texture& texture, std::size_t vertexCount,
                                         std::span<const int> indices) {
    const std::optional<TrianglesToWrite> triangles = AddTrianglesToWrite(texture, vertexCount, indices);
    if (!triangles) throw std::invalid_argument("a triangle's vertex lies outside those added");
    Vertex blank;
    blank.textureSlot = triangles->textureSlot;
    std::ranges::fill(triangles->vertices, blank);
    return triangles->vertices;
}

std::optional<DrawList::TrianglesToWrite> DrawList::AddTrianglesToWrite(const Texture& texture,
                                                                        std::size_t vertexCount,
                                                                        std::span<const int> indices) {
    // The indices are written into the room past those in use before anything is added, so that triangles
    // that reach outside their vertices leave the list as it was.
    if (_vertices.size() - _vertexCount < vertexCount || _indices.size() - _indexCount < indices.size()) {
        MakeRoom(vertexCount, indices.size());
    }
    const auto first = static_cast<std::uint32_t>(_vertexCount);
    if (!OffsetIndicesBelow(indices, vertexCount, first, _indices.data() + _indexCount)) return std::nullopt;
    // The slot before the room is taken, as `AddVertices` takes it: a new batch starts before the triangles'
    // indices. The room is there already, which `Grow` would look for again.
    const std::uint32_t slot = SlotFor(texture);
    _batches.back().indexCount += indices.size();
    _indexCount += indices.size();
    _vertexCount += vertexCount;
    return TrianglesToWrite{std::span(_vertices).subspan(first, vertexCount), slot};
}

void DrawList::AddRect(const Texture& texture, const Matrix4& localToWorld, const Rect& rect,
                       const UvRect& uv, Color32 color) {
    const RectQuad quad{rect, uv, color};
    AddRects(texture, localToWorld, {&quad, 1});
}

void DrawList::AddRects(const Texture& texture, const Matrix4& localToWorld,
                        std::span<const RectQuad> rects) {
    if (rects.empty()) return;
    const std::uint32_t slot = SlotFor(texture);
    const auto first = static_cast<std::uint32_t>(_vertexCount);
    Vertex* vertex = Grow(rects.size() * 4, rects.size() * kIndicesPerQuad).data();
    IndexQuadsSideBySide(LastIndices(rects.size() * kIndicesPerQuad).data(), first, rects.size());
    // The vertices as `AddQuads` and `SetRect` would leave them.
    const Plane plane(localToWorld);
    for (const RectQuad& rect : rects) {
        WriteQuad(vertex, plane, rect, slot);
        vertex += 4;
    }
}

void DrawList::SetRect(std::span<Vertex> quad, const Matrix4& localToWorld, const Rect& rect,
                       const UvRect& uv, Color32 color) {
    PlaceCorners(quad.first(4).data(), localToWorld, rect, uv, color);
}

void DrawList::PushClip(const Vector3& corner, const Vector3& oppositeCorner) {
    const std::optional<Vector2> first = ToPixels(corner);
    const std::optional<Vector2> second = ToPixels(oppositeCorner);
    _clips.push_back(first && second ? ClipWithin(_clips.back(), *first, *second) : PixelRect{});
    ForgetLastTexture();
}

void DrawList::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
    ForgetLastTexture();
}

std::span<Vertex> DrawList::AddVertices(const Texture& texture, std::size_t count, std::size_t indexCount) {
    Vertex blank;
    blank.textureSlot = SlotFor(texture);
    const std::span<Vertex> vertices = Grow(count, indexCount);
    std::ranges::fill(vertices, blank);
    return vertices;
}

std::uint32_t DrawList::SlotFor(const Texture& texture) {
    if (&texture != _lastTexture) {
        _lastSlot = FindSlot(texture);
        _lastTexture = &texture;
    }
    return _lastSlot;
}

std::uint32_t DrawList::FindSlot(const Texture& texture) {
    const std::size_t view = _views.size() - 1;
    if (!_batches.empty() && _batches.back().view == view && _batches.back().clip == _clips.back()) {
        Batch& batch = _batches.back();
        for (std::uint32_t slot = 0; slot < batch.textureCount; ++slot) {
            if (batch.textures[slot] == &texture) return slot;
        }
        if (batch.textureCount < kTexturesPerBatch) {
            batch.textures[batch.textureCount] = &texture;
            return static_cast<std::uint32_t>(batch.textureCount++);
        }
    }
    _batches.push_back({view, _clips.back(), {&texture}, 1, _indexCount, 0});
    return 0;
}

} // namespace halvek
