/*
 * Finds the stop that holds the progress and blends towards it from the stop before.
 */
#include "foundation/util/color_calculator.h"

#include "foundation/util/number_extensions.h"

namespace halvek {

Color ColorCalculator::GetColor(float fProgress) {
    if (!m_lstColors) return Color::White();

    const int index = GetIndex01(fProgress);
    const std::shared_ptr<ColorValue> from = GetValueInfo(index - 1);
    if (!from || ArrayExtensions::IsLastIndex(*m_lstColors, index)) return GetValue(index);

    const std::shared_ptr<ColorValue> to = GetValueInfo(index);
    // Scaled by the total, as the stops' accumulated proportions are, so the widths need not add
    // up to 1.
    const float position = totalProportion() * fProgress;
    return Lerp(from->value(), to->value(),
                FloatExtensions::GetProgress(position, from->accumProportion(), to->accumProportion()));
}

} // namespace halvek
