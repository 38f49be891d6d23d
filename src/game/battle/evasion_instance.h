#pragma once

#include "engine/scene/transform.h"

namespace halvek {

/// An area that the party dodges: a bullet that would make them faint, or a boss's danger zone.
struct EvasionInstance {
    Vector3 Position() const { return Tf ? Tf->position() + Offset : Offset; }

    std::int64_t Id = 0;
    /// What it follows, if anything.
    Ref<Transform> Tf = {};
    Vector3 Offset = {};
    /// Width along x, depth along z.
    Vector2 Size = {};
};

} // namespace halvek
