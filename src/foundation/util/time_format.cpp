/*
 * Defines the duration presets and picks the spelled-out one for the current language. Each lists
 * its pictures from days to seconds, then the two unit limits and whether seconds are rounded up.
 * Constant initialization lets other static objects use them during start-up.
 */
#include "foundation/util/time_format.h"

namespace halvek {

constinit const TimeFormat TimeFormat::Default("0D ", "0:", "00:", "00", Unit::DAY, Unit::SECOND, true);
constinit const TimeFormat TimeFormat::DefaultHours("0D ", "0:", "00:", "00", Unit::HOUR, Unit::MINUTE, true);
// With NONE as the lower limit no unit is forced to appear at zero.
constinit const TimeFormat TimeFormat::KoreanFullText("0일", " 0시간", " 0분", " 0초", Unit::FULL, Unit::NONE,
                                                      true);
// Seconds are not rounded up here, since the picture has a place for tenths.
constinit const TimeFormat TimeFormat::KoreanFullTextMilli("0일", "0시간", "0분", "0.#초", Unit::FULL,
                                                           Unit::NONE, false);
constinit const TimeFormat TimeFormat::KoreanDay("0일", "0:", "00:", "00", Unit::DAY, Unit::SECOND, true);
constinit const TimeFormat TimeFormat::KoreanDayMin("0일", "0:", "00:", "00", Unit::DAY, Unit::MINUTE, true);
constinit const TimeFormat TimeFormat::EnglishFullText("0d", " 0h", " 0m", " 0s", Unit::FULL, Unit::NONE,
                                                       true);
constinit const TimeFormat TimeFormat::EnglishFullTextMilli("0d", " 0h", " 0m", " 0.#s", Unit::FULL,
                                                            Unit::NONE, false);

// The language is asked for at each call, so a reference kept by the caller does not follow a
// later change.
const TimeFormat& TimeFormat::GetFullFormat() {
    return isLanguageKorean.Call() ? KoreanFullText : EnglishFullText;
}

const TimeFormat& TimeFormat::GetFullFormatMilli() {
    return isLanguageKorean.Call() ? KoreanFullTextMilli : EnglishFullTextMilli;
}

} // namespace halvek
