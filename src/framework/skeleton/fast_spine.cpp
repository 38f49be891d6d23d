/*
 * Plays a skeleton's animations and draws it as a single mesh with one quad for each place in the
 * draw order. Load builds the skeleton, the animation state and the mesh together, and Clear drops
 * them together. LateUpdate advances the state while an animation is active; whatever changes the
 * picture only sets _meshDirty, and UpdateMesh then rewrites the mesh at most once per LateUpdate.
 * Texture coordinates are rewritten only for places whose region has changed.
 */
#include "framework/skeleton/fast_spine.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/time/time.h"

namespace halvek {
namespace {

// Place 3 in the draw order lies at -0.03, which keeps later quads apart from earlier ones.
constexpr float kDepthPerSlot = -0.01f;
constexpr std::array<QuadCorner, 4> kMeshCorners = {kBottomLeft, kBottomRight, kUpperLeft, kUpperRight};
// Two triangles that share the edge from upper left to bottom right, both wound clockwise.
constexpr std::array<int, 6> kMeshQuadIndices = {0, 2, 1, 2, 3, 1};

/// Calls `visit(i, corner)` for the corners in the mesh's order, written out because the compiler would
/// keep the loop.
template <class Visit>
void ForEachMeshCorner(Visit&& visit) {
    visit(0, kMeshCorners[0]);
    visit(1, kMeshCorners[1]);
    visit(2, kMeshCorners[2]);
    visit(3, kMeshCorners[3]);
}

/// Writes a quad's four points, the corners with the depth, as three blocks of four floats. Point by point,
/// the compiler would take each float from its lane on its own.
void WritePoints(Vector3* points, const RegionAttachment::CornerLanes& corners, float depth) {
    static_assert(sizeof(Vector3) == 3 * sizeof(float), "the points lie one after another");
    const Lanes x = corners.x, y = corners.y;
    const Lanes depths{depth, depth, depth, depth};
    // The blocks hold x0 y0 d x1, y1 d x2 y2 and d x3 y3 d.
    const Lanes low = __builtin_shufflevector(x, y, 0, 4, 1, 5);
    // low is x0 y0 x1 y1 and high is x2 y2 x3 y3; below, an index from 4 up picks from the second
    // operand.
    const Lanes high = __builtin_shufflevector(x, y, 2, 6, 3, 7);
    const Lanes firstBlock = __builtin_shufflevector(low, depths, 0, 1, 4, 2);
    const Lanes middle =
        __builtin_shufflevector(__builtin_shufflevector(low, depths, 3, 4, 3, 4), high, 0, 1, 4, 5);
    const Lanes lastBlock = __builtin_shufflevector(high, depths, 4, 2, 3, 4);
    auto* bytes = reinterpret_cast<unsigned char*>(points);
    // Three blocks of 16 bytes fill the 48 bytes of four points exactly. memcpy asks for no
    // alignment, which a Vector3 array need not have.
    std::memcpy(bytes, &firstBlock, sizeof firstBlock);
    std::memcpy(bytes + sizeof(Lanes), &middle, sizeof middle);
    std::memcpy(bytes + 2 * sizeof(Lanes), &lastBlock, sizeof lastBlock);
}

// With one bone, one slot and nothing but attachment timelines, an animation can change only which
// attachment is shown, so UpdateAnimationAndSkeleton can leave the mesh alone while that stays the
// same. Data without animations qualifies too.
bool IsSwappedSprite(const SkeletonData& data) {
    const auto onlySwaps = [](const auto& animation) {
        return std::ranges::all_of(animation->timelines, [](const auto& timeline) {
            return timeline->Kind() == TimelineKind::Attachment;
        });
    };
    return data.bones.size() == 1 && data.slots.size() == 1 &&
           std::ranges::all_of(data.animations, onlySwaps);
}

/// Squeezes a tint into three bytes the way `Shader::TintWeight` reads it, leaving the fourth for opacity.
Color32 PackTint(const Color& tint) {
    const Color32 bytes = ToColor32(tint);
    // Red and blue keep their upper four bits and share the first byte: red 0xAB and blue 0xCD
    // give 0xAC. The zero lets UpdateMesh OR the opacity in.
    return {static_cast<std::uint8_t>((bytes.r & 0xF0) | bytes.b >> 4), bytes.g, bytes.a, 0};
}

} // namespace

void FastSpine::Describe(Fields<FastSpine>& fields) {
    HALVEK_FIELDS(fields, DataAsset);
}

void FastSpine::OnCreate() {
    const std::shared_ptr<SkeletonDataAsset>& asset = DataAsset.Get();
    // A skeleton that Load has already built from this asset's data is kept.
    if (asset && (!_skeleton || _skeleton->Data() != asset->GetSkeletonData(true))) Load(asset);
}

void FastSpine::OnDestroy() {
    Clear();
}

void FastSpine::Load(std::shared_ptr<SkeletonDataAsset> dataAsset) {
    // Clear empties the DataAsset member, so it must run before the assignment; the parameter,
    // taken by value, keeps the asset alive meanwhile.
    if (_skeleton) Clear();
    DataAsset = dataAsset;
    const std::shared_ptr<SkeletonData> data = dataAsset ? dataAsset->GetSkeletonData(false) : nullptr;
    if (!data) return;

    _material = dataAsset->atlasAsset->GetMaterial();
    _skeleton.emplace(data);
    _animationState.emplace(dataAsset->GetAnimationStateData());
    _mesh = std::make_shared<Mesh>(Mesh{.name = "FastSpine Mesh"});

    const Ref<MeshRenderer> renderer = object().GetOrAddComponent<MeshRenderer>();
    renderer->SetMesh(_mesh);
    renderer->SetMaterial(_material);

    _skeleton->UpdateWorldTransform();
    // The setup pose is drawn even if no animation is ever played.
    _meshDirty = true;
    _spriteSimple = IsSwappedSprite(*data);
    _lastSpriteSimpleAttachment = _spriteSimple ? _skeleton->slots.front().attachment : nullptr;
}

// Colour, alpha and the update delay stay as they are and apply to the next skeleton.
void FastSpine::Clear() {
    _skeleton.reset();
    _animationState.reset();
    _mesh.reset();
    _uvsWritten.clear();
    _material.reset();
    _spriteSimple = _animationActive = _meshDirty = false;
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) {
        renderer->SetMesh(nullptr);
        renderer->SetMaterial(nullptr);
    }
    if (DataAsset.Get()) DataAsset->Reset();
    DataAsset = nullptr;
}

