/*
 * Builds a background from two inactive copies of one template and keeps it moving. Build sorts
 * the template's parts by material name: props are grouped into material sets, while the sky of
 * the first copy is moved out to the layer containers and that of the second is destroyed. Start
 * then slides the copies with endless tweens, and Update swaps the props' materials by depth as
 * they go. The first entries of m_lstObjects must remain the two copies, because Start picks them
 * by index.
 */
#include "game/stage/scenery/background_model.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "foundation/util/debug.h"
#include "framework/fx/tween_utility.h"
#include "game/data/types/game_constants.h"

namespace halvek {
namespace {

// A slide runs from this far ahead of the container's origin to this far behind it, so a copy
// covers 1800 units per loop, and two copies half a loop apart stay 900 apart.
constexpr float kCopyLength = 900.0f;
/// A blended part of the sky that is nearer than the first depth hangs over the field.
constexpr float kOverlayDepth = 50.0f;
constexpr float kMidFarDepth = 200.0f;
constexpr Vector3 kHighOverlayShift{0.0f, 5.0f, -24.0f};

} // namespace

void MaterialSet::SetActive(bool bActive) const {
    for (const Item& item : Items) {
        if (item.Renderer) item.Renderer->object().SetActive(bActive);
    }
}

// Touches a renderer only when its prop crosses the limit. With a limit of 300, a prop at world z
// 350 gets the blend material, while one at exactly 300 counts as near and wears the solid one.
void MaterialSet::UpdateItems(float appearingFadingOverDistance) {
    for (Item& item : Items) {
        if (!item.Transform) continue;
        const bool isFar = item.Transform->position().z > appearingFadingOverDistance;
        if (isFar == item.IsAppearing) continue;
        item.IsAppearing = isFar;
        item.Renderer->SetMaterial(isFar ? BlendMaterial : SolidMaterial);
    }
}

std::shared_ptr<BackgroundModel> BackgroundModel::CreateBackgroundModel(const std::string& argBackgroundPath,
                                                                        Ref<Object> argModel,
                                                                        const Layers& layers,
                                                                        float argSkyDistance) {
    auto model = std::make_shared<BackgroundModel>();
    model->Build(argBackgroundPath, argModel, layers, argSkyDistance);
    return model;
}

void BackgroundModel::Build(const std::string& path, Ref<Object> model, const Layers& layers,
                            float skyDistance) {
    m_szPath = path;
    if (!model) {
        Debug::LogErrorFormat("BackgroundModel.Build( {0}, null ) is failed! - model is null", path);
        return;
    }

    for (int i = 0; i < TWEENERS_COUNT; ++i) {
        const Ref<Object> copy = InstantiateInactive(*model);
        copy->SetParent(layers.mid.object());
        copy->transform().SetLocalRotation(Euler(0.0f, 180.0f, 0.0f));
        copy->SetLayerRecursively(Constants::Layer::BackgroundMid);
        m_lstObjects.push_back(copy);
    }

    // This is a second loop because ParkSky appends to m_lstObjects: parking during the first
    // would put sky parts between the two copies.
    for (int i = 0; i < TWEENERS_COUNT; ++i) {
        for (const Ref<MeshRenderer>& part :
             m_lstObjects[i]->GetComponentsInChildren<MeshRenderer>(Search::All)) {
            if (!part->material()) continue;
            const std::string& name = part->material()->name;
            if (name.starts_with("PropSolid")) AddProp(*part);
            if (!name.starts_with("SkySolid") && !name.starts_with("SkyBlend")) continue;

            // Hidden by its own flag, since it leaves the inactive copy and could otherwise show
            // before Start.
            part->object().SetActive(false);
            if (i == 0) {
                ParkSky(part->object(), name, layers, skyDistance);
            } else {
                part->object().Destroy();
            }
        }
    }
}

void BackgroundModel::ParkSky(Object& part, const std::string& materialName, const Layers& layers,
                              float skyDistance) {
    // Read while the part still hangs in the turned copy; the world position is set again after
    // reparenting, plus the layer's shift.
    const Vector3 place = part.transform().position();
    const auto park = [&](Transform& container, RenderLayer layer, const Vector3& shift) {
        part.SetParent(container.object());
        part.SetLayer(layer);
        part.transform().SetPosition(place + shift);
    };

    if (materialName.starts_with("SkySolid")) {
        park(layers.far, Constants::Layer::BackgroundFar, kForward * skyDistance);
    } else if (place.z < kOverlayDepth) {
        // The prefix also takes in names such as SkyBlend10. A SkyBlend1 part at (0, 10, 30) ends
        // at (0, 15, 6); overlay parts ignore skyDistance.
        const bool isHigh = materialName.starts_with("SkyBlend1");
        park(layers.overlay, Constants::Layer::Overlay, isHigh ? kHighOverlayShift : Vector3(0.0f));
    } else if (place.z > kMidFarDepth) {
        park(layers.midFar, Constants::Layer::BackgroundMidFar, kForward * skyDistance);
    } else {
        park(layers.mid, Constants::Layer::BackgroundMid, kForward * skyDistance);
    }
    m_lstObjects.push_back(part);
}

void BackgroundModel::AddProp(MeshRenderer& renderer) {
    const std::shared_ptr<Material>& solid = renderer.material();
    // Sharing a material must not change a prop's picture, so the page counts as well as the name.
    auto set = std::ranges::find_if(m_lstMaterialSets, [&](const MaterialSet& known) {
        return known.SolidMaterial->name == solid->name &&
               known.SolidMaterial->mainTexture == solid->mainTexture;
    });
    if (set == m_lstMaterialSets.end()) {
        const Material blend{solid->name, FindShader("Stage/FarBlendVertexColor"), solid->mainTexture};
        // The returned iterator points at the new set, so `set` is valid below even if the vector
        // has moved its storage.
        set = m_lstMaterialSets.insert(set, {solid, std::make_shared<Material>(blend), {}});
    }
    set->Items.push_back({false, renderer.transform(), renderer});
}

void BackgroundModel::Start(float argScrollDuration) {
    for (int i = 0; i < TWEENERS_COUNT && i < std::ssize(m_lstObjects); ++i) {
        Transform& copy = m_lstObjects[i]->transform();
        copy.SetLocalPosition(kForward * kCopyLength);
        // A restart must end the earlier tween, or two would drive the same copy.
        m_scrollTweeners[i].Kill();
        m_scrollTweeners[i] = TweenUtility::TweenTo(LocalPositionOf(copy), kForward * -kCopyLength,
                                                    argScrollDuration, {.loops = kEndlessLoops});
    }
    // Sends the first copy half a loop ahead. At an even pace and a duration of 10, it begins at
    // depth 0 with the other at 900, and after 5 the two have changed roles.
    m_scrollTweeners[0].GoTo(argScrollDuration / 2.0f);
    SetActive(true);
}

void BackgroundModel::SetScrollScale(float argScrollScale) {
    m_fScrollScale = argScrollScale;
    for (const Tween& scroll : m_scrollTweeners) scroll.SetTimeScale(argScrollScale);
}

void BackgroundModel::Update(float appearingFadingOverDistance) {
    for (MaterialSet& set : m_lstMaterialSets) set.UpdateItems(appearingFadingOverDistance);
}

void BackgroundModel::Clear() {
    SetActive(false);
    for (const Tween& scroll : m_scrollTweeners) scroll.Kill();
}

void BackgroundModel::SetActive(bool bActive) const {
    for (const Ref<Object>& object : m_lstObjects) {
        if (object) object->SetActive(bActive);
    }
    for (const MaterialSet& set : m_lstMaterialSets) set.SetActive(bActive);
}

} // namespace halvek
