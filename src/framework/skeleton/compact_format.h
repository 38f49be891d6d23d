#pragma once

#include <cstdint>
#include <string_view>

/// The codes of the compact skeleton format. Stored files depend on every one of them.
namespace halvek::CompactSkeleton {

inline constexpr std::string_view kMagic = "SKEL";
/// The version is the last byte of a group of this many.
inline constexpr int kVersionGroupSize = 4;
inline constexpr std::uint8_t kVersion = 2;
inline constexpr std::uint8_t kFirstVersionWithFlips = 2;

enum class Section : std::uint8_t { Bones = 1, Slots, Skins, Events, Animations };
enum class Entry : std::uint8_t { Region, BoundingBox, Mesh, SkinnedMesh };
enum class Curve : std::uint8_t { Linear, Stepped, Bezier };
enum class Keys : std::uint8_t {
    Translate = 1,
    Rotate,
    Scale,
    Color,
    Attachment,
    Event,
    DrawOrder,
    Deform,
    FlipX,
    FlipY
};

} // namespace halvek::CompactSkeleton
