#pragma once

#include "engine/math/lanes.h"
#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/vertex.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace halvek {

/// A rectangle of whole pixels, from the bottom left corner of the screen.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Where a camera stands and which pixels it fills.
struct View {
    Matrix4 worldToClip{1.0f};
    PixelRect viewport;
    Vector3 position;
    Vector3 right{1.0f, 0.0f, 0.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};
    Vector3 forward{0.0f, 0.0f, 1.0f};
    bool orthographic = true;
};

/// The same as `VertexColor({r, g, b, alpha}, blend)` for `color` holding r, g and b (its last lane is left
/// out), with the channels worked on side by side: for a caller that packs colours one at a time, many
/// times a frame.
inline Color32 PackVertexColor(Lanes color, float alpha, Blend blend) {
    using Bits = std::uint32_t __attribute__((vector_size(4 * sizeof(std::uint32_t))));
    static_assert(std::endian::native == std::endian::little, "red is the lowest byte");
    alpha = Clamp01(alpha);
    // The last lane becomes 1 or 0, which the product turns into the alpha written.
    constexpr Bits kColorLanes{~0u, ~0u, ~0u, 0u};
    const Lanes last{0.0f, 0.0f, 0.0f, blend == Blend::Normal ? 1.0f : 0.0f};
    color = std::bit_cast<Lanes>((std::bit_cast<Bits>(color) & kColorLanes) | std::bit_cast<Bits>(last));
    const Lanes channels = color * alpha;
    // As `ChannelToByte`: a channel inside (0, 1) is rounded, one of 1 or more is full and the rest, NaN
    // among them, are 0.
#if defined(__SSE2__)
    // Held to [0, 1] first, where 0 rounds to 0 and 1 to 255. Where either is NaN, the maximum gives its
    // second operand, and for both zeros too; so NaN and -0 become 0. The packs never saturate.
    const __m128 held = _mm_min_ps(_mm_max_ps(channels, _mm_setzero_ps()), _mm_set1_ps(1.0f));
    const __m128i rounded =
        _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(held, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
    const __m128i words = _mm_packs_epi32(rounded, rounded);
    return std::bit_cast<Color32>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
#else
    using Ints = std::int32_t __attribute__((vector_size(4 * sizeof(std::int32_t))));
    // Only those inside are converted, so that no lane is out of range.
    const auto inside = std::bit_cast<Bits>((channels > 0.0f) & (channels < 1.0f));
    const Lanes kept = std::bit_cast<Lanes>(std::bit_cast<Bits>(channels) & inside);
    const auto rounded = std::bit_cast<Bits>(__builtin_convertvector(kept * 255.0f + 0.5f, Ints));
    const Bits bytes = (rounded & inside) | (std::bit_cast<Bits>(channels >= 1.0f) & 255u);
    const Bits pairs = bytes | __builtin_shufflevector(bytes, bytes, 1, 0, 3, 2) << 8;
    const Bits all = pairs | __builtin_shufflevector(pairs, pairs, 2, 3, 0, 1) << 16;
    return std::bit_cast<Color32>(all[0]);
#endif
}

/// The triangles of one frame in the order they are painted, grouped into as few draw calls as the textures,
/// views and clip rectangles allow. There is no depth buffer: later covers earlier.
class DrawList {
public:
    static constexpr std::size_t kTexturesPerBatch = 8;

    /// One draw call.
    struct Batch {
        std::size_t view = 0;
        PixelRect clip;
        std::array<const Texture*, kTexturesPerBatch> textures{};
        std::size_t textureCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    /// Empties the list and keeps its memory.
    void Reset(const Color& background);

    void BeginView(const View& view);
    const View& CurrentView() const { return _views.back(); }

    /// Adds `count` quads and returns their vertices to be filled in, four a quad in the order bottom left,
    /// top left, top right, bottom right. Set the members one by one, leaving `textureSlot`. The span lasts
    /// until the next addition and the texture must last until the frame is drawn.
    std::span<Vertex> AddQuads(const Texture& texture, std::size_t count);

    /// Vertices that the caller writes whole, every member of each, which spares filling them in first. They
    /// come as earlier frames left them.
    struct VerticesToWrite {
        std::span<Vertex> vertices;
        /// For each vertex's `textureSlot`.
        std::uint32_t textureSlot;
    };
    using QuadsToWrite = VerticesToWrite;
    using TrianglesToWrite = VerticesToWrite;

    /// Quads to write whole, as `WriteVertex` does; otherwise they are as those of `AddQuads`.
    QuadsToWrite AddQuadsToWrite(const Texture& texture, std::size_t count);

    /// Writes every member of a vertex from `AddQuadsToWrite` at once, leaving no tint.
    static void WriteVertex(Vertex& vertex, const Vector3& position, Vector2 uv, Color32 color,
                            std::uint32_t textureSlot) {
        vertex = {position, uv, color, {0, 0, 0, 0}, textureSlot};
    }

    /// The bits of a vertex from its second texture coordinate on: that coordinate, the colour, the tint and
    /// the texture slot.
    using VertexTail = std::uint32_t __attribute__((vector_size(4 * sizeof(std::uint32_t))));
    /// The same in three stores, for a caller that holds the position in lanes: their fourth lands on the
    /// first texture coordinate, which `u` then overwrites.
    static void WriteVertex(Vertex& vertex, Lanes position, float u, VertexTail tail) {
        static_assert(sizeof(Vertex) == 32 && offsetof(Vertex, uv) == 12 && offsetof(Vertex, color) == 20 &&
                          offsetof(Vertex, tint) == 24 && offsetof(Vertex, textureSlot) == 28,
                      "a vertex is written as two blocks of four lanes");
        auto* bytes = reinterpret_cast<unsigned char*>(&vertex);
        std::memcpy(bytes, &position, sizeof position);
        std::memcpy(bytes + offsetof(Vertex, uv), &u, sizeof u);
        std::memcpy(bytes + offsetof(Vertex, uv) + sizeof u, &tail, sizeof tail);
    }

    /// Likewise for any triangles; `indices` count from the first of the new vertices. Throws, with nothing
    /// added, for an index that does not lie among them.
    std::span<Vertex> AddTriangles(const Texture& texture, std::size_t vertexCount,
                                   std::span<const int> indices);
    /// Triangles as those of `AddTriangles`, whose vertices the caller writes whole. None, with nothing
    /// added, when an index does not lie among the new vertices.
    [[nodiscard]] std::optional<TrianglesToWrite> AddTrianglesToWrite(const Texture& texture,
                                                                      std::size_t vertexCount,
                                                                      std::span<const int> indices);

    /// A rectangle of an object's xy plane with what it shows. `color` comes from `VertexColor`.
    struct RectQuad {
        Rect rect;
        UvRect uv;
        Color32 color;
    };

    /// Adds a rectangle of an object's xy plane. `color` comes from `VertexColor`.
    void AddRect(const Texture& texture, const Matrix4& localToWorld, const Rect& rect, const UvRect& uv,
                 Color32 color);
    /// Adds several rectangles of one texture and one plane at once, each vertex written once.
    void AddRects(const Texture& texture, const Matrix4& localToWorld, std::span<const RectQuad> rects);
    /// Fills the four vertices of a quad from `AddQuads` as `AddRect` does, for a caller that writes the
    /// other vertices of its quads itself.
    static void SetRect(std::span<Vertex> quad, const Matrix4& localToWorld, const Rect& rect,
                        const UvRect& uv, Color32 color);

    /// Until the matching `PopClip`, draws only inside the screen rectangle between two world points.
    void PushClip(const Vector3& corner, const Vector3& oppositeCorner);
    void PopClip();

    /// What faded groups of a canvas ask of the renderers below them: multiply your alpha by it.
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }

    /// Screen pixels under the current view; none behind the camera. Inline, as every text asks it for three
    /// points that share most of the work.
    std::optional<Vector2> ToPixels(const Vector3& world) const;

    Color Background() const { return _background; }
    std::span<const View> Views() const { return _views; }
    std::span<const Batch> Batches() const { return _batches; }
    std::span<const Vertex> Vertices() const { return std::span(_vertices).first(_vertexCount); }
    std::span<const std::uint32_t> Indices() const { return std::span(_indices).first(_indexCount); }

private:
    /// Two triangles a quad, both turning the same way from its bottom left corner.
    static constexpr std::size_t kIndicesPerQuad = 6;

    /// The indices that `IndexQuads` writes, two quads' twelve in three stores.
    static void IndexQuadsSideBySide(std::uint32_t* index, std::uint32_t first, std::size_t count);
    /// `AddQuadsToWrite` for quads of another texture than the last, or that need more room.
    [[gnu::noinline]] QuadsToWrite AddQuadsToWriteAfresh(const Texture& texture, std::size_t count);
    std::span<Vertex> AddVertices(const Texture& texture, std::size_t count, std::size_t indexCount);
    /// Room for vertices and indices in the last batch, as earlier frames left it.
    std::span<Vertex> Grow(std::size_t count, std::size_t indexCount);
    /// Makes the lists long enough for `Grow` to take that many more, which the room of earlier frames
    /// nearly always already is.
    [[gnu::noinline]] void MakeRoom(std::size_t count, std::size_t indexCount);
    /// Writes the indices of the last `count` quads, whose vertices start at `first`.
    void IndexQuads(std::uint32_t first, std::size_t count);
    /// The indices of the last addition, to be filled in.
    std::span<std::uint32_t> LastIndices(std::size_t count) {
        return std::span(_indices).subspan(_indexCount - count, count);
    }
    std::uint32_t SlotFor(const Texture& texture);
    std::uint32_t FindSlot(const Texture& texture);
    /// Forgets the texture of the last addition, once the view or clip rectangle that its batch was for
    /// changes.
    void ForgetLastTexture() { _lastTexture = nullptr; }

    Color _background;
    float _opacity = 1.0f;
    std::vector<View> _views;
    std::vector<PixelRect> _clips;
    std::vector<Batch> _batches;
    /// Never shrink: an addition reuses the room of earlier frames, where growing a list would first fill in
    /// each new element only for it to be overwritten. The counts say how much is in use.
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::size_t _vertexCount = 0;
    std::size_t _indexCount = 0;
    /// Runs of additions mostly share a texture, a glyph page or a particle's picture, and then also its slot
    /// in the last batch.
    const Texture* _lastTexture = nullptr;
    std::uint32_t _lastSlot = 0;
};

// Inline, as particles and trails add a few quads at a time, thousands of times a frame.
inline DrawList::QuadsToWrite DrawList::AddQuadsToWrite(const Texture& texture, std::size_t count) {
    const std::size_t vertexCount = count * 4, indexCount = count * kIndicesPerQuad;
    // Nearly always the quads share the last addition's texture, and so its slot, and the room of earlier
    // frames holds them. The rest go the long way, apart, so that this way needs few registers.
    if (&texture != _lastTexture || _vertices.size() - _vertexCount < vertexCount ||
        _indices.size() - _indexCount < indexCount) [[unlikely]] {
        return AddQuadsToWriteAfresh(texture, count);
    }
    const auto first = static_cast<std::uint32_t>(_vertexCount);
    _batches.back().indexCount += indexCount;
    _indexCount += indexCount;
    _vertexCount += vertexCount;
    IndexQuadsSideBySide(_indices.data() + _indexCount - indexCount, first, count);
    return {std::span(_vertices).subspan(first, vertexCount), _lastSlot};
}

inline void DrawList::IndexQuadsSideBySide(std::uint32_t* index, std::uint32_t first, std::size_t count) {
    using Four = std::uint32_t __attribute__((vector_size(4 * sizeof(std::uint32_t))));
    Four head = Four{0, 1, 2, 0} + first;
    Four middle = Four{2, 3, 4, 5} + first;
    Four tail = Four{6, 4, 6, 7} + first;
    for (; count >= 2; count -= 2, index += 2 * kIndicesPerQuad) {
        std::memcpy(index, &head, sizeof head);
        std::memcpy(index + 4, &middle, sizeof middle);
        std::memcpy(index + 8, &tail, sizeof tail);
        head += 8;
        middle += 8;
        tail += 8;
    }
    // A last quad on its own is the first six of a pair.
    if (count != 0) {
        std::memcpy(index, &head, sizeof head);
        std::memcpy(index + 4, &middle, 2 * sizeof(std::uint32_t));
    }
}

inline std::optional<Vector2> DrawList::ToPixels(const Vector3& world) const {
    const View& view = CurrentView();
    const Matrix4& toClip = view.worldToClip;
    // Grouped as glm groups a matrix times a vector.
    const Vector4 clip = Vector4Of((LanesOf(toClip[0]) * world.x + LanesOf(toClip[1]) * world.y) +
                                   (LanesOf(toClip[2]) * world.z + LanesOf(toClip[3]) * 1.0f));
    const Vector2 pixels(view.viewport.x + (clip.x / clip.w + 1.0f) * 0.5f * view.viewport.width,
                         view.viewport.y + (clip.y / clip.w + 1.0f) * 0.5f * view.viewport.height);
    if (clip.w <= 0.0f || !std::isfinite(pixels.x + pixels.y)) return {};
    return pixels;
}

} // namespace halvek
