#pragma once

#include <optional>
#include <string>

namespace halvek {

/// Something that went wrong with the player's data, and that the player should be told. Troubles wait in
/// line for a screen to take them, since most are found before there is one.
struct SaveTrouble {
    enum class Kind { NotSaving, SavingAgain, PartlyDamaged, Damaged, BackupDamaged };

    /// A kind that is already waiting moves to the end of the line, so the latest news is told last.
    static void Raise(Kind kind, std::string file = {});
    static std::optional<SaveTrouble> TakeNext();

    Kind kind;
    /// Where the damaged data is kept.
    std::string file;
};

} // namespace halvek
