#pragma once

#include "ui/framework/ui_base_indicator.h"

namespace halvek {

class HeroUpgradeIndicator;

/// Counts what the player could buy for one hero now: its evolution, and all of its options or just one.
class UIHeroUpIndicator : public UIBaseIndicator {
public:
    static void Describe(Fields<UIHeroUpIndicator>& fields);

    /// An option number of 0 stands for all. A hero that is not owned counts nothing.
    void SetCharacter(int argCharID, int argOptionNo);

private:
    void OnCreate() override { UpdateCount(counter()); }
    void OnDestroy() override;
    void OnRecord(std::shared_ptr<HeroUpgradeIndicator> record);

    bool m_bEvolvable = true;
    bool m_bUpgradable = true;
    int m_iCharacterID = 0;
    int m_iOptionNo = 0;
};

/// Shows while any hero can evolve or raise an option.
class UIAllHeroUpIndicator : public UIBaseIndicator {
private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnRecord(std::shared_ptr<HeroUpgradeIndicator> record);
};

/// A badge for the upgrade menu that nothing feeds, so it stays hidden.
class UIUpgradeIndicator : public UIBaseIndicator {
private:
    void OnCreate() override { UpdateCount(0); }
};

} // namespace halvek
