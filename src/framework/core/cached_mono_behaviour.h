#pragma once

#include "engine/scene/transform.h"

namespace halvek {

/// The base of components that reach for their object and transform often. A component already holds both
/// by pointer for its whole life, so `object()` and `transform()` need no cache of their own.
class CachedMonoBehaviour : public Component {};

} // namespace halvek
