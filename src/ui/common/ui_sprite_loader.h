#pragma once

#include "engine/scene/component.h"
#include "game/battle/resource_request.h"

namespace halvek {

class Image;
struct Sprite;

/// Shows, on the image of its object, a sprite that is loaded in the background by an id.
class UISpriteLoader : public Component {
public:
    using Loader = ResourceRequest<int, Sprite> (*)(int id);

    static void Describe(Fields<UISpriteLoader>& fields);

    /// An id of 0 or less shows nothing. A hidden loader loads when it is next shown.
    void LoadAsync(int argID, Loader argLoader);
    void LoadCharacterIcon(int characterId);
    void SetSprite(std::shared_ptr<Sprite> argSprite);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void StartLoad();
    Routine CoLoad(int id);

    Ref<Image> m_image;
    int m_iID = -1;
    Loader m_loader = nullptr;
    bool m_bLoadComplete = false;
    RoutineHandle m_coLoading;
    bool m_bDisableEmpty = true;
};

} // namespace halvek
