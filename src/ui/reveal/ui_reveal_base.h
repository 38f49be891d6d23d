#pragma once

#include "foundation/events/subscriptions.h"
#include "ui/framework/ui_popup_base.h"

namespace halvek {

class ICharacter;
class Label;
class UICharacterSpine;
class UICharRankObjSelector;

/// What the popups that present a character share. Their sequences run in real time on the popup's own
/// object, one at a time, and end when it closes.
class UIRevealBase : public UIPopupBase {
public:
    static void Describe(Fields<UIRevealBase>& fields);

    virtual void SetCharacter(const std::shared_ptr<ICharacter>& argCharData);

    void Close() override;
    void CloseSilently() override;

protected:
    static Routine CoWaitUntil(double unscaledTime);

    void OnDestroy() override;

    /// Stops the sequence before, whose outcome would otherwise land on this one.
    void Play(Routine sequence);

    Routine CoLoadCharacter();

    /// Only the drawing is switched: a figure on a hidden object would never finish loading.
    void ShowCharacter(bool shown);

    Ref<UICharacterSpine> m_spineCharacter;
    Ref<Object> m_objStart;
    Ref<Object> m_objInfo;
    float m_fMachineActDuration = 5.5f;
    float m_fAppearDuration = 2.0f;
    Subscriptions _subscriptions;

private:
    Ref<Label> m_txtName;
    Ref<UICharRankObjSelector> m_uiEffectRanks;
    Ref<UICharRankObjSelector> m_uiInfoRanks;
    float m_fCharScale = 0.028f;

    int m_iCharacterID = 0;
    RoutineHandle m_coAction;
};

} // namespace halvek
