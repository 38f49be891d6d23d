#include "engine/particles/particle_system.h"

#include "engine/particles/particle_lanes.h"
#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace halvek {
namespace {

/// Keeps a lifetime or a loop of no length from dividing by zero or spinning for ever.
constexpr float kShortestParticleTime = 0.001f;

/// Seeds the systems. It is apart from the game's source, so that effects never change how a game goes.
constinit RandomGenerator s_particleSeeds;

/// The four floats of a particle from the member at `offset` on, for a member of three whose fourth lane is
/// carried along and never read.
template <class Particle>
Lanes ParticleLanesAt(const Particle& particle, std::size_t offset) {
    Lanes lanes;
    std::memcpy(&lanes, reinterpret_cast<const unsigned char*>(&particle) + offset, sizeof lanes);
    return lanes;
}

template <class Visit>
void VisitSystemsBelow(const Object& parent, Visit visit) {
    for (Object& child : parent.children()) {
        child.ForEachComponent<ParticleSystem>(visit);
        VisitSystemsBelow(child, visit);
    }
}

/// The directions of a quad's right and top edges.
struct QuadAxes {
    QuadAxes(const Vector3& right, const Vector3& up) : right(right), up(up) {}
    QuadAxes(ParticleLanes right, ParticleLanes up) : right(right), up(up) {}

    QuadAxes Turned(float sine, float cosine) const {
        return {right * cosine + up * sine, up * cosine - right * sine};
    }

    ParticleLanes right;
    ParticleLanes up;
};

/// Faces the camera, with the top towards where something at `position` is seen to head.
QuadAxes AxesAlong(const Vector3& heading, const Vector3& position, const View& view) {
    const Vector3 sight = view.orthographic ? view.forward : Normalized(position - view.position);
    const Vector3 right = Normalized(glm::cross(heading, sight));
    if (right == Vector3()) return {view.right, view.up};
    return {right, glm::cross(sight, right)};
}

/// The picture's pivot and corners come as copies, which the vertices written cannot alias. The corners go
/// out in lanes, whose fourth lies on the first texture coordinate until that is written.
inline void FillParticleQuad(Vertex* quad, ParticleLanes position, const QuadAxes& edges, Vector2 pivot,
                             UvRect uv, Color32 color, std::uint32_t slot) {
    const ParticleLanes corner = position - edges.right * pivot.x - edges.up * pivot.y;
    const ParticleLanes top = corner + edges.up;
    const auto packed = std::bit_cast<std::uint32_t>(color);
    const DrawList::VertexTail lower{std::bit_cast<std::uint32_t>(uv.bottom), packed, 0, slot};
    const DrawList::VertexTail upper{std::bit_cast<std::uint32_t>(uv.top), packed, 0, slot};
    DrawList::WriteVertex(quad[0], corner.lanes(), uv.left, lower);
    DrawList::WriteVertex(quad[1], top.lanes(), uv.left, upper);
    DrawList::WriteVertex(quad[2], (top + edges.right).lanes(), uv.right, upper);
    DrawList::WriteVertex(quad[3], (corner + edges.right).lanes(), uv.right, lower);
}

Lanes ColorLanes(const Color& color) {
    return Lanes{color.r, color.g, color.b, color.a};
}

const Sprite& PlainSquare() {
    static const std::shared_ptr<Sprite> square = Sprite::FromTexture(Texture::White());
    return *square;
}

} // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Base<Renderer>();
    HALVEK_FIELDS(fields, sprite, additive, facing, stretch);
    HALVEK_FIELDS(fields, emissionEnabled, playOnEnable, loop, startDelay, duration, burst, rate,
                  maxParticles);
    HALVEK_FIELDS(fields, shape, radius, angle, box, evenly);
    HALVEK_FIELDS(fields, startLifetime, startSize, startSpeed, startRotation, startColor, colors);
    HALVEK_FIELDS(fields, gravityModifier, drag, velocity, spin, orbit);
    HALVEK_FIELDS(fields, sizeOverLife, alphaOverLife, colorOverLife, worldSpace, unscaledTime, scalingMode);
}

void ParticleSystem::Play(bool withChildren) {
    _emitting = _burstDue = true;
    _clock = -startDelay;
    _owed = 0;
    _lastOrigin.reset();
    NoteState();
    if (withChildren) VisitSystemsBelow(object(), [](ParticleSystem& system) { system.Play(false); });
}

