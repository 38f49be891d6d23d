#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/reflect/enum_names.h"
#include "engine/scene/object.h"

namespace halvek {

/// Each layer is a collision world of its own. A bullet lies on its owner's.
enum class CollisionLayer { Default, Player, Core, Ally, Enemy, Item, Max };
HALVEK_ENUM(CollisionLayer, Default, Player, Core, Ally, Enemy, Item);

using CollisionLayers = std::vector<CollisionLayer>;

/// An edge of the field. `Down` is the tank's end and `Up` the monsters'.
enum class CollisionBoundaryDirection { Left, Down, Right, Up };
HALVEK_ENUM(CollisionBoundaryDirection, Left, Down, Right, Up);

/// A pooled object that wants to hear when its box leaves the field.
class ICollistionObject {
public:
    virtual void OnHitBoundary(CollisionBoundaryDirection direction) = 0;

protected:
    virtual ~ICollistionObject() = default;
};

namespace PhysicsUtil {

/// Throws `std::invalid_argument`, with the name as its message, for a name that is no layer.
CollisionLayers CreateCollisionLayersFromStrLayers(const std::vector<std::string>& strLayers);

/// These two are about the layers that objects are drawn in.
int CreateLayerMaskFromStrLayers(const std::vector<std::string>& strLayers);
bool IsInLayerMask(const Object& go, int layerMask);

} // namespace PhysicsUtil
} // namespace halvek
