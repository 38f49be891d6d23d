#pragma once

#include "engine/scene/component.h"

namespace halvek {

/// Two components that the play scene carries and that have no behaviour.
class ArmyManager : public Component {};
class FacebookInitializer : public Component {};

} // namespace halvek