void ParticleSystem::Stop(bool withChildren) {
    _emitting = false;
    NoteState();
    if (withChildren) VisitSystemsBelow(object(), [](ParticleSystem& system) { system.Stop(false); });
}

void ParticleSystem::Clear(bool withChildren) {
    _particles.clear();
    NoteState();
    if (withChildren) VisitSystemsBelow(object(), [](ParticleSystem& system) { system.Clear(false); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = isActiveAndEnabled() && (_emitting || !_particles.empty());
    if (withChildren)
        VisitSystemsBelow(object(), [&](ParticleSystem& system) { alive |= system.IsAlive(false); });
    return alive;
}

void ParticleSystem::OnCreate() {
    _random = RandomGenerator(s_particleSeeds.Next());
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false);
    Clear(false);
}

void ParticleSystem::LateUpdate() {
    // The systems of a played-out effect mostly wait here for its return to the pool, at the cost of this
    // check alone: the rest is a call apart, which needs no frame of its own here.
    if ((_firstLineFlags & kAtRest) != 0) return;
    Simulate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

[[gnu::noinline]] void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    if (!_particles.empty()) MoveParticles(seconds);
    if (_emitting) RunEmitter(seconds);
    NoteState();
}

// Inline, as drawing asks for it every frame and the call would pass the placement through memory twice.
[[gnu::always_inline]] inline ParticleSystem::Frame ParticleSystem::CurrentFrame() const {
    const Transform::WorldPlacement place = transform().worldPlacement();
    const Vector3& scale = scalingMode == ParticleScalingMode::Local ? transform().localScale() : place.scale;
    return {place.position, place.rotation, std::abs(scale.x)};
}

void ParticleSystem::MoveParticles(float seconds) {
    __builtin_prefetch(_particles.data());
    // Down, turned into the emitter's own space where that matters. In lanes, which take half the steps
    // of glm's turn a coordinate at a time.
    const ParticleLanes down(-kUp);
    const bool turned = !worldSpace && gravityModifier != 0;
    const ParticleLanes fall = (turned ? down.TurnedBackBy(transform().rotation()) : down) * seconds;
    // Without drag every particle keeps its speed, as exp(-0) is exactly 1.
    const float speedKept = drag == 0 ? 1.0f : std::exp(-drag * seconds);
    const bool orbits = orbit != 0 && !worldSpace;
    const Quaternion swirl = orbits ? AngleAxis(orbit * seconds, kUp) : Quaternion();

    // The position and the velocity are moved in lanes, each as glm moves a coordinate.
    const Lanes kept{speedKept, speedKept, speedKept, speedKept};
    const Lanes falling = fall.lanes();
    // Those whose lives are over are dropped on the way, the rest closing up behind them in their order.
    auto alive = _particles.begin();
    for (Particle& particle : _particles) {
        particle.age += particle.agingRate * seconds;
        const Lanes velocity =
            ParticleLanesAt(particle, offsetof(Particle, velocity)) * kept + falling * particle.gravity;
        const Lanes position = ParticleLanesAt(particle, offsetof(Particle, position)) + velocity * seconds;
        // The position's fourth lane lands on the velocity's first coordinate, which is written after it.
        auto* bytes = reinterpret_cast<unsigned char*>(&particle);
        std::memcpy(bytes + offsetof(Particle, position), &position, sizeof position);
        std::memcpy(bytes + offsetof(Particle, velocity), &velocity, 2 * sizeof(float));
        particle.velocity.z = velocity[2];
        particle.rotation += particle.spin * seconds;
        if (orbits) {
            particle.position = swirl * particle.position;
            particle.velocity = swirl * particle.velocity;
        }
        if (particle.age >= 1) continue;
        // As bytes, which is a few wide moves rather than one for each member.
        if (&*alive != &particle) std::memcpy(static_cast<void*>(&*alive), &particle, sizeof particle);
        ++alive;
    }
    _particles.erase(alive, _particles.end());
    // In a loop of their own, as the call would spill the registers of the one above for every turned
    // particle. A rotation changes just where its step is not 0.
    for (Particle& particle : _particles) {
        if (particle.spin * seconds != 0 && particle.rotation != 0) particle.Turn();
    }
}

void ParticleSystem::RunEmitter(float seconds) {
    const float before = std::max(_clock, 0.0f);
    _clock += seconds;
    if (_clock < 0) return;

    _owed += rate * std::max((loop ? _clock : std::min(_clock, duration)) - before, 0.0f);
    if (loop && _clock >= duration) {
        _clock = std::fmod(_clock, std::max(duration, kShortestParticleTime));
        _burstDue = true;
    }
    if (std::exchange(_burstDue, false)) Emit(burst, true);
    // Most frames of a steady rate owe less than one whole particle, which a comparison tells in fewer steps
    // than rounding down does. All else, NaN among it, is rounded down.
    if (!(_owed >= 0 && _owed < 1)) {
        const float due = std::floor(_owed);
        if (due != 0) {
            _owed -= due;
            Emit(ToInt(due), false);
        }
    }

    if (worldSpace) _lastOrigin = transform().position();
    _emitting = loop || _clock < duration;
}

void ParticleSystem::Emit(int count, bool isBurst) {
    count = std::min(count, maxParticles - particleCount());
    if (!emissionEnabled || count <= 0) return;

    const Frame frame = worldSpace ? CurrentFrame() : Frame{};
    const Vector3 wayBack = isBurst || !_lastOrigin ? Vector3() : *_lastOrigin - frame.origin;
    for (int i = 0; i < count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count);
        Particle particle = MakeParticle(evenly && isBurst ? share : _random.Value());
        if (worldSpace) {
            particle.position = frame.ToWorld(particle.position) + wayBack * share;
            particle.velocity = frame.rotation * particle.velocity * frame.scale;
            particle.size *= frame.scale;
            particle.gravity *= frame.scale;
        }
        _particles.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::MakeParticle(float turn) {
    Particle particle{.color = startColor,
                      .size = Pick(startSize),
                      .rotation = Pick(startRotation),
                      .spin = Pick(spin),
                      .gravity = Pick(gravityModifier),
                      .age = 0,
                      .agingRate = 1 / std::max(Pick(startLifetime), kShortestParticleTime)};
    if (!colors.empty())
        particle.color = startColor * colors[_random.Range(0, static_cast<int>(colors.size()))];
    if (particle.rotation != 0) particle.Turn();
    PlaceOnShape(particle, turn);
    return particle;
}

void ParticleSystem::PlaceOnShape(Particle& particle, float turn) {
    const Vector3 outwards(std::cos(turn * 2 * kPi), 0, std::sin(turn * 2 * kPi));
    // Heights picked evenly cover a sphere, or a cap of one, evenly.
    const auto above = [&](float lowest) {
        const float height = _random.Range(lowest, 1.0f);
        return outwards * std::sqrt(std::max(1 - height * height, 0.0f)) + kUp * height;
    };

    Vector3 direction = kUp;
    switch (shape) {
        case EmitterShape::Sphere: direction = above(-1); break;
        case EmitterShape::Dome: direction = above(0); break;
        case EmitterShape::Circle: direction = {outwards.x, outwards.z, 0}; break;
        case EmitterShape::Ring: direction = outwards; break;
        case EmitterShape::Cone: direction = above(std::cos(angle * kDegToRad)); break;
        case EmitterShape::Box: break;
    }
    particle.velocity = direction * Pick(startSpeed) + velocity;
    if (shape == EmitterShape::Box) {
        particle.position = box * (Vector3{_random.Value(), _random.Value(), _random.Value()} - 0.5f);
    } else {
        particle.position = (shape == EmitterShape::Cone ? outwards : direction) * Pick(radius);
    }
}

void ParticleSystem::Draw(DrawList& list) {
    if (_particles.empty()) return;
    // Each lies apart in memory; they are fetched while the emitter's place is worked out.
    __builtin_prefetch(_particles.data());
    __builtin_prefetch(sizeOverLife.data());
    __builtin_prefetch(alphaOverLife.data());
    __builtin_prefetch(colorOverLife.data());
    // Asked once: dereferencing the field would ask again.
    const std::shared_ptr<Sprite>& loaded = sprite.Get();
    const Sprite& picture = loaded ? *loaded : PlainSquare();
    const View& view = list.CurrentView();
    const Frame frame = worldSpace ? Frame{{}, {}, 1} : CurrentFrame();
    const DrawList::QuadsToWrite room = list.AddQuadsToWrite(*picture.texture, _particles.size());
    Vertex* const quad = room.vertices.data();
    const std::uint32_t slot = room.textureSlot;

    // The facing is settled once, outside the loop over the particles.
    const float opacity = list.Opacity();
    switch (facing) {
        case ParticleFacing::Camera:
            FillQuads(
                quad, slot, picture, frame, opacity,
                [axes = QuadAxes{view.right, view.up}](const Particle&, ParticleLanes) { return axes; });
            break;
        case ParticleFacing::Ground:
            FillQuads(quad, slot, picture, frame, opacity, [](const Particle&, ParticleLanes) {
                return QuadAxes{kRight, kForward};
            });
            break;
        case ParticleFacing::Velocity:
            FillQuads(quad, slot, picture, frame, opacity,
                      [&](const Particle& particle, ParticleLanes position) {
                          return AxesAlong(frame.rotation * particle.velocity, position.ToVector(), view);
                      });
            break;
        case ParticleFacing::Forward:
            FillQuads(quad, slot, picture, frame, opacity,
                      [&, forward = transform().forward()](const Particle&, ParticleLanes position) {
                          return AxesAlong(forward, position.ToVector(), view);
                      });
            break;
    }
}

ParticleLanes ParticleSystem::PositionLanes(const Particle& particle) {
    return ParticleLanes::Of(ParticleLanesAt(particle, offsetof(Particle, position)));
}

// Most systems have no colour curve, and a loop that leaves it out altogether holds fewer values for each
// particle, which a few particles a draw feel most in what the loop works out before it starts.
template <class AxesOf>
void ParticleSystem::FillQuads(Vertex* quad, std::uint32_t slot, const Sprite& picture, const Frame frame,
                               float opacity, AxesOf axesOf) {
    if (colorOverLife.empty()) {
        FillQuadsTinted<false>(quad, slot, picture, frame, opacity, axesOf);
    } else {
        FillQuadsTinted<true>(quad, slot, picture, frame, opacity, axesOf);
    }
}

template <bool Tinted, class AxesOf>
void ParticleSystem::FillQuadsTinted(Vertex* quad, std::uint32_t slot, const Sprite& picture,
                                     const Frame frame, float opacity, AxesOf axesOf) {
    const float heightPerWidth = stretch * picture.size.y / picture.size.x;
    const Stops<float> sizeCurve(sizeOverLife, 1.0f);
    const Stops<float> alphaCurve(alphaOverLife, 1.0f);
    const Stops<Color> colorCurve(colorOverLife, Color::White());
    const Blend blend = additive ? Blend::Additive : Blend::Normal;
    // A world-space emitter stands at the origin unturned, where placing a point only turns -0 into 0.
    const bool placed = !worldSpace;
    const ParticleLanes origin(frame.origin);
    const ParticleLanes axis(Vector3(frame.rotation.x, frame.rotation.y, frame.rotation.z));
    const Vector2 pivot = picture.pivot;
    const UvRect uv = picture.uv;

    for (const Particle& particle : _particles) {
        // As `frame.ToWorld`.
        const ParticleLanes local = PositionLanes(particle);
        const ParticleLanes position = placed
                                           ? origin + (local * frame.scale).TurnedBy(axis, frame.rotation.w)
                                           : ParticleLanes(0.0f) + local;
        QuadAxes axes = axesOf(particle, position);
        if (particle.rotation != 0) axes = axes.Turned(particle.sine, particle.cosine);

        const float width = particle.size * frame.scale * sizeCurve.Sample(particle.age);
        // Multiplying by white changes nothing, so it is left out.
        Lanes color = ColorLanes(particle.color);
        if constexpr (Tinted) color *= ColorLanes(colorCurve.Sample(particle.age));
        const float alpha = color[3] * (opacity * alphaCurve.Sample(particle.age));
        FillParticleQuad(quad, position, {axes.right * width, axes.up * (width * heightPerWidth)}, pivot, uv,
                         PackVertexColor(color, alpha, blend), slot);
        quad += 4;
    }
}

void RegisterParticleTypes() {
    Types::Register<ParticleSystem>();
}

} // namespace halvek
