#pragma once

#include <cstdint>
#include <string_view>

namespace halvek {

/// FNV-1a: the same on every machine, and different after a change to any one byte. It is no defence against
/// someone who wants two texts to match.
constexpr int StableHash(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (const char byte : bytes) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619u;
    return static_cast<int>(hash);
}

} // namespace halvek