bool FastSpine::PlayAnimation(std::string_view animationName, bool loop, float timeScale, float timeSkip,
                              float updateDelayTime, float updateDelayDuration) {
    if (!HasAnimation(animationName)) return false;
    _animationState->SetAnimation(0, animationName, loop).timeScale = timeScale;
    // Skips before the new delay is set, which the skipped time would otherwise run down.
    if (timeSkip > 0) UpdateAnimationAndSkeleton(timeSkip);
    SetAnimationUpdateDelay(updateDelayTime, updateDelayDuration);
    _animationActive = true;
    return true;
}

void FastSpine::AddAnimation(std::string_view animationName, bool loop, float delay, float timeScale) {
    if (!HasAnimation(animationName)) return;
    _animationState->AddAnimation(0, animationName, loop, delay).timeScale = timeScale;
    _animationActive = true;
}

void FastSpine::SetAnimationTimeScale(float timeScale) {
    if (_animationState) _animationState->timeScale = timeScale;
}

// The animation first runs on for time seconds, then its pose is held for duration seconds.
void FastSpine::SetAnimationUpdateDelay(float time, float duration) {
    _updateDelayTime = time;
    _updateDelayDuration = duration;
}

Bounds FastSpine::GetBounds() const {
    if (!_skeleton) return {};
    Vector2 low, high;
    QuadCorners corners;
    for (size_t place = 0; place < _skeleton->drawOrder.size(); ++place) {
        if (!_skeleton->ComputeQuad(_skeleton->SlotAt(place), corners)) continue;
        if (place == 0) low = high = CornerOf(corners, kBottomLeft);
        for (QuadCorner corner : kMeshCorners) {
            low = glm::min(low, CornerOf(corners, corner));
            high = glm::max(high, CornerOf(corners, corner));
        }
    }
    // The centre and the full size: corners from (-1, 0) to (3, 2) give (1, 1) and (4, 2).
    return {Vector3((low + high) / 2.0f, 0), Vector3(high - low, 0)};
}

void FastSpine::SetColor(const halvek::Color& color) {
    _meshDirty |= color != _color;
    _color = color;
}

void FastSpine::SetAlpha(float alpha) {
    _meshDirty |= alpha != _alpha;
    _alpha = alpha;
}

void FastSpine::LateUpdate() {
    if (!_skeleton) return;
    if (_animationActive) {
        UpdateAnimationAndSkeleton(Time::deltaTime());
        // Asked after the update, so the last pose of an ending animation still reaches the mesh.
        _animationActive = _animationState->IsActive();
    }
    if (std::exchange(_meshDirty, false)) UpdateMesh();
}

bool FastSpine::HasAnimation(std::string_view name) const {
    // _skeleton needs no check of its own, as Load and Clear set and reset it with
    // _animationState.
    return _animationState && _skeleton->Data()->FindAnimation(name);
}

