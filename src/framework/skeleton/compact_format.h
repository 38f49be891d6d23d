#pragma once

#include <cstdint>
#include <string_view>

#include "engine/skeleton/timeline.h"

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

/// A timeline record starts with its kind's number, which the engine's list keeps as the format has it.
constexpr std::uint8_t TimelineCode(TimelineKind kind) {
    return static_cast<std::uint8_t>(kind);
}
static_assert(TimelineCode(TimelineKind::Translate) == 1 && TimelineCode(TimelineKind::Rotate) == 2 &&
              TimelineCode(TimelineKind::Scale) == 3 && TimelineCode(TimelineKind::Color) == 4 &&
              TimelineCode(TimelineKind::Attachment) == 5 && TimelineCode(TimelineKind::Event) == 6 &&
              TimelineCode(TimelineKind::DrawOrder) == 7 && TimelineCode(TimelineKind::Deform) == 8 &&
              TimelineCode(TimelineKind::FlipX) == 9 && TimelineCode(TimelineKind::FlipY) == 10);

} // namespace halvek::CompactSkeleton
