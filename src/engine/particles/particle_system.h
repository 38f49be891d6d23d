#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/particles/particle_values.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/vertex.h"
#include "engine/resources/asset.h"

#include <cstddef>
#include <type_traits>

namespace halvek {

class ParticleLanes;

/// Emits, moves and draws sprites. An effect is a tree of these, and playing, stopping or clearing one does
/// the same to those below it. It plays from the start whenever it is shown, in the field or on a canvas.
class ParticleSystem : public Renderer {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Starts emitting from time 0.
    void Play(bool withChildren = true);
    /// Stops emitting; the particles live on.
    void Stop(bool withChildren = true);
    /// Removes the particles.
    void Clear(bool withChildren = true);
    /// Whether it has particles or will emit more.
    bool IsAlive(bool withChildren = true) const;

    bool isEmitting() const { return _emitting; }
    /// Seconds into the emission or its current loop, at most `duration`.
    float time() const { return Clamp(_clock, 0.0f, duration); }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    ParticleSystem() { _firstLineFlags = kNoParticles | kAtRest; }

    /// Moves this one system on, as every frame does.
    void Simulate(float seconds);
    void Draw(DrawList& list) override;
    bool IsBlank() const override { return (_firstLineFlags & kNoParticles) != 0; }

private:
    struct Particle;

    // Most systems in a frame are played out and wait for their return to the pool. The step and the draw
    // of one tell so from these flags alone, which lie on the line they read anyway, and leave the lines of
    // the system's own untouched.
    /// No particles.
    static constexpr std::uint8_t kNoParticles = 1;
    /// No particles, and none to be emitted: a step does nothing.
    static constexpr std::uint8_t kAtRest = 2;
    /// Brings the flags in line with the particles and the emission, after either may have changed.
    void NoteState() {
        const auto flags = static_cast<std::uint8_t>(
            _particles.empty() ? (_emitting ? kNoParticles : kNoParticles | kAtRest) : 0);
        // Written only when they change, so that a step leaves the line as clean as it found it.
        if (_firstLineFlags != flags) _firstLineFlags = flags;
    }

    // Ordered for the cache, where the crowd shows that it counts: what every step reads, then what drawing
    // reads besides, then what emitting reads, whether public or private.
    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _burstDue = false;

public:
    /// Leaves particles behind when the object moves.
    bool worldSpace = false;
    bool unscaledTime = false;
    bool additive = false;
    bool loop = false;
    ParticleFacing facing = ParticleFacing::Camera;
    ParticleScalingMode scalingMode = ParticleScalingMode::Hierarchy;
    /// Makes a particle taller than its sprite by this factor.
    float stretch = 1;
    /// Speed falls by a factor of e in 1 / `drag` seconds.
    float drag = 0;
    /// Degrees a second about the emitter's y axis. Not in world space.
    float orbit = 0;
    /// Units a second squared, downwards.
    FloatRange gravityModifier;

private:
    /// Negative during the start delay.
    float _clock = 0;

public:
    /// Factors at evenly spaced moments of a particle's life.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colorOverLife;
    /// None draws plain squares.
    Asset<Sprite> sprite;

private:
    /// The part of a particle that `rate` has earned and not yet emitted.
    float _owed = 0;

public:
    /// Particles a second.
    float rate = 0;
    float duration = 0.1f;

    // The rest are read only as particles are emitted.
    bool emissionEnabled = true;
    bool playOnEnable = true;
    float startDelay = 0;
    /// Particles emitted at once at the start of each loop.
    int burst = 0;
    int maxParticles = 256;

    EmitterShape shape = EmitterShape::Sphere;
    /// The distance from the centre at which particles start.
    FloatRange radius;
    float angle = 25;
    Vector3 box;
    /// Spreads a circle's or ring's burst at equal angles.
    bool evenly = false;

    FloatRange startLifetime = 0.5f;
    /// The width; the height follows from the sprite.
    FloatRange startSize = 1;
    FloatRange startSpeed;
    /// Degrees, counter-clockwise.
    FloatRange startRotation;
    Color startColor = Color::White();
    /// Each particle takes one of these, times `startColor`.
    std::vector<Color> colors;

    /// Added to every particle's velocity at its start.
    Vector3 velocity;
    /// Degrees a second about the particle's own centre.
    FloatRange spin;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size;
        float rotation;
        float spin;
        float gravity;
        /// From 0 at birth to 1 at death.
        float age;
        float agingRate;
        /// The sine and cosine of `rotation`, worked out whenever it changes, so that a particle that does
        /// not spin works them out once. Left as they are while the rotation is 0, which draws unturned.
        float sine = 0;
        float cosine = 1;

        void Turn() {
            sine = std::sin(rotation * kDegToRad);
            cosine = std::cos(rotation * kDegToRad);
        }
    };
    // Positions and velocities are read in lanes of four, each with the float that follows it.
    static_assert(offsetof(Particle, velocity) == offsetof(Particle, position) + sizeof(Vector3) &&
                      offsetof(Particle, color) == offsetof(Particle, velocity) + sizeof(Vector3),
                  "a particle's position and velocity are each followed by a float");
    // The particles that stay are moved up as bytes. The vectors' copies are user-provided, so a particle is
    // not trivially copyable, but it must hold nothing that a copy of its bytes would share or leak.
    static_assert(std::is_trivially_destructible_v<Particle>, "a particle holds plain numbers alone");

    /// How the emitter lies in the world.
    struct Frame {
        Vector3 origin;
        Quaternion rotation;
        float scale;

        Vector3 ToWorld(const Vector3& local) const { return origin + rotation * (local * scale); }
    };

    void LateUpdate() override;

    Frame CurrentFrame() const;
    /// Writes the vertices from `DrawList::AddQuadsToWrite`. `frame` is a copy, which they cannot alias.
    template <class AxesOf>
    void FillQuads(Vertex* quad, std::uint32_t slot, const Sprite& picture, Frame frame, float opacity,
                   AxesOf axesOf);
    /// The same, for particles that a colour curve tints or not.
    template <bool Tinted, class AxesOf>
    void FillQuadsTinted(Vertex* quad, std::uint32_t slot, const Sprite& picture, Frame frame, float opacity,
                         AxesOf axesOf);
    /// The position in lanes, loaded in one go: the fourth lane holds whatever follows it, which no lane of
    /// a coordinate ever reads.
    static ParticleLanes PositionLanes(const Particle& particle);
    void MoveParticles(float seconds);
    void RunEmitter(float seconds);
    void Emit(int count, bool isBurst);
    /// A particle in the emitter's space; `turn` says where around the shape, from 0 to 1.
    Particle MakeParticle(float turn);
    void PlaceOnShape(Particle& particle, float turn);
    float Pick(FloatRange range) {
        return range.min == range.max ? range.min : _random.Range(range.min, range.max);
    }

    RandomGenerator _random;
    /// Where a world-space emitter was at its last step, so that a fast one leaves an even trail.
    std::optional<Vector3> _lastOrigin;
};

void RegisterParticleTypes();

} // namespace halvek
