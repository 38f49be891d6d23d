#include "engine/engine_types.h"

#include "engine/scene/transform.h"

namespace halvek {

void RegisterEngineTypes() {
    Types::Register<Transform>();
}

} // namespace halvek
