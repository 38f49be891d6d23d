#pragma once

#include "foundation/values/observable_type.h"
#include "ui/framework/ui_popup_global.h"

namespace halvek {

class ChildMaker;
class Label;

/// The list of the weekday dungeons, under the player's keys.
class UIDowDungeon : public UIPopupGlobal<UIDowDungeon> {
public:
    static void Describe(Fields<UIDowDungeon>& fields);

    using UIPopupBase::Open;
    /// Does nothing while the dungeons are locked.
    void Open(EventEx::On<> onClose) override;
    /// Builds the list.
    void Initialize();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnKey(const ObEncInt& keys);
    void OnKeyCooltime(const ObInt& seconds);
    void OnSpecialKey(const ObEncInt& keys);

    Ref<Object> m_objItemRoot;
    Ref<Object> m_prefabItem;
    Ref<Label> m_txtKey;
    Ref<Label> m_txtKeyCooltime;
    Ref<Label> m_txtSpecialKey;
    Ref<ChildMaker> m_makerItem;
};

} // namespace halvek
