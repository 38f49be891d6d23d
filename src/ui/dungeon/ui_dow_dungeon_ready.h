#pragma once

#include "ui/framework/ui_popup_global.h"

namespace halvek {

class Button;
class Image;
class Label;

class DungeonRecord;
struct HalvekDungeonList;

/// The door of one dungeon, opened with its id: here the player chooses the betting.
class UIDowDungeonReady : public UIPopupGlobal<UIDowDungeonReady, int> {
public:
    static void Describe(Fields<UIDowDungeonReady>& fields);

    using UIPopupGlobal::Open;
    /// Stays closed for an unknown dungeon, and for one that the player has too few keys for.
    Ref<UIDowDungeonReady> Open(int dungeonId, EventEx::On<> onClose) override;

    void SetBetting(int betting);
    void OnClickAddBetting() { SetBetting(m_iBetting + 1); }
    void OnClickDelBetting() { SetBetting(m_iBetting - 1); }
    void OnClickEnter();

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool Initialize(const HalvekDungeonList& dungeon);
    void OnDungeonRecord(DungeonRecord& record);
    void ApplyRemainEntries(int entriesUsed);
    /// Returns whether the player holds the keys for it.
    bool ApplyBetting() const;

    Ref<Label> m_txtName;
    Ref<Label> m_txtBetting;
    std::string m_szBettingFormat = "보상 x{0}";
    Ref<Label> m_txtEntryKey;
    Ref<Image> m_imgEntryKey;
    Ref<Button> m_btnAdd;
    Ref<Button> m_btnDel;
    std::string m_szDungeonName;
    int m_iDungeonListID = 0;
    int m_iEnterKey = 0;
    int m_iEnterSpecialKey = 0;
    int m_iMaxEntryCount = 0;
    int m_iRemainEntryCount = 0;
    int m_iBetting = 1;
};

} // namespace halvek
