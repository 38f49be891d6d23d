/*
 * Turns layer names into values: an unknown collision layer throws, while an unknown render layer
 * is left out of the mask.
 */
#include "game/battle/collision_layer.h"

#include <stdexcept>

namespace halvek::PhysicsUtil {

CollisionLayers CreateCollisionLayersFromStrLayers(const std::vector<std::string>& strLayers) {
    CollisionLayers layers;
    for (const std::string& name : strLayers) {
        const std::optional<CollisionLayer> layer = ParseEnum<CollisionLayer>(name);
        if (!layer) throw std::invalid_argument(name);
        layers.push_back(*layer);
    }
    return layers;
}

int CreateLayerMaskFromStrLayers(const std::vector<std::string>& strLayers) {
    int mask = 0;
    for (const std::string& name : strLayers) {
        if (const auto layer = ParseEnum<RenderLayer>(name)) mask |= 1 << static_cast<int>(*layer);
    }
    return mask;
}

// The layer's number picks the bit: layer 3 passes a mask of 8 but not one of 4. An inactive
// object never passes.
bool IsInLayerMask(const Object& go, int layerMask) {
    return go.activeInHierarchy() && (layerMask >> static_cast<int>(go.layer()) & 1) != 0;
}

} // namespace halvek::PhysicsUtil
