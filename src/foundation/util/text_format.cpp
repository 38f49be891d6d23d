/*
 * Shortens an amount by dividing it by the largest unit that fits and appending that unit's text.
 * The presets combine a static unit table with a precision. An amount below the smallest unit gets
 * separators only.
 */
#include "foundation/util/text_format.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"

namespace halvek {

constinit const TextFormat::Unit TextFormat::englishShortUnits[] = {
    {1e3, "K"}, {1e6, "M"}, {1e9, "B"}, {1e12, "Trillion"}, {1e15, "Quadrillion"}};
constinit const TextFormat::Unit TextFormat::englishUnits[] = {{1e6, "M"}, {1e12, "Trillion"}};
constinit const TextFormat::Unit TextFormat::koreanUnits[] = {
    {1e4, "만"}, {1e8, "억"}, {1e12, "조"}, {1e16, "경"}};

constinit const TextFormat TextFormat::EnglishShort(englishShortUnits);
constinit const TextFormat TextFormat::English(englishUnits);
constinit const TextFormat TextFormat::EnglishNoFloat(englishUnits, 0);
constinit const TextFormat TextFormat::Korean(koreanUnits, 1);

std::string TextFormat::ToString(double argValue) const {
    // Searching from the back meets the largest unit first, so the tables must ascend. Negative
    // amounts match no unit.
    const auto unit = std::find_if(m_arrUnits.rbegin(), m_arrUnits.rend(),
                                   [argValue](const Unit& candidate) { return candidate.size <= argValue; });
    if (unit == m_arrUnits.rend() || unit->size == 1) return ToStringWithComma(argValue, m_iPrecision);

    const double scale = std::pow(10.0f, static_cast<float>(m_iPrecision));
    // With two decimals, 1,999,999 in millions is floored from 199.9999 to 199 and shown as 1.99.
    // The unit is already chosen here, so rounding 999,999 up in thousands gives "1,000K".
    const double scaled = scale * argValue / unit->size;
    const double shown = (m_bCeil ? std::ceil(scaled) : std::floor(scaled)) / scale;
    return ToStringWithComma(shown, m_iPrecision).append(unit->text);
}

std::string TextFormat::ToStringWithComma(double argValue, int argPrecision) {
    return FormatValue(argValue, argPrecision > 0 ? "#,0." + std::string(argPrecision, '#') : "n0");
}

} // namespace halvek
