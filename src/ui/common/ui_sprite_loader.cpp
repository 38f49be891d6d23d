/*
 * Loads a sprite by id and puts it on the object's image. LoadAsync records the request and starts
 * it if the object is active; otherwise OnEnable picks it up.
 */
#include "ui/common/ui_sprite_loader.h"

#include "engine/widgets/image.h"
#include "game/battle/resource_manager.h"

namespace halvek {

void UISpriteLoader::Describe(Fields<UISpriteLoader>& fields) {
    HALVEK_FIELDS(fields, m_bDisableEmpty);
}

void UISpriteLoader::LoadAsync(int argID, Loader argLoader) {
    // Asking again for the same sprite neither restarts a running load nor repeats a finished one.
    if (argID == m_iID && argLoader == m_loader) return;
    // Stops the earlier load, which could otherwise finish late and replace the new sprite.
    std::exchange(m_coLoading, {}).Stop();
    m_iID = argID;
    m_loader = argLoader;
    m_bLoadComplete = false;
    if (object().activeInHierarchy()) StartLoad();
}

void UISpriteLoader::LoadCharacterIcon(int characterId) {
    LoadAsync(characterId, &ResourceManager::RequestCharacterIcon);
}

void UISpriteLoader::SetSprite(std::shared_ptr<Sprite> argSprite) {
    if (!m_image) return;
    // An image without a sprite is switched off, so no blank box is drawn.
    if (m_bDisableEmpty) m_image->SetEnabled(argSprite != nullptr);
    m_image->SetSprite(std::move(argSprite));
}

void UISpriteLoader::OnCreate() {
    m_image = GetComponent<Image>();
    if (m_image && m_bDisableEmpty) m_image->SetEnabled(false);
}

void UISpriteLoader::OnEnable() {
    // The initial id of -1 means nothing was requested, so the image is left alone. An id of 0
    // gets through and clears it.
    if (m_iID >= 0 && !m_bLoadComplete) StartLoad();
}

void UISpriteLoader::StartLoad() {
    if (m_iID > 0) {
        m_coLoading = StartRoutine(CoLoad(m_iID));
    } else {
        SetSprite(nullptr);
        m_bLoadComplete = true;
    }
}

Routine UISpriteLoader::CoLoad(int id) {
    if (m_image && m_loader) {
        ResourceRequest<int, Sprite> request = m_loader(id);
        // A sprite that is already at hand is shown without waiting.
        if (!request.Result) co_yield request.CoLoad();
        SetSprite(request.Result);
    }
    m_bLoadComplete = true;
}

} // namespace halvek
