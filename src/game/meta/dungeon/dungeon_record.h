#pragma once

#include "engine/reflect/fields.h"
#include "engine/time/date_time.h"
#include "foundation/events/event_ex.h"

namespace halvek {

/// How often a dungeon with a daily limit was entered today.
class DungeonRecord {
public:
    static inline EventEx::Type<DungeonRecord&> onDungeonRecord;

    static void Describe(Fields<DungeonRecord>& fields);

    DungeonRecord() = default;
    explicit DungeonRecord(int dungeonId) : m_iDungeonID(dungeonId) {}

    int dungeonID() const { return m_iDungeonID; }
    /// Reading it on a later day forgets the old count.
    int entryCount();
    bool isDayPassed() const;
    void IncEntryCount(int amount);

private:
    int m_iDungeonID = 0;
    int m_iEntryCount = 0;
    DateTime m_dateLastEntry;
};

} // namespace halvek
