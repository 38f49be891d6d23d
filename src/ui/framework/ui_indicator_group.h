#pragma once

#include "foundation/values/observable_type.h"
#include "ui/framework/ui_base_indicator.h"

namespace halvek {

/// One badge for the sum of several.
class UIIndicatorGroup : public Component {
public:
    static void Describe(Fields<UIIndicatorGroup>& fields);

    ObEncInt& count() { return m_iCount; }

    void InitIndicators();
    void UpdateCount();
    void Clear();

protected:
    void OnCreate() override { InitIndicators(); }
    void OnDestroy() override { Clear(); }

private:
    void OnSubCount(int) { UpdateCount(); }
    void ShowBadge(bool shown);

    Ref<Object> m_objIndicator;
    std::vector<Ref<UIBaseIndicator>> m_lstSubIndicators;
    ObEncInt m_iCount;
};

/// Shows the most urgent of three groups that has anything to tell: red, then blue, then green.
class UIMenuUsableIndicator : public Component {
public:
    static void Describe(Fields<UIMenuUsableIndicator>& fields);

protected:
    void OnCreate() override;
    void OnStart() override { ShowMostUrgent(); }

private:
    void OnGroupCount(ObEncInt&) { ShowMostUrgent(); }
    void ShowMostUrgent();

    Ref<UIIndicatorGroup> m_indicatorRed;
    Ref<UIIndicatorGroup> m_indicatorBlue;
    Ref<UIIndicatorGroup> m_indicatorGreen;
};

} // namespace halvek
