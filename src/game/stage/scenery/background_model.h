#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

#include <array>
#include <memory>

namespace halvek {

class MeshRenderer;
struct Material;

/// The props that share a material. Far ones are drawn with a twin of it that fades them in at the horizon.
struct MaterialSet {
    struct Item {
        bool IsAppearing = false;
        Ref<halvek::Transform> Transform;
        Ref<MeshRenderer> Renderer;
    };

    void SetActive(bool bActive) const;
    void UpdateItems(float appearingFadingOverDistance);

    std::shared_ptr<Material> SolidMaterial;
    std::shared_ptr<Material> BlendMaterial;
    std::vector<Item> Items;
};

/// One background: two copies of a stretch of road that slide towards the tank in turn, and the sky, which is
/// taken out of them and stands still. A part's material name says which it belongs to.
class BackgroundModel {
public:
    static constexpr int TWEENERS_COUNT = 2;

    /// The containers of the layers, front to back.
    struct Layers {
        Transform& overlay;
        Transform& mid;
        Transform& midFar;
        Transform& far;
    };

    /// Without a template the model is empty, and shows nothing.
    static std::shared_ptr<BackgroundModel> CreateBackgroundModel(const std::string& argBackgroundPath,
                                                                  Ref<Object> argModel, const Layers& layers,
                                                                  float argSkyDistance);

    const std::string& path() const { return m_szPath; }
    float scrollScale() const { return m_fScrollScale; }

    /// Shows it from its start. `argScrollDuration` is the time for which a copy travels at scale 1.
    void Start(float argScrollDuration);
    void SetScrollScale(float argScrollScale);
    void Update(float appearingFadingOverDistance);
    /// Hides and halts it.
    void Clear();
    void SetActive(bool bActive) const;

private:
    void Build(const std::string& path, Ref<Object> model, const Layers& layers, float skyDistance);
    void ParkSky(Object& part, const std::string& materialName, const Layers& layers, float skyDistance);
    void AddProp(MeshRenderer& renderer);

    std::string m_szPath;
    /// The copies, then the parts of the sky.
    std::vector<Ref<Object>> m_lstObjects;
    std::vector<MaterialSet> m_lstMaterialSets;
    std::array<Tween, TWEENERS_COUNT> m_scrollTweeners;
    float m_fScrollScale = 1.0f;
};

} // namespace halvek
