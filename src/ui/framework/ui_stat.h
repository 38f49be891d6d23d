#pragma once

#include "engine/core/format.h"
#include "engine/widgets/label.h"

namespace halvek {

/// A stat and what it will be after the next upgrade, each with a number format such as "n0".
struct UIStat {
    static void Describe(Fields<UIStat>& fields) {
        HALVEK_FIELDS(fields, m_txtValue, m_szValueFormat, m_txtUpValue, m_szUpValueFormat);
    }

    template <class Number>
    void SetValue(Number argValue, Number argUpValue) const {
        if (m_txtValue) m_txtValue->SetText(FormatValue(argValue, m_szValueFormat));
        if (m_txtUpValue) m_txtUpValue->SetText(FormatValue(argUpValue, m_szUpValueFormat));
    }

    void ShowNext(bool argShow) const {
        if (m_txtUpValue) m_txtUpValue->object().SetActive(argShow);
    }

    Ref<Label> m_txtValue;
    std::string m_szValueFormat;
    Ref<Label> m_txtUpValue;
    std::string m_szUpValueFormat;
};

} // namespace halvek
