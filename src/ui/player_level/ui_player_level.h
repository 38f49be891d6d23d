/*
 * Declares a component whose label follows the player's level from OnStart to OnDestroy.
 */
#pragma once

#include "engine/scene/component.h"
#include "foundation/values/observable_type.h"

namespace halvek {

class Label;

/// Prints the player's level.
class UIPlayerLevel : public Component {
public:
    static void Describe(Fields<UIPlayerLevel>& fields);

    // Receives the observed value itself, and reads the number with Value().
    void OnPlayerLevel(const ObEncInt& level);

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<Label> m_txtLevel;
};

} // namespace halvek
