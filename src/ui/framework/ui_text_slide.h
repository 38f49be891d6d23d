/*
 * Drives a label's number from a start value to a destination over time. SetDelayValue stores both
 * ends, the start time and a tint; each Update then asks the lerp for the value at this moment,
 * writes it if it changed, and puts the default color back once the tint has run out. The label is
 * looked up on first use through uiText(), so a value can be set before the first Update. The
 * subclasses supply the lerp, and the free functions at the end choose between a counter and plain
 * text.
 */
#pragma once

#include "engine/core/format.h"
#include "engine/time/time.h"
#include "engine/widgets/label.h"

namespace halvek {

/// A number in a text that runs to each new value instead of jumping, tinted by its direction on the way.
template <class T>
class UITextSlide : public Component {
public:
    using ValueFormatter = Handler<std::string(T)>;
    /// From the start and end values, the start time, the duration and the time now.
    using Lerp = T (*)(T, T, double, float, double);

    static void Describe(Fields<UITextSlide>& fields) {
        HALVEK_FIELDS(fields, m_fDuration, m_colPositive, m_colNegative, m_bUnscaledTime, m_text);
    }

    float duration() const { return m_fDuration; }
    void SetDuration(float seconds) { m_fDuration = seconds; }
    Color positiveColor() const { return m_colPositive; }
    void SetPositiveColor(Color color) { m_colPositive = color; }
    Color negativeColor() const { return m_colNegative; }
    void SetNegativeColor(Color color) { m_colNegative = color; }
    bool unscaledTime() const { return m_bUnscaledTime; }
    // Change it between slides: the start and tint times are stored on the clock in use when the
    // slide began, and Now() would then read the other one.
    void SetUnscaledTime(bool unscaled) { m_bUnscaledTime = unscaled; }
    const ValueFormatter& valueFormatter() const { return m_valueFormatter; }
    void SetValueFormatter(ValueFormatter formatter) { m_valueFormatter = std::move(formatter); }
    T curValue() const { return m_curValue; }

    const Ref<Label>& uiText() {
        // The flag goes up before the call, so InitializeText may itself use uiText() without
        // recursing, and a label that was not found is not searched for again.
        if (!std::exchange(m_bInitialized, true)) InitializeText();
        return m_text;
    }

    Color defaultColor() {
        // Makes sure that the label's own color has been read before it is returned.
        uiText();
        return m_colorDefault;
    }
    void SetDefaultColor(Color color) {
        // Paint comes first because it may trigger InitializeText, which reads the label's color
        // into m_colorDefault and would overwrite a color stored before it.
        Paint(color);
        m_colorDefault = color;
    }

    /// Shows the value at once, and ends any slide.
    void SetValue(T newValue) {
        // Equal values are what marks a slide as finished. A tint already showing stays until
        // m_fColorEndTime.
        m_curValue = m_destValue = newValue;
        Write();
    }

    // Starts from the value on show, so a new target in mid-slide does not jump: at 40 on the way
    // to 100, a call with 200 runs from 40 to 200.
    void SetDelayValue(T newValue) { SetDelayValue(m_curValue, newValue); }

    // Picks the tint by direction: 10 to 25 takes the positive color, 25 to 10 the negative one.
    void SetDelayValue(T startValue, T destValue) {
        SetDelayValue(startValue, destValue,
                      destValue > startValue   ? m_colPositive
                      : destValue < startValue ? m_colNegative
                                               : defaultColor());
    }

    void SetDelayValue(T startValue, T destValue, Color colValue) {
        if (startValue == destValue) return;
        SetValue(startValue);
        m_fStartTime = Now();
        m_startValue = startValue;
        // Must follow SetValue, which has just set the destination to the start value; in the
        // other order the slide would be over before it began.
        m_destValue = destValue;
        m_colorDelay = colValue;
        // With a start at 10.0 and a duration of 1, the tint is due to go after 11.2.
        m_fColorEndTime = m_fStartTime + m_fDuration + kTintLingers;
    }

