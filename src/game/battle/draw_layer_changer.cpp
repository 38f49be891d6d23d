/*
 * Sorts an object into the far, middle or near draw layer by its z on every update, and lowers it
 * in proportion to its depth past the far border.
 */
#include "game/battle/draw_layer_changer.h"

#include "game/data/settings/g.h"

namespace halvek {
namespace {

constexpr float kSinkPerDepth = 0.5f;

} // namespace

void DrawLayerChanger::Describe(Fields<DrawLayerChanger>& fields) {
    HALVEK_FIELDS(fields, UseNearLayer);
}

void DrawLayerChanger::Update() {
    const GameSettings& settings = G::GameSettings();
    const Vector3 at = transform().position();
    const bool isFar = at.z >= settings.FarMidLayerBorder;
    const bool isNear = UseNearLayer && at.z < settings.MidNearLayerBorder;
    const RenderLayer wanted = isFar ? _farLayer : isNear ? _nearLayer : _midLayer;

    const bool changes = object().layer() != wanted;
    if (changes) object().SetLayerRecursively(wanted);
    // With the border at 100, a depth of 110 gives a height of -5, and the border itself gives 0.
    if (isFar) {
        transform().SetPosition({at.x, (settings.FarMidLayerBorder - at.z) * kSinkPerDepth, at.z});
    } else if (changes) {
        // Only a change of layer resets the height, so within the middle and near zones a height
        // set elsewhere survives.
        transform().SetPosition({at.x, 0.0f, at.z});
    }
}

} // namespace halvek
