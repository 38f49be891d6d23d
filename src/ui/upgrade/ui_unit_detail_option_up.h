/*
 * Declares the row for a single hero option on top of UIRepeatingUpgrade. Both the button and the
 * base class ask for a level through RequestLevel, and the subscriptions bring the result back to
 * the row.
 */
#pragma once

#include "foundation/events/subscriptions.h"
#include "game/data/units/unit_hero.h"
#include "ui/upgrade/ui_repeating_upgrade.h"

namespace halvek {

class Label;
class UICurrency;
class UIHeroUpIndicator;

/// One of a hero's options in the detail popup, raised with coins of the hero's element.
class UIUnitDetailOptionUp final : public UIRepeatingUpgrade {
public:
    static void Describe(Fields<UIUnitDetailOptionUp>& fields);

    /// Options are numbered from 1.
    void InitUnit(const std::shared_ptr<UnitHero>& argUnit, int argOptionNo);
    // Level and grade are passed in, so a hero the player does not own can be shown too.
    void InitCharacter(const std::shared_ptr<HalvekCharHero>& argCharData, int argOptionNo, int argOptLv,
                       int argEvolve);

    void OnClickUpgrade() { RequestLevel(); }

private:
    bool RequestLevel() override;
    void OnStart() override;
    // The handlers hold a pointer to this row, so they must be gone before it is.
    void OnDestroy() override { _subscriptions.Clear(); }

    void Refresh(std::shared_ptr<UnitHero> hero);
    void ShowOption(const OptionUpgradeData& data, CharacterElement element, int level);
    void ShowLock(const OptionUpgradeData& data, int grade);

    Ref<Label> m_txtOptionLevel;
    Ref<Label> m_txtOptionName;
    Ref<Label> m_txtOptionValue;
    Ref<Label> m_txtOptionValueNext;
    Ref<UICurrency> m_uiPrice;
    Ref<Object> m_objMaxLevel;
    Ref<Object> m_objOpenEvolve;
    Ref<Label> m_txtOpenEvolve;
    Ref<UIHeroUpIndicator> m_uiUpgradeIndicator;

    int m_iCharacterID = 0;
    // Options start at 1, so 0 means that none has been set yet.
    int m_iOptionNo = 0;
    Subscriptions _subscriptions;
};

} // namespace halvek
