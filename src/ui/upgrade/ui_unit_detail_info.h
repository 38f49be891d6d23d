/*
 * Declares the popup that shows one character at a time, known by its ID. A unit or a table row
 * enters through the Open functions or an Initialize overload, and soldiers and heroes have
 * separate overloads because only heroes have evolution and options. The Show functions draw the
 * sections, and the On handlers take later changes to the unit or the soul balance. The copies and
 * souls the player has are kept beside the ones needed.
 */
#pragma once

#include "foundation/events/subscriptions.h"
#include "game/data/units/unit_hero.h"
#include "game/data/units/unit_normal.h"
#include "ui/framework/ui_popup_global.h"

namespace halvek {

class Image;
class Label;
class ScrollView;
class UICharacterSpine;
class UIEvolveStars;
class UIHeroUpIndicator;
class UISpriteLoader;
class UIUnitCollectionItem;
class UIUnitDetailOptionUp;
class UIUnitListItem;
class UIUserElementCoin;

/// All about one soldier or hero, owned or not: figure, stats, level-up and milestones, and for a hero its
/// evolution and options.
class UIUnitDetailInfo : public UIPopupGlobal<UIUnitDetailInfo, int> {
public:
    /// It has begun to show another character.
    static inline EventEx::Type<Ref<UIUnitDetailInfo>> onSetCharacter;

    /// Raised by every request to close, even when it was closed already.
    static inline EventEx::Type<> onClosed;

    static void Describe(Fields<UIUnitDetailInfo>& fields);

    // UIUnitListNormal sets this as the click event of its rows, so it must stay callable with
    // nothing but a character ID. UIUnitListHero does the same with OpenHeroDetail.
    static void OpenNormalDetail(int argCharID);
    static void OpenHeroDetail(int argCharID);

    /// Does nothing for a character that is not owned.
    static void OpenUserUnit(int argCharID);

    int characterID() const { return m_iCharacterID; }

    void Initialize(const std::shared_ptr<UnitNormal>& argUnit);
    void Initialize(const std::shared_ptr<UnitHero>& argUnit);
    void Initialize(const Unit::SoldierRow& argChar);
    void Initialize(const Unit::HeroRow& argChar);
    void ResetScrollPosition();

    void OnClickEvolve();
    void Close() override;
    void CloseSilently() override;

private:
    using Hero = std::shared_ptr<UnitHero>;

    // Carries the four figures to ShowStats in one form, whether the character is a soldier or a
    // hero.
    struct Stats {
        float attack, hitPoints, criticalRate, criticalDamage;
    };

    /// Takes a unit or a table row, and does nothing for null.
    template <class Shown>
    static void OpenWith(int characterId, const std::shared_ptr<Shown>& shown);

    void OnStart() override;
    void OnDestroy() override;

    void SetCharacter(const ICharacter& row);
    void SetRank(int rank);
    void ShowHeroSections(bool shown);
    void ShowStats(int level, const Stats& stats);
    void ShowSoldierStats(const HalvekCharNormal& row, int level);
    void ShowHeroStats(const Unit::HeroRow& row, int level, int grade, const HeroOptionLevels& options);
    void SetUnit(const UnitHero& hero);
    void SetEvolve(const HalvekCharHero& row, int grade, int copies);
    void ShowEvolveNeeds();

    void RefreshStats();
    void OnUnitChanged(std::shared_ptr<Unit> unit);
    void OnHeroChanged(Hero hero);
    void OnHeroOpened(Hero hero);
    void OnSoul(std::int64_t balance);

    Ref<UICharacterSpine> m_spineChar;
    std::vector<Ref<Object>> m_objRanks;
    Ref<Label> m_txtRankName;
    Ref<Object> m_objEvolve;
    Ref<Object> m_objUpgrade;
    Ref<Image> m_imgElement;
    float m_fCharScale = 0.01f;
    Ref<Label> m_txtLevel;
    // The level takes the place of {0}, so level 12 reads "Level.12".
    std::string m_szLevelFormat = "Level.{0}";
    Ref<Label> m_txtAttack;
    Ref<Label> m_txtHP;
    Ref<Label> m_txtCritRate;
    Ref<Label> m_txtCritDmg;
    // The same row class that the lists use. It follows level-ups through its own subscriptions
    // once it is bound to a character.
    Ref<UIUnitListItem> m_uiLevelUp;
    // UIUnitDetailOptionUp numbers options from 1 while this vector counts from 0, so an index
    // needs one added before it serves as an option number.
    std::vector<Ref<UIUnitDetailOptionUp>> m_uiOption;
    Ref<UIUserElementCoin> m_uiElementCoin;
    Ref<UIHeroUpIndicator> m_uiEvolveIndicator;
    Ref<ScrollView> m_scrollRect;
    Ref<UIUnitCollectionItem> m_uiLevelUpReward;
    Ref<UIUnitCollectionItem> m_uiEvolveReward;

    std::vector<Ref<UIEvolveStars>> m_uiEvolveStar;
    Ref<UISpriteLoader> m_uiEvolveIcon;
    Ref<Label> m_txtEvolveOptionName;
    Ref<Label> m_txtEvolveOptionValue;
    Ref<Label> m_txtEvolveOptionValueNext;
    std::vector<Ref<Object>> m_objMaxEvolve;
    std::vector<Ref<Object>> m_objEvolvable;
    Ref<Label> m_txtEvolveUnitPrice;
    Ref<Label> m_txtEvolveSoulPrice;
    Ref<Label> m_txtEvolveGoldPrice;

    int m_iCharacterID = 0;
    int m_iUnitAmount = 0;
    int m_iNeedUnit = 0;
    // Souls are 64-bit like the balance that OnSoul receives; an int could cut off a large one.
    std::int64_t m_lUserSoul = 0;
    std::int64_t m_lNeedSoul = 0;
    Subscriptions _subscriptions;
};

} // namespace halvek