    void UpdateValue() {
        if (m_curValue == m_destValue) {
            // Covers both the time the tint lingers and the idle state, where the end time is
            // kNever and is not passed.
            if (Now() <= m_fColorEndTime) return;
            Paint(defaultColor());
            m_fColorEndTime = kNever;
            return;
        }
        const T next = s_lerpSlider(m_startValue, m_destValue, m_fStartTime, m_fDuration, Now());
        // Stores the new value and compares it with the old one, so frames in which a whole number
        // has not moved on skip the formatting and the label.
        if (std::exchange(m_curValue, next) == next) return;
        Write();
        Paint(m_colorDelay);
    }

protected:
    explicit UITextSlide(Lerp lerp) { s_lerpSlider = lerp; }

    /// Runs once, at the first use.
    virtual void InitializeText() {
        // A label set beforehand wins over the one on the same object.
        if (!m_text) m_text = GetComponent<Label>();
        if (m_text) m_colorDefault = m_text->color();
    }

private:
    // In seconds, added to the duration.
    static constexpr double kTintLingers = 0.2;
    static constexpr double kNever = std::numeric_limits<float>::max();

    void Update() override { UpdateValue(); }

    double Now() const { return m_bUnscaledTime ? Time::realtime() : Time::time(); }

    void Write() {
        if (uiText())
            m_text->SetText(m_valueFormatter ? m_valueFormatter(m_curValue) : Format("{0}", m_curValue));
    }
    void Paint(Color color) {
        if (uiText()) m_text->SetColor(color);
    }

    // One pointer for each T, shared by all slides of that type and set again by each constructor.
    // Two subclasses with the same T therefore have to use the same lerp.
    static inline Lerp s_lerpSlider = nullptr;

    float m_fDuration = 1.0f;
    Color m_colPositive{0.0f, 1.0f, 0.0f};
    Color m_colNegative{1.0f, 0.0f, 0.0f};
    bool m_bUnscaledTime = false;
    Ref<Label> m_text;

    double m_fStartTime = 0.0;
    T m_startValue{};
    T m_destValue{};
    T m_curValue{};
    double m_fColorEndTime = kNever;
    Color m_colorDefault;
    Color m_colorDelay;
    bool m_bInitialized = false;
    ValueFormatter m_valueFormatter;
};

/// Counts in whole numbers.
class UITextSlideInt : public UITextSlide<int> {
public:
    UITextSlideInt() : UITextSlide(&LerpValue) {}

    // The first argument receives the start of the slide, not the value on show: UpdateValue
    // passes m_startValue.
    static int LerpValue(int iCurValue, int iDestValue, double fStartTime, float fDuration,
                         double currentTime);
};

/// Counts money, with thousands separators and a postfix.
class UITextSliderMoney : public UITextSlide<double> {
public:
    UITextSliderMoney() : UITextSlide(&LerpValue) {}

    static void Describe(Fields<UITextSliderMoney>& fields);

    static double LerpValue(double curValue, double destValue, double fStartTime, float fDuration,
                            double currentTime);

    const std::string& currency() const { return m_szPostfix; }
    void SetCurrency(std::string postfix) { m_szPostfix = std::move(postfix); }

    void Initialize(double curValue, ValueFormatter newFormat, std::string newCurrency);
    std::string MoneyFormat(double iValue) const;

protected:
    void InitializeText() override;

private:
    std::string m_szPostfix;
    ValueFormatter m_moneyFormatter;
};

/// Set a number on any text: animated when its object has a counter of that type, and plain otherwise.
namespace UITextSliderExtensions {

template <class T>
void SafeSetValue(const Ref<Label>& text, T value) {
    if (!text) return;
    // T has to match the counter exactly: an int looks for UITextSlide<int>, while a money counter
    // is found only with a double.
    if (const auto counter = text->GetComponent<UITextSlide<T>>()) return counter->SetValue(value);
    text->SetText(Format("{0}", value));
}

template <class T>
void SafeSetDelayValue(const Ref<Label>& text, T startValue, T destValue) {
    if (!text) return;
    if (const auto counter = text->GetComponent<UITextSlide<T>>())
        return counter->SetDelayValue(startValue, destValue);
    // Without a counter the end value appears at once and startValue is not used.
    text->SetText(Format("{0}", destValue));
}

} // namespace UITextSliderExtensions

} // namespace halvek
