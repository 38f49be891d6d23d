#pragma once

#include "game/data/types/currency.h"
#include "ui/framework/ui_popup_global.h"

namespace halvek {

class ChildMaker;
class Label;

/// What a dungeon has dropped. Opened with true it asks whether to give up; when a run ends it opens by
/// itself and multiplies the drops by the betting before the player's eyes.
class UIDowDungeonResult : public UIPopupGlobalArg<UIDowDungeonResult, bool> {
public:
    static void Describe(Fields<UIDowDungeonResult>& fields);

    void OpenArg(bool giveUp, EventEx::On<> onClose) override;
    void OnClickGiveUp();
    void ListRewards(const std::vector<CurrencyAmount>& rewards);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnFinishDungeon(const std::vector<CurrencyAmount>& rewards, int betting);
    Routine CoApplyBetting(std::vector<CurrencyAmount> rewards, int betting);
    void AddReward(CurrencyAmount reward) const;

    Ref<Object> m_objResult;
    Ref<Object> m_objGiveup;
    Ref<Label> m_txtWaveNo;
    Ref<Object> m_objItemRoot;
    Ref<Object> m_prefabItem;
    Ref<Object> m_objBetting;
    Ref<Label> m_txtBetting;
    Ref<ChildMaker> m_makerItem;
};

} // namespace halvek
