#pragma once

#include "engine/render/draw_list.h"

#include <cstdint>
#include <vector>

namespace halvek {

/// The bytes of every vertex of a list, to compare two drawings exactly.
inline std::vector<std::uint8_t> VertexBytes(const DrawList& list) {
    const std::span<const Vertex> vertices = list.Vertices();
    return std::vector<std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(vertices.data()),
        reinterpret_cast<const std::uint8_t*>(vertices.data() + vertices.size()));
}

/// Leaves `quads` quads of junk in every member of a list's room, as an earlier frame would leave it; what is
/// drawn over it after `Reset` must show none of it.
inline void FillWithJunk(DrawList& list, std::size_t quads) {
    list.BeginView({});
    for (Vertex& vertex : list.AddQuads(*Texture::White(), quads)) {
        vertex = {{-7, -7, -7}, {-7, -7}, {1, 2, 3, 4}, {5, 6, 7, 8}, 5};
    }
}

/// One drawing made twice: into a fresh list, and over the room that an earlier frame left full of junk.
struct DrawnOverJunk {
    DrawList fresh;
    DrawList reused;
    std::vector<std::uint8_t> freshBytes;
    std::vector<std::uint8_t> reusedBytes;
};

/// Runs `draw` on both lists once they are reset, each time after a quad of `before` when there is one, so
/// that what `draw` adds takes the batch's second slot.
template <typename Draw>
DrawnOverJunk DrawOverJunk(std::size_t junkQuads, const Texture* before, Draw draw) {
    DrawnOverJunk drawn;
    FillWithJunk(drawn.reused, junkQuads);
    const auto once = [&](DrawList& list) {
        list.Reset({});
        list.BeginView({});
        if (before) {
            for (Vertex& vertex : list.AddQuads(*before, 1))
                vertex.Set({1, 2, 3}, {0.5f, 0.5f}, {9, 9, 9, 9});
        }
        draw(list);
        return VertexBytes(list);
    };
    drawn.freshBytes = once(drawn.fresh);
    drawn.reusedBytes = once(drawn.reused);
    return drawn;
}

} // namespace halvek
