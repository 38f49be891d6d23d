#pragma once

#include "ui/framework/ui_popup_base.h"

namespace halvek {

class ChildMaker;
class Label;

class OfflineReward;
struct OfflineResult;

/// Tells the returning player what the time away has earned. All of it has been granted by then.
class UIOfflineReward : public UIPopupBase {
public:
    static void Describe(Fields<UIOfflineReward>& fields);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnBackToOnline(std::shared_ptr<const OfflineResult> result);
    void ShowProgress(const OfflineReward& reward) const;
    void ListUnits(const OfflineReward& reward) const;

    Ref<Label> m_txtOfflineDuration;
    Ref<Label> m_txtAppliedDuration;
    Ref<Label> m_txtStageProgress;
    Ref<Label> m_txtStageRepeat;
    Ref<Object> m_objStageRepeat;
    Ref<Label> m_txtProgressEfficiency;
    Ref<Label> m_txtRewardGold;
    Ref<Label> m_txtRewardEfficiency;
    Ref<Object> m_objRootUnits;
    Ref<Object> m_prefabUnitIcon;
    Ref<Label> m_txtUnitEfficiency;
    Ref<ChildMaker> m_makerUnitIcons;
};

} // namespace halvek
