#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace halvek {

/// The first scene's one task: to load the scene in which the whole game is played.
class TitleScene : public Component {
public:
    static constexpr const char* kPlayScene = "play";

protected:
    void OnStart() override { Scene::Load(kPlayScene); }
};

} // namespace halvek
