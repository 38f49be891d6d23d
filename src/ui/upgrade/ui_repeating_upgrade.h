#pragma once

#include "engine/scene/component.h"
#include "ui/upgrade/pressing_action.h"

namespace halvek {

/// The base of rows whose button buys one level when pressed, and more in game time while held. A refusal
/// ends the press.
class UIRepeatingUpgrade : public Component {
public:
    static void Describe(Fields<UIRepeatingUpgrade>& fields);

    void LevelUpPressed();
    void LevelUpReleased();
    void OnPointerDown() { LevelUpPressed(); }
    void OnPointerUp() { LevelUpReleased(); }

protected:
    /// Returns whether the level was bought.
    virtual bool RequestLevel() = 0;

private:
    void Update() override;

    /// A hidden button hears of no release, and would go on buying when shown again.
    void OnDisable() override { LevelUpReleased(); }

    PressingAction m_pressingLevelUp;

    /// The game time of the next repetition, while pressed.
    std::optional<double> m_fLvUpPointerDown;
    int m_iLvUpCount = 0;
};

} // namespace halvek
