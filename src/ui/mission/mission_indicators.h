#pragma once

#include "ui/framework/ui_base_indicator.h"

namespace halvek {

/// A badge that stays hidden until the first battle has started, and then counts what waits to be claimed.
class UIClaimIndicator : public UIBaseIndicator {
protected:
    void OnCreate() override { UpdateCount(0); }
    void OnStart() override;
    void OnDestroy() override;

    virtual int CountWaiting() = 0;
    void Refresh() { UpdateCount(CountWaiting()); }
};

class UIDailyMissionIndicator : public UIClaimIndicator {
    void OnStart() override;
    void OnDestroy() override;
    int CountWaiting() override;
};

/// Counts the achievements that are ready, however many steps each could take.
class UIAchievementIndicator : public UIClaimIndicator {
    void OnStart() override;
    void OnDestroy() override;
    int CountWaiting() override;
};

/// Counts the milestones reached by soldiers, by heroes or by both.
class UIUnitCollectionIndicator : public UIClaimIndicator {
public:
    enum class TYPE { CHARACTER, NORMAL_UNITS, HERO_UNITS, ALL_UNITS };

    static void Describe(Fields<UIUnitCollectionIndicator>& fields);

private:
    void OnStart() override;
    void OnDestroy() override;
    int CountWaiting() override;
    void OnCountChanged(int) { Refresh(); }

    TYPE m_eType = TYPE::ALL_UNITS;
    int m_iHeroCount = 0;
    int m_iUnitCount = 0;
};
HALVEK_ENUM(UIUnitCollectionIndicator::TYPE, CHARACTER, NORMAL_UNITS, HERO_UNITS, ALL_UNITS);

} // namespace halvek
