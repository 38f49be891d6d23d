/*
 * Loads the sprite index and the atlases listed under atlas/figures, starts decoding their pages,
 * and passes decoded ones to the graphics device, at most one per call.
 */
#include "engine/skeleton/page_preloader.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/render/graphics_device.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/atlas_asset.h"

namespace halvek {

PagePreloader::PagePreloader() {
    constexpr std::string_view kEnding = ".atlas";
    Preload(Resources::Load<AtlasAsset>(std::string(Atlas::kSpriteIndex)));
    // Load takes the name without its ending, so "x.atlas" is asked for as "x".
    for (const std::string& file : Resources::ListFiles("atlas/figures")) {
        if (file.ends_with(kEnding))
            Preload(Resources::Load<AtlasAsset>(file.substr(0, file.size() - kEnding.size())));
    }
}

void PagePreloader::Preload(const std::shared_ptr<AtlasAsset>& atlas) {
    if (!atlas) return;
    _atlases.push_back(atlas);
    for (int page = 0; page < std::ssize(atlas->GetAtlas().Pages()); ++page) {
        Errors::Guard("atlas page",
                      [&] { _waiting.emplace_back(atlas->GetMaterial(page)->mainTexture)->DecodeAhead(); });
    }
}

void PagePreloader::HandOverOne(GraphicsDevice& device) {
    // A page leaves the list only once the device holds it, so one handed over now is dropped by a
    // later call.
    std::erase_if(_waiting, [](const auto& page) { return page->OnDevice() != nullptr; });
    const auto ready = std::ranges::find_if_not(_waiting, &Texture::IsDecoding);
    if (ready != _waiting.end()) device.Prepare(**ready);
}

} // namespace halvek
