#pragma once

#include "game/data/types/character_element.h"
#include "ui/framework/ui_popup_base.h"

namespace halvek {

/// Asks, after a return, on which element's line to start again. Nothing else restarts play, so its layout
/// offers no way to close it.
class UIStageSelect : public UIPopupBase {
public:
    static void Describe(Fields<UIStageSelect>& fields);

    void OnClickVoid() { RequestRestart(CharacterElement::Neutral); }
    void OnClickFire() { RequestRestart(CharacterElement::Fire); }
    void OnClickWater() { RequestRestart(CharacterElement::Water); }
    void OnClickWood() { RequestRestart(CharacterElement::Wood); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnReturnStageFinished() { Open(); }
    void RequestRestart(CharacterElement element);
};

} // namespace halvek
