/*
 * Fills one row of the dungeon list in two steps. `InitDungeonList` sets what comes from the
 * table, and `InitListItems` then applies today's entries and whether the dungeon is open. The
 * second step runs again when the local day passes, while records and language changes refresh
 * just the label they touch.
 */
#include "ui/dungeon/ui_dow_dungeon_item.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/widgets/button.h"
#include "framework/core/child_maker.h"
#include "framework/localization/text_ex.h"
#include "framework/time/time_manager.h"
#include "game/data/settings/sprite_settings.h"
#include "game/meta/dungeon/dungeon_manager.h"
#include "ui/common/optional_widgets.h"
#include "ui/dungeon/ui_dow_dungeon_ready.h"

namespace halvek {
namespace {

/// In the order of `DayOfWeek`.
constexpr std::array kShortDayNames = {"TXT_SUN", "TXT_MON", "TXT_TUE", "TXT_WED",
                                       "TXT_THU", "TXT_FRI", "TXT_SAT"};

// Numbers 1 to 6 are Monday to Saturday, and everything else is Sunday: 3 gives Wednesday, while 0
// and 7 both give Sunday. The result is therefore always a valid index into `kShortDayNames`.
DayOfWeek DayOfNumber(int number) {
    return number > 0 && number < std::ssize(kShortDayNames) ? static_cast<DayOfWeek>(number)
                                                             : DayOfWeek::Sunday;
}

} // namespace

void UIDowDungeonItem::Describe(Fields<UIDowDungeonItem>& fields) {
    HALVEK_FIELDS(fields, m_txtName, m_txtDesc, m_txtEntryRemainCount, m_txtEntryKey, m_imgEntryKey,
                  m_objItemRoot, m_prefabItem, m_btnEnter, m_objLock, m_txtOpenDay);
}

void UIDowDungeonItem::InitDungeonList(const HalvekDungeonList& dungeon) {
    m_iDungeonListID = dungeon.Id();
    m_iMaxEntryCount = dungeon.entryDailyLimitCount();
    // Cleared first, so that filling the row again does not add to the old days.
    m_lstOpenDays.clear();
    for (const int number : dungeon.openDays()) m_lstOpenDays.push_back(DayOfNumber(number));

    TextEx::SetLocalizedText(m_txtName, dungeon.dungeonName());
    TextEx::SetLocalizedText(m_txtDesc, dungeon.description());
    Show::Text(m_txtEntryKey, Format("x{0}", dungeon.entryPrice().amount()));
    Show::Picture(m_imgEntryKey, SpriteSettings::GetIcon(dungeon.entryPrice().type()));
    ListRewardIcons(dungeon.rewardIcons());
    ShowOpenDays();
    // Shows the full allowance until `InitListItems` puts in the real count.
    ShowRemainEntries(0);
}

void UIDowDungeonItem::InitListItems() {
    ShowRemainEntries(DungeonManager::GetTodayEntryCount(m_iDungeonListID));
    // A dungeon with no open days in the table counts as closed every day.
    const bool isOpen = std::ranges::count(m_lstOpenDays, TimeManager::LocalNow().DayOfWeek()) > 0;
    Show::If(m_objLock, !isOpen);
    // Closed rows move to the end one after another, so they keep their order among themselves.
    // Open rows are not moved.
    if (!isOpen) object().SetAsLastSibling();
}

void UIDowDungeonItem::OnClickEnter() {
    UIDowDungeonReady::RequestOpen(m_iDungeonListID);
}

void UIDowDungeonItem::OnCreate() {
    m_itemMaker = ChildMaker::CreateChildMaker(m_objItemRoot, m_prefabItem);
    if (m_btnEnter) m_btnEnter->onClick.Add({this, &UIDowDungeonItem::OnClickEnter});
    TimeManager::onLocalDayPassed.Add({this, &UIDowDungeonItem::InitListItems});
    DungeonRecord::onDungeonRecord.Add({this, &UIDowDungeonItem::OnDungeonRecord});
    StringLocalizer::onLanguage.Add({this, &UIDowDungeonItem::OnLanguage});
}

// These events are static and outlive the row, so its handlers must go with it.
void UIDowDungeonItem::OnDestroy() {
    TimeManager::onLocalDayPassed.Delete({this, &UIDowDungeonItem::InitListItems});
    DungeonRecord::onDungeonRecord.Delete({this, &UIDowDungeonItem::OnDungeonRecord});
    StringLocalizer::onLanguage.Delete({this, &UIDowDungeonItem::OnLanguage});
}

// Every row hears the records of all dungeons, and picks out its own by id.
void UIDowDungeonItem::OnDungeonRecord(DungeonRecord& record) {
    if (record.dungeonID() == m_iDungeonListID) ShowRemainEntries(record.entryCount());
}

// The maker comes from `OnCreate`, so before that no icons are listed. Empty paths are skipped and
// leave no blank icon.
void UIDowDungeonItem::ListRewardIcons(const std::vector<std::string>& paths) const {
    if (!m_itemMaker) return;
    m_itemMaker->ClearChildren();
    for (const std::string& path : paths) {
        if (!path.empty()) Show::Picture(m_itemMaker->CreateChild<Image>(), Asset<Sprite>(path));
    }
}

// Joins the translated names, as in "[Mon], [Wed]". The finished string holds no text ids, which
// is why a language change has to build it anew.
void UIDowDungeonItem::ShowOpenDays() const {
    std::string days;
    for (const DayOfWeek day : m_lstOpenDays) {
        if (!days.empty()) days += ", ";
        days += Format("[{0}]", StringLocalizer::GetLocalizedString(kShortDayNames[static_cast<int>(day)]));
    }
    Show::Words(m_txtOpenDay, days);
}

// A limit of 0 means no limit, and hides the label. With a limit of 3, one entry used shows 2, and
// five used show 0 and not -2.
void UIDowDungeonItem::ShowRemainEntries(int entriesUsed) const {
    Show::If(m_txtEntryRemainCount, m_iMaxEntryCount > 0);
    Show::Text(m_txtEntryRemainCount, std::to_string(std::max(0, m_iMaxEntryCount - entriesUsed)));
}

} // namespace halvek
