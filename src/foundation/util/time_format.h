#pragma once

#include <algorithm>
#include <string_view>

#include "foundation/events/event_ex.h"

namespace halvek {

/// A way to write a duration: a number picture for each unit, and which units appear.
/// It refers to its pictures and does not copy them.
class TimeFormat {
public:
    enum class Unit { NONE, SECOND, MINUTE, HOUR, DAY, FULL };

    static const TimeFormat Default;              ///< "1D 2:03:05", "05:03", "07"
    static const TimeFormat DefaultHours;         ///< "48:30:00", "00:05"
    static const TimeFormat KoreanFullText;       ///< "1일 2시간 4초"
    static const TimeFormat KoreanFullTextMilli;  ///< "1분2.5초"
    static const TimeFormat KoreanDay;            ///< "1일2:03:05", "07"
    static const TimeFormat KoreanDayMin;         ///< "1일2:03:05", "00:07"
    static const TimeFormat EnglishFullText;      ///< "1d 2h 4s"
    static const TimeFormat EnglishFullTextMilli; ///< " 1m 2.5s"

    /// Answered by the localizer.
    static inline constinit EventEx::TypeCheck<bool> isLanguageKorean;

    constexpr TimeFormat(std::string_view argDays, std::string_view argHours, std::string_view argMinutes,
                         std::string_view argSeconds, Unit argMaxUnit, Unit argMinUnit, bool argCeilSeconds)
        : m_szDays(argDays),
          m_szHours(argHours),
          m_szMinutes(argMinutes),
          m_szSeconds(argSeconds),
          m_unitMax(argMaxUnit),
          m_unitMin(std::min(argMinUnit, argMaxUnit)),
          m_bCeilSeconds(argCeilSeconds) {}

    /// The preset that spells the units out, in the current language.
    static const TimeFormat& GetFullFormat();
    static const TimeFormat& GetFullFormatMilli();

    /// The same for one of the localizer's languages.
    template <class Language>
    static const TimeFormat& GetFullFormat(Language argLanguage) {
        return argLanguage == Language::KOREAN ? KoreanFullText : EnglishFullText;
    }
    template <class Language>
    static const TimeFormat& GetFullFormatMilli(Language argLanguage) {
        return argLanguage == Language::KOREAN ? KoreanFullTextMilli : EnglishFullTextMilli;
    }

    std::string_view days() const { return m_szDays; }
    std::string_view hours() const { return m_szHours; }
    std::string_view minutes() const { return m_szMinutes; }
    std::string_view seconds() const { return m_szSeconds; }
    /// The largest unit written; larger ones are carried into it.
    Unit unitMax() const { return m_unitMax; }
    /// The largest unit that is written even when it is zero.
    Unit unitMin() const { return m_unitMin; }
    bool ceilSeconds() const { return m_bCeilSeconds; }

    /// Whether the units are told apart by position alone, so that none may be missing after the first.
    bool IsPositional() const { return m_szHours.ends_with(':') || m_szMinutes.ends_with(':'); }

private:
    std::string_view m_szDays;
    std::string_view m_szHours;
    std::string_view m_szMinutes;
    std::string_view m_szSeconds;
    Unit m_unitMax;
    Unit m_unitMin;
    bool m_bCeilSeconds;
};

} // namespace halvek
