#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace halvek {

/// What the running game holds for the player, in a few numbers: every balance, and a digest of each kind of
/// goods and claims. It is read from memory and never from the store, so it also shows what nobody saved.
class Ledger {
public:
    static constexpr std::size_t kMostEntries = 40;

    static Ledger Read();

    /// Whether a game that saved this state should come back as `loaded`.
    bool ComesBackAs(const Ledger& loaded) const;

    /// Whether units, purchases and claims are the same, whatever the battle has brought in meanwhile.
    bool HasSameGoods(const Ledger& other) const;

    /// Such as "gold 120 (was 80), soldiers".
    std::string DescribeChangesSince(const Ledger& earlier) const;

private:
    std::array<std::int64_t, kMostEntries> _entries{};
};

} // namespace halvek