// Runs the delay down and returns the seconds the animation may advance when nothing is held.
float FastSpine::UpdateDelayTime(float deltaTime) {
    if (_updateDelayTime > 0) {
        _updateDelayTime -= deltaTime;
        // The overshoot is negative and shortens the hold: 0.1 left and a frame of 0.3 take 0.2
        // off the duration.
        if (_updateDelayTime < 0) _updateDelayDuration += std::exchange(_updateDelayTime, 0.0f);
    } else if (_updateDelayDuration > 0) {
        _updateDelayDuration -= deltaTime;
    }
    // The part of the frame after the hold is played: 0.25 left and a frame of 0.4 return 0.15,
    // and the duration is back at 0.
    return _updateDelayDuration < 0 ? -std::exchange(_updateDelayDuration, 0.0f) : deltaTime;
}

void FastSpine::UpdateAnimationAndSkeleton(float deltaTime) {
    const float seconds = UpdateDelayTime(deltaTime);
    if (_updateDelayTime <= 0 && _updateDelayDuration > 0) return;

    _animationState->Update(seconds);
    _animationState->Apply(*_skeleton);
    if (_spriteSimple) {
        const Attachment* shown = _skeleton->slots.front().attachment;
        if (shown == std::exchange(_lastSpriteSimpleAttachment, shown)) return;
    }
    _meshDirty = true;
}

void FastSpine::UpdateMesh() {
    // Put off until here, so that frames which leave the mesh alone save the work.
    _skeleton->UpdateWorldTransform();
    const halvek::Skeleton& skeleton = *_skeleton;
    const size_t quadCount = skeleton.drawOrder.size();
    if (_mesh->vertices.size() != quadCount * kMeshCorners.size()) ResizeMesh(quadCount);

    // Each colour is stored as one word; the compiler would otherwise put it together a byte at a time.
    const auto tint = std::bit_cast<std::uint32_t>(PackTint(_color));
    const float opacity = skeleton.alpha * _alpha;
    // A colour is written a byte at a time, which the compiler must assume may land anywhere, so whatever
    // the loop reads again is held here rather than fetched anew after each quad.
    const int* drawOrder = skeleton.drawOrder.data();
    const Slot* slots = skeleton.slots.data();
    const Bone* bones = skeleton.bones.data();
    const float originX = skeleton.x, originY = skeleton.y;
    Vector3* vertices = _mesh->vertices.data();
    Vector2* uvs = _mesh->uvs.data();
    Color32* colors = _mesh->colors.data();
    const RegionAttachment** uvsWritten = _uvsWritten.data();
    for (size_t place = 0; place < quadCount; ++place) {
        // Quads lie by place, not by slot, so that the triangles follow the draw order.
        const Slot& slot = slots[drawOrder[place]];
        const RegionAttachment* region = slot.Region();
        const size_t first = place * kMeshCorners.size();
        if (!region) {
            // Four points at the origin make triangles without area. The texture coordinates stay,
            // so uvsWritten still holds for this place.
            std::fill_n(vertices + first, kMeshCorners.size(), Vector3());
            continue;
        }
        // A copy, since the vertices written below might otherwise overlap it.
        const Affine2 world = bones[slot.data->bone].world;
        const float depth = kDepthPerSlot * static_cast<float>(place);
        const RegionAttachment::CornerLanes corners =
            region->WorldCorners<kMeshCorners>(originX, originY, world);
        WritePoints(vertices + first, corners, depth);
        // region is not null here, so the nulls that ResizeMesh writes always lead to a rewrite.
        if (std::exchange(uvsWritten[place], region) != region) {
            ForEachMeshCorner(
                [&](size_t i, QuadCorner corner) { uvs[first + i] = CornerOf(region->uvs, corner); });
        }
        const auto alpha = static_cast<std::uint8_t>(ToInt(opacity * slot.color.a * 255) & 0xFF);
        // OR joins the two words without loss, because each is zero where the other holds data.
        const auto color =
            std::bit_cast<Color32>(tint | std::bit_cast<std::uint32_t>(Color32{0, 0, 0, alpha}));
        ForEachMeshCorner([&](size_t i, QuadCorner) { colors[first + i] = color; });
    }
}

void FastSpine::ResizeMesh(size_t quadCount) {
    const size_t vertexCount = quadCount * kMeshCorners.size();
    _mesh->vertices.resize(vertexCount);
    _mesh->colors.resize(vertexCount);
    _mesh->uvs.resize(vertexCount);
    _uvsWritten.assign(quadCount, nullptr);
    _mesh->triangles.clear();
    // Sized at once, as the other lists are: doubling would leave it too large, and smaller blocks behind.
    _mesh->triangles.reserve(quadCount * kMeshQuadIndices.size());
    for (size_t first = 0; first < vertexCount; first += kMeshCorners.size()) {
        // The second quad starts at 4 and adds 4 6 5 6 7 5.
        for (int index : kMeshQuadIndices) _mesh->triangles.push_back(static_cast<int>(first) + index);
    }
}

} // namespace halvek
