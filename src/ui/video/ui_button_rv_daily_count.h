#pragma once

#include "framework/cloud/cloud_daily_observable_value.h"
#include "ui/video/ui_button_rv.h"

namespace halvek {

/// A video button that shows what is left of a daily count, and how long it is until that refills.
class UIButtonRvDailyCount : public UIButtonRV {
public:
    static constexpr std::string_view SYMBOL_CUR_VALUE = "CUR_VALUE";
    static constexpr std::string_view SYMBOL_MAX_VALUE = "MAX_VALUE";

    static void Describe(Fields<UIButtonRvDailyCount>& fields);

    /// Null changes nothing.
    void SetDailyValue(CloudDailyObEncInt* dailyValue);
    void Clear();

protected:
    void OnStart() override;

private:
    void OnChangedCount(ObEncInt& count);
    void OnRemainInitSeconds(ObEncInt& seconds);
    void OnClickInCount() { m_eventOnInCount.Invoke(); }

    Ref<Object> m_objInCount;
    Ref<Object> m_objNoCount;
    Ref<Label> m_txtRemainCount;
    std::string m_szRemainCountFormat = "CUR_VALUE/MAX_VALUE";
    Ref<Label> m_txtInitTime;
    Ref<Button> m_btnInCount;
    ActionList<> m_eventOnInCount;
    /// Saved values outlive every scene.
    CloudDailyObEncInt* m_dailyCount = nullptr;
};

} // namespace halvek
