#pragma once

#include "foundation/events/subscriptions.h"
#include "game/data/units/team.h"
#include "game/data/units/unit_hero.h"
#include "ui/framework/ui_stat.h"
#include "ui/upgrade/ui_repeating_upgrade.h"

namespace halvek {

class Image;
class UISpriteLoader;

/// One character in a list, owned or not: its level and stats, the level-up button and, while a team is being
/// edited, the buttons that add and remove it. As it stands it serves soldiers and heroes alike.
class UIUnitListItem : public UIRepeatingUpgrade {
public:
    static void Describe(Fields<UIUnitListItem>& fields);

    int characterID() const { return m_iCharacterID; }

    void Initialize(const std::shared_ptr<Unit>& argUnit);

    /// Shows the player's unit of that character if there is one, and a locked row otherwise.
    void Initialize(const std::shared_ptr<ICharacter>& argCharacter);

    void SetClickEvent(const EventEx::On<int>& argOnClick) { m_onClickUnit.Set(argOnClick); }
    void SetLock(bool bLock);
    void SetEditing(bool argEditing);

    void OnClickUnit() { m_onClickUnit.Call(m_iCharacterID); }
    virtual void OnClickAddMember();
    virtual void OnClickDelMember();

protected:
    using Hero = std::shared_ptr<UnitHero>;

    virtual std::shared_ptr<IUnit> userUnit() const;
    virtual std::shared_ptr<ICharacter> charData() const;

    /// The figure that the team buttons add and remove.
    virtual std::shared_ptr<IUnitInstance> unitInstance() const { return nullptr; }

    virtual void SetUnit(const IUnit& argUnit);
    virtual void SetCharacter(const ICharacter& argCharData);
    virtual void SetStat(const IUnit& argUnit);
    virtual void UpdateEditing();

    /// Any of these may change what the player's options give to this unit.
    virtual void OnUnitHeroOpened(Hero /*argUnit*/) { UpdateStat(); }
    virtual void OnUnitEvolve(Hero /*argUnit*/) { UpdateStat(); }
    virtual void OnUnitUpgradeOption(Hero /*argUnit*/, int /*argOptionNo*/) { UpdateStat(); }
    virtual void OnOption(OPTION /*argOption*/, float /*argValue*/) { UpdateStat(); }

    void OnStart() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    bool IsMine(const IUnit& unit) const { return unit.characterID() == m_iCharacterID; }
    void ShowTeamButtons(bool add, bool remove);

    Subscriptions _subscriptions;
    std::shared_ptr<Team> m_teamEditing;

private:
    bool RequestLevel() override;

    void Bind(int characterId);
    void ShowLevel(const ICharacter& row, int level);
    void UpdateLevel();
    void UpdateStat();
    void UpdateCollectionMarker();
    void OnLevelUp(std::shared_ptr<Unit> unit);
    void OnEditingTeam(std::shared_ptr<Team> argTeam);
    void OnTeamChanged(std::shared_ptr<Team>) { UpdateEditing(); }

    Ref<UISpriteLoader> m_uiIcon;
    Ref<Image> m_imgElement;
    Ref<Label> m_txtName;
    Ref<Label> m_txtLevel;
    Ref<Label> m_txtLvUpPrice;
    Ref<Object> m_objLvLimit;
    Ref<Object> m_objLvMax;
    UIStat m_uiAttack;
    UIStat m_uiHitPoint;
    Ref<Object> m_objLock;
    Ref<Object> m_objEditing;
    Ref<Object> m_objAddButton;
    Ref<Object> m_objDelButton;
    Ref<Object> m_objCollectionIndicator;

    int m_iCharacterID = 0;
    EventEx::Type<int> m_onClickUnit;
};

} // namespace halvek
