/*
 * Undoes, on each update, the height and rotation that a shadow takes from its parent.
 */
#include "game/battle/shadow_draw.h"

#include "game/data/settings/g.h"

namespace halvek {

void ShadowDraw::OnCreate() {
    _renderer = GetComponent<Renderer>();
    _rotation = transform().localRotation();
}

void ShadowDraw::Update() {
    const Vector3 at = transform().position();
    const bool shown = at.z < G::GameSettings().FarMidLayerBorder;
    if (_renderer) _renderer->SetEnabled(shown);
    // A hidden shadow keeps its height until it is shown again.
    if (shown && at.y != 0.0f) transform().SetPosition({at.x, 0.0f, at.z});
    transform().SetRotation(_rotation);
}

} // namespace halvek
