#pragma once

#include "engine/math/color.h"
#include "foundation/util/proportional_value.h"

namespace halvek {

using ColorValue = ProportionalValue<Color>;

/// A gradient whose stops have widths. Across each inner stop the colour blends from the one before it; the
/// first and the last are flat.
class ColorCalculator final : public PropotionalValueGroup<Color, ColorValue> {
public:
    std::shared_ptr<Entries> listValues() const override { return m_lstColors; }
    void SetListValues(std::shared_ptr<Entries> values) override { m_lstColors = std::move(values); }

    /// White without a list, and clear with an empty one.
    Color GetColor(float fProgress);

private:
    std::shared_ptr<Entries> m_lstColors = std::make_shared<Entries>();
};

} // namespace halvek
