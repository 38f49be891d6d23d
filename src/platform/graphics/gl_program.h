#pragma once

#include "engine/math/matrix.h"

namespace halvek {

/// The game's one shader, built for a number of textures. Weak graphics chips pay for every sampler that a
/// shader might read, so a batch is drawn with the variant that has no more than it needs.
class GlProgram {
public:
    /// Throws with the driver's message when it does not compile.
    explicit GlProgram(int textureCount);
    ~GlProgram();

    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use(const Matrix4& worldToClip) const;

private:
    unsigned _program = 0;
    int _worldToClip = -1;
};

} // namespace halvek
