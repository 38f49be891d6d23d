/*
 * Keeps the state of the upgrade screen: the chosen tab, the references to its pages and lists,
 * and the makers that create rows. The tab is static and so outlives the screen, while the setup
 * flag, makers and subscriptions belong to one instance. The tab buttons' handlers merely name a
 * tab and leave the work to SetUpgradeMode. Both conversion events lead to the same redraw, since
 * the amounts are computed from the whole table of reservations.
 */
#pragma once

#include "foundation/events/subscriptions.h"
#include "ui/dashboard/ui_dashboard_mode.h"

namespace halvek {

class ChildMaker;
class UIConversionListItem;
class UICurrency;
class UIRuneListItem;
class UITeam;
class UIUnitListHero;
class UIUnitListNormal;

/// The dashboard screen where units are raised: a tab each for soldiers, heroes, runes and hero conversion.
/// It reopens on the tab last chosen.
class UIDashboardUpgrade : public UIDashboardMode {
public:
    // The values serve as indices into m_objPages and m_objTabMarks, so a new tab must take the
    // same place in both lists: CONVERSION is 3, the fourth entry.
    enum class UPGRADE_MODE { NORMAL, HERO, RUNE, CONVERSION, TANK };

    /// A tab has been applied.
    static inline EventEx::Type<UPGRADE_MODE> onMode;

    static void Describe(Fields<UIDashboardUpgrade>& fields);
    static UPGRADE_MODE selectedUpgradeMode() { return s_eMode; }

    DASHBOARD_MODE mode() const override { return DASHBOARD_MODE::UPGRADE; }

    using UIDashboardMode::Open;
    void Open() override;
    void Close() override;

    void SetUpgradeMode(UPGRADE_MODE argMode);
    void OnClickUnitNormal() { SetUpgradeMode(UPGRADE_MODE::NORMAL); }
    void OnClickUnitHero() { SetUpgradeMode(UPGRADE_MODE::HERO); }
    void OnClickUnitRune() { SetUpgradeMode(UPGRADE_MODE::RUNE); }
    void OnClickConversion() { SetUpgradeMode(UPGRADE_MODE::CONVERSION); }
    void OnClickUnitTank() { SetUpgradeMode(UPGRADE_MODE::TANK); }
    void OnClickConversionReserves();

private:
    void OnChangedMode(DASHBOARD_MODE argMode) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void Initialize();
    void ApplyMode();
    void ListUnits();
    void ListRunes();
    void ListConversionItems();
    void ClearConversionItems();
    void ShowConversionTerms();
    void OnConversionReserve(int /*characterId*/, int /*count*/) { ShowConversionTerms(); }
    void OnClearConversionReserves() { ShowConversionTerms(); }

    static inline UPGRADE_MODE s_eMode = UPGRADE_MODE::NORMAL;

    Ref<UIUnitListNormal> m_uiUnitNormalList;
    Ref<UIUnitListHero> m_uiUnitHeroList;
    Ref<UITeam> m_uiTeam;

    /// In the order of the tabs: what each shows, and the mark on its button.
    std::vector<Ref<Object>> m_objPages;
    std::vector<Ref<Object>> m_objTabMarks;

    Ref<UIRuneListItem> m_prefabRuneItem;
    Ref<Object> m_objRuneItemRoot;

    // Active on the conversion tab, while the next list is active on the others.
    std::vector<Ref<Object>> m_objConversionList;
    std::vector<Ref<Object>> m_objOutConversionList;
    Ref<UIConversionListItem> m_prefabConversionItem;
    Ref<Object> m_objConversionInvenRoot;
    Ref<Object> m_objConversionReserveRoot;
    Ref<UICurrency> m_uiConversionSoulStone;
    Ref<UICurrency> m_uiConversionPiece;
    Ref<UICurrency> m_uiConversionPieceShiny;
    Ref<UICurrency> m_uiConversionPrice;

    // Setup is done once per instance and not repeated on reopening.
    bool m_bInitialized = false;
    // The makers are created in OnCreate; one is null when its row prefab is not set, so each use
    // tests it first.
    Ref<ChildMaker> m_makerRuneItem;
    Ref<ChildMaker> m_makerConversionInven;
    Ref<ChildMaker> m_makerConversionReserve;
    Subscriptions _subscriptions;
};

HALVEK_ENUM(UIDashboardUpgrade::UPGRADE_MODE, NORMAL, HERO, RUNE, CONVERSION, TANK);

} // namespace halvek
