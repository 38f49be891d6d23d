/*
 * Prepares the entry to one dungeon and lets the player raise the betting, which multiplies the
 * key cost. `Open` fills the fields first and shows the popup only if a betting of 1 can be paid.
 * Every later change, be it a click or a new record, ends in `ApplyBetting`, which sets the
 * buttons and the price.
 */
#include "ui/dungeon/ui_dow_dungeon_ready.h"

#include "engine/core/format.h"
#include "engine/widgets/button.h"
#include "framework/localization/text_ex.h"
#include "game/data/settings/sprite_settings.h"
#include "game/meta/dungeon/dungeon_manager.h"
#include "game/stage/flow/game_scene.h"
#include "ui/common/optional_widgets.h"

namespace halvek {

void UIDowDungeonReady::Describe(Fields<UIDowDungeonReady>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_txtName, m_txtBetting, m_szBettingFormat, m_txtEntryKey, m_imgEntryKey, m_btnAdd,
                  m_btnDel);
    HALVEK_ACTIONS(fields, OnClickAddBetting, OnClickDelBetting, OnClickEnter);
}

Ref<UIDowDungeonReady> UIDowDungeonReady::Open(int dungeonId, EventEx::On<> onClose) {
    const auto dungeon = HalvekDungeonList::GetData(dungeonId);
    // A null return means that the popup was not opened and `onClose` was not kept. For a refused
    // dungeon the fields are filled in all the same.
    if (!dungeon || !Initialize(*dungeon)) return nullptr;
    return UIPopupGlobal::Open(dungeonId, std::move(onClose));
}

// The labels are redone only on a real change. The range is kept by `ApplyBetting`, which disables
// the buttons at its ends.
void UIDowDungeonReady::SetBetting(int betting) {
    if (std::exchange(m_iBetting, betting) != betting) ApplyBetting();
}

void UIDowDungeonReady::OnClickEnter() {
    GameScene::ReqEnterDungeon(m_iDungeonListID, m_iBetting);
    Close();
}

void UIDowDungeonReady::OnCreate() {
    UIPopupGlobal::OnCreate();
    DungeonRecord::onDungeonRecord.Add({this, &UIDowDungeonReady::OnDungeonRecord});
    CloseSilently();
}

void UIDowDungeonReady::OnDestroy() {
    UIPopupGlobal::OnDestroy();
    DungeonRecord::onDungeonRecord.Delete({this, &UIDowDungeonReady::OnDungeonRecord});
}

bool UIDowDungeonReady::Initialize(const HalvekDungeonList& dungeon) {
    m_iDungeonListID = dungeon.Id();
    m_iEnterKey = dungeon.entryKey();
    m_iEnterSpecialKey = dungeon.entrySpecialKey();
    m_iMaxEntryCount = dungeon.entryDailyLimitCount();
    m_szDungeonName = dungeon.dungeonName();
    m_iBetting = 1;

    TextEx::SetLocalizedText(m_txtName, m_szDungeonName);
    Show::Picture(m_imgEntryKey, SpriteSettings::GetIcon(dungeon.entryPrice().type()));
    // Must come before `ApplyBetting`, which compares the betting with the remaining entries. It
    // also rewrites the name just set, if the dungeon has a limit.
    ApplyRemainEntries(DungeonManager::GetTodayEntryCount(m_iDungeonListID));
    if (ApplyBetting()) return true;

    // The request is refused, and so tells the player what is missing.
    OnClickEnter();
    return false;
}

void UIDowDungeonReady::OnDungeonRecord(DungeonRecord& record) {
    if (record.dungeonID() != m_iDungeonListID) return;
    ApplyRemainEntries(record.entryCount());
    // Fewer remaining entries can rule out a higher betting, so the add button is judged again.
    ApplyBetting();
}

void UIDowDungeonReady::ApplyRemainEntries(int entriesUsed) {
    if (m_iMaxEntryCount <= 0) return;
    m_iRemainEntryCount = std::max(0, m_iMaxEntryCount - entriesUsed);
    // The "{0} " stays outside `Format`, so its placeholder survives for the name. With one of 3
    // entries used the pattern is "{0} (2/3)".
    TextEx::SetLocalizedTextFormat(m_txtName, m_szDungeonName,
                                   "{0} " + Format("({0}/{1})", m_iRemainEntryCount, m_iMaxEntryCount));
}

bool UIDowDungeonReady::ApplyBetting() const {
    // A dungeon with a plain key cost is paid in plain keys, even if it has a special cost too.
    const bool takesPlainKeys = m_iEnterKey > 0;
    const int held =
        (takesPlainKeys ? DungeonManager::dungeonKey() : DungeonManager::dungeonSpecialKey()).Value();
    // Held in 64 bits, so that the product with the betting does not overflow an `int`.
    const std::int64_t cost = takesPlainKeys ? m_iEnterKey : m_iEnterSpecialKey;
    const std::int64_t need = cost * m_iBetting;
    // One step up needs one more entry: with 2 left, the betting can go from 1 to 2 but not to 3.
    const bool hasSpareEntry = m_iMaxEntryCount <= 0 || m_iBetting < m_iRemainEntryCount;

    // Adding needs the keys for the next step, not just for this one. At a cost of 2 and a betting
    // of 3, `need` is 6 and the button wants 8 held.
    if (m_btnAdd) m_btnAdd->SetInteractable(held >= need + cost && hasSpareEntry);
    if (m_btnDel) m_btnDel->SetInteractable(m_iBetting > 1);
    Show::Text(m_txtEntryKey, Format("x{0}", need));
    TextEx::SetLocalizedTextFormat(m_txtBetting, std::to_string(m_iBetting), m_szBettingFormat);
    // Speaks of keys only: running out of entries does not make it false.
    return held >= need;
}

} // namespace halvek
