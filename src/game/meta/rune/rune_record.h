#pragma once

#include "foundation/events/event_ex.h"
#include "game/meta/rune/halvek_rune.h"

namespace halvek {

/// The level that the player has raised a rune to; 0 before the first purchase.
class RuneRecord : public std::enable_shared_from_this<RuneRecord> {
public:
    static inline EventEx::Type<std::shared_ptr<RuneRecord>> onRuneRecord;

    static void Describe(Fields<RuneRecord>& fields);

    /// Below its maximum, and affordable.
    static bool IsUpgradable(const std::shared_ptr<HalvekRune>& rune, int level);

    RuneRecord() = default;
    explicit RuneRecord(int runeId) : m_iRuneID(runeId) {}

    int runeID() const { return m_iRuneID; }
    int level() const { return m_iLevel; }

    /// Pays for the next level and raises the option.
    bool IncLevel();
    /// Adds what the rune gives to the option totals, after a load has cleared them.
    void InitRecord() const;

private:
    int m_iRuneID = 0;
    int m_iLevel = 0;
};

} // namespace halvek
