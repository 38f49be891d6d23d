#pragma once

#include <optional>

#include "engine/render/mesh_renderer.h"
#include "framework/skeleton/skeleton_data_asset.h"

namespace halvek {

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 size;
};

/// Animates a skeleton on the battlefield and draws it as one mesh with a quad for each slot, through the
/// object's `MeshRenderer`, which it adds if need be. The mesh is rebuilt only in frames that change it.
class FastSpine : public Component {
public:
    static void Describe(Fields<FastSpine>& fields);

    /// An asset that cannot be read is reported, and leaves nothing drawn.
    void Load(std::shared_ptr<SkeletonDataAsset> dataAsset);
    /// Also resets the asset, so that its next user reads the file again.
    void Clear();

    /// Plays on track 0, starting `timeSkip` seconds in; see `SetAnimationUpdateDelay` for the last two.
    /// False, with nothing changed, when there is no such animation.
    bool PlayAnimation(std::string_view animationName, bool loop, float timeScale = 1, float timeSkip = 0,
                       float updateDelayTime = 0, float updateDelayDuration = 0);
    void AddAnimation(std::string_view animationName, bool loop, float delay = 0, float timeScale = 1);
    void SetAnimationTimeScale(float timeScale);
    /// Runs on for `time` seconds, then stands still for `duration` seconds.
    void SetAnimationUpdateDelay(float time, float duration);

    /// Of the pose last drawn, in the object's space. It includes the origin when the rearmost slot is empty.
    Bounds GetBounds() const;

    /// The colour that the picture is blended towards. Its alpha is the weight of the blend.
    const halvek::Color& Color() const { return _color; }
    void SetColor(const halvek::Color& color);
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    /// Null while nothing is loaded.
    halvek::Skeleton* Skeleton() { return _skeleton ? &*_skeleton : nullptr; }
    const halvek::Skeleton* Skeleton() const { return _skeleton ? &*_skeleton : nullptr; }
    halvek::AnimationState* AnimationState() { return _animationState ? &*_animationState : nullptr; }
    const halvek::AnimationState* AnimationState() const {
        return _animationState ? &*_animationState : nullptr;
    }

    Asset<SkeletonDataAsset> DataAsset;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void LateUpdate() override;

    bool HasAnimation(std::string_view name) const;
    /// Counts the hold down, and returns how far the animation may advance.
    float UpdateDelayTime(float deltaTime);
    void UpdateAnimationAndSkeleton(float deltaTime);
    void UpdateMesh();
    void ResizeMesh(size_t quadCount);

    // Held in place rather than on the heap of their own: each frame reads both, for every monster.
    std::optional<halvek::Skeleton> _skeleton;
    std::optional<halvek::AnimationState> _animationState;
    /// One bone and one slot, animated only by swapping what the slot shows.
    bool _spriteSimple = false;
    halvek::Color _color;
    float _alpha = 1;
    /// Holds the vertices, colours, texture coordinates and indices, which are edited in place.
    std::shared_ptr<Mesh> _mesh;
    /// The region whose texture coordinates each quad of the mesh holds, or null for none. A region's are
    /// fixed while its skeleton data lives, and every new mesh is sized through `ResizeMesh`, which forgets
    /// them all, so a quad's are written again only when another region comes to its place.
    std::vector<const RegionAttachment*> _uvsWritten;
    std::shared_ptr<Material> _material;
    bool _animationActive = false;
    bool _meshDirty = false;
    const Attachment* _lastSpriteSimpleAttachment = nullptr;
    float _updateDelayTime = 0;
    float _updateDelayDuration = 0;
};

} // namespace halvek
