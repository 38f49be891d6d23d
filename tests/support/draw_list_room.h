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

} // namespace halvek
