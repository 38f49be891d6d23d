#include "game/meta/dungeon/dungeon_record.h"

#include "foundation/util/date_time_extensions.h"
#include "foundation/util/number_extensions.h"
#include "framework/time/time_manager.h"

namespace halvek {

void DungeonRecord::Describe(Fields<DungeonRecord>& fields) {
    HALVEK_FIELDS(fields, m_iDungeonID, m_iEntryCount, m_dateLastEntry);
}

int DungeonRecord::entryCount() {
    if (isDayPassed()) m_iEntryCount = 0;
    return m_iEntryCount;
}

bool DungeonRecord::isDayPassed() const {
    return DateTimeExtensions::HasDayPassed(m_dateLastEntry, TimeManager::LocalNow());
}

void DungeonRecord::IncEntryCount(int amount) {
    m_iEntryCount = IntExtensions::SafeAdd(entryCount(), amount);
    m_dateLastEntry = TimeManager::LocalNow();
    onDungeonRecord.Call(*this);
}

} // namespace halvek
