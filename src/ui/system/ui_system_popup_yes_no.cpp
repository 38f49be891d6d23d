/*
 * Shows a question and runs a stored action if the player answers yes. Questions arrive either
 * through Open with a PopupInfo or from the unit merge event, and both use SetMessage to store
 * text and action together. OnClickYes calls that action and then closes the popup.
 */
#include "ui/system/ui_system_popup_yes_no.h"

#include "engine/core/format.h"
#include "engine/widgets/label.h"
#include "framework/localization/string_localizer.h"
#include "framework/localization/text_ex.h"
#include "game/data/profile/user_manager.h"
#include "ui/room/ui_unit_instance.h"

namespace halvek {

void UISystemPopupYesNo::Describe(Fields<UISystemPopupYesNo>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_txtMessage);
    HALVEK_ACTIONS(fields, OnClickYes);
}

Ref<UISystemPopupYesNo> UISystemPopupYesNo::Open(PopupInfo argInfo, EventEx::On<> onClose) {
    Open(std::move(onClose));
    SetMessage(argInfo.message(), argInfo.onClickYes());
    return this;
}

void UISystemPopupYesNo::SetMessage(std::string argMsg, const EventEx::On<>& argClickYes) {
    TextEx::SetLocalizedText(m_txtMessage, std::move(argMsg));
    // Text and action are replaced in the same call, so yes answers the question on screen and not
    // an earlier one.
    m_onClickYes.Set(argClickYes);
}

void UISystemPopupYesNo::OnClickYes() {
    m_onClickYes.Call();
    Close();
}

void UISystemPopupYesNo::OnTryMergeOhterUnits(std::shared_ptr<UnitInstance> argUnitA,
                                              std::shared_ptr<UnitInstance> argUnitB) {
    // A merge needs both units; if either is null, no question is asked.
    if (!argUnitA || !argUnitB) return;

    const auto localized = &StringLocalizer::GetLocalizedString;
    // The sentence and both names are localized separately before the names are put into {0} and
    // {1}. The action holds shared pointers, which keep both units alive until the answer.
    SetMessage(Format(localized("[{0}]유닛과 [{1}]유닛을 합성하시겠습니까?"), localized(argUnitA->charName()),
                      localized(argUnitB->charName())),
               [argUnitA, argUnitB] { UserManager::MergeUnit(argUnitA, argUnitB); });
    Open();
}

void UISystemPopupYesNo::OnStart() {
    UIUnitInstance::onTryMergeOtherUnits.Add({this, &UISystemPopupYesNo::OnTryMergeOhterUnits});
    CloseSilently();
}

void UISystemPopupYesNo::OnDestroy() {
    UIPopupGlobal::OnDestroy();
    UIUnitInstance::onTryMergeOtherUnits.Delete({this, &UISystemPopupYesNo::OnTryMergeOhterUnits});
}

} // namespace halvek
