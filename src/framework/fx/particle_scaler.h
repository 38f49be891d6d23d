#pragma once

namespace halvek {

class ParticleSystem;
class TrailRenderer;

/// Resizes an effect by a factor, which adds to any before it. Hidden children are left alone.
namespace ParticleScaler {

/// Scales start size, speed and gravity, and the places of the children.
void Scale(ParticleSystem& particles, float scale, bool includeChildren = true);

/// Scales each system's own transform instead, and its gravity.
void ScaleByTransform(ParticleSystem& particles, float scale, bool includeChildren = true);

/// Scales the length of the trail and of those below it, and not their width.
void ScaleTrail(TrailRenderer& trail, float scale);

} // namespace ParticleScaler

namespace ParticleExtensions {

using ParticleScaler::Scale;
using ParticleScaler::ScaleByTransform;
using ParticleScaler::ScaleTrail;

} // namespace ParticleExtensions

} // namespace halvek
