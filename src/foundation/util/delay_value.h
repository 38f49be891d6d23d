#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handler.h"
#include "engine/math/color.h"

namespace halvek {

class Label;
template <class T>
class Fields;

/// A number in a label that slides to each new value, tinted by whether it grows or shrinks. Its owner calls
/// `UpdateValue` and `UpdateColor` every frame.
class DelayValue {
public:
    using ValueFormatter = Handler<std::string(std::int64_t)>;

    static void Describe(Fields<DelayValue>& fields);

    float duration() const { return m_fDuration; }
    void SetDuration(float seconds) { m_fDuration = seconds; }
    Color defaultColor() const { return m_colDefault; }
    void SetDefaultColor(Color color) { m_colDefault = color; }
    Color positiveColor() const { return m_colPositive; }
    void SetPositiveColor(Color color) { m_colPositive = color; }
    Color negativeColor() const { return m_colNegative; }
    void SetNegativeColor(Color color) { m_colNegative = color; }
    bool unscaledTime() const { return m_bUnscaledTime; }
    void SetUnscaledTime(bool unscaled) { m_bUnscaledTime = unscaled; }
    /// Without one the number is written with thousands separators.
    const ValueFormatter& valueFormatter() const { return m_valueFormatter; }
    void SetValueFormatter(ValueFormatter formatter) { m_valueFormatter = std::move(formatter); }

    /// The value shown.
    std::int64_t curValue() const { return m_iCurValue; }

    /// Starts a slide.
    void SetDelayValue(std::int64_t iDestValue) { SetDelayValue(m_iCurValue, iDestValue); }
    void SetDelayValue(std::int64_t iStartValue, std::int64_t iDestValue);
    void SetDelayValue(std::int64_t iStartValue, std::int64_t iDestValue, Color colValue);

    /// Shows a value at once.
    void SetValue(std::int64_t iValue, Ref<Label> textUI);

    void UpdateValue(Ref<Label> textUI);
    /// `colValue` is the colour between slides.
    void UpdateColor(Ref<Label> textUI, Color colValue) const;
    void UpdateColor(Ref<Label> textUI) const { UpdateColor(textUI, m_colDefault); }

    static std::int64_t LerpValue(std::int64_t iCurValue, std::int64_t iDestValue, double fStartTime,
                                  float fDuration, double currentTime);

private:
    double Now() const;
    void ApplyText(Ref<Label> textUI) const;

    float m_fDuration = 0;
    Color m_colDefault;
    Color m_colPositive;
    Color m_colNegative;
    bool m_bUnscaledTime = false;
    double m_fStartTime = 0;
    std::int64_t m_iStartValue = 0;
    std::int64_t m_iDestValue = 0;
    std::int64_t m_iCurValue = 0;
    double m_fColorEndTime = 0;
    Color m_colorDelay;
    ValueFormatter m_valueFormatter;
};

} // namespace halvek
