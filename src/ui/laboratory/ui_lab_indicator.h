#pragma once

#include "ui/framework/ui_base_indicator.h"

namespace halvek {

struct HalvekLab;

/// Lit while a tab, or the whole laboratory, has a research that the player can afford.
class UILabIndicator : public UIBaseIndicator {
public:
    static void Describe(Fields<UILabIndicator>& fields);

    void OnLabTabUpgradable(int tab, bool upgradable);

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// 0 or less for all tabs.
    int m_iTabNo = 0;
};

/// Lit while one research can be raised.
class UILabItemIndicator : public UIBaseIndicator {
public:
    void SetLabItem(std::shared_ptr<HalvekLab> research);
    void OnLabUpgradable(int labId, bool upgradable);

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::shared_ptr<HalvekLab> m_labData;
};

} // namespace halvek
