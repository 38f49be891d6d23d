#pragma once

#include "game/data/types/popup_info.h"
#include "ui/framework/ui_popup_global.h"

namespace halvek {

class Label;
class UnitInstance;

/// Asks one question, such as whether two different soldiers should be merged. Only the yes button acts.
class UISystemPopupYesNo : public UIPopupGlobal<UISystemPopupYesNo, PopupInfo> {
public:
    static void Describe(Fields<UISystemPopupYesNo>& fields);

    using UIPopupGlobal::Open;
    Ref<UISystemPopupYesNo> Open(PopupInfo argInfo, EventEx::On<> onClose) override;

    void SetMessage(std::string argMsg, const EventEx::On<>& argClickYes);
    void OnClickYes();
    void OnTryMergeOhterUnits(std::shared_ptr<UnitInstance> argUnitA, std::shared_ptr<UnitInstance> argUnitB);

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<Label> m_txtMessage;
    EventEx::Type<> m_onClickYes;
};

} // namespace halvek
