/*
 * Runs the upgrade screen: it fills the page of the chosen tab and carries hero conversion from
 * reservation to request. Opening, starting and the start of the game each try the one-time setup,
 * which waits until the screen is open and the player's data is loaded. After that a tab click
 * goes through SetUpgradeMode to ApplyMode, which builds the lists and switches the pages.
 * Conversion rows write to a table shared by UIConversionListItem, whose events make this screen
 * redraw the price and the other amounts.
 */
#include "ui/upgrade/ui_dashboard_upgrade.h"

#include "foundation/util/game_object_extensions.h"
#include "framework/cloud/cloud_manager.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/rune/rune_manager.h"
#include "game/stage/flow/game_scene.h"
#include "ui/common/ui_currency.h"
#include "ui/room/ui_team.h"
#include "ui/rune/ui_rune_list_item.h"
#include "ui/upgrade/ui_conversion_list_item.h"
#include "ui/upgrade/ui_unit_list.h"

namespace halvek {
namespace {

Ref<ChildMaker> MakeRowMaker(Ref<Object> root, Ref<Component> row) {
    return row ? ChildMaker::CreateChildMaker(root, row->object()) : nullptr;
}

} // namespace

void UIDashboardUpgrade::Describe(Fields<UIDashboardUpgrade>& fields) {
    fields.Base<UIDashboardMode>();
    HALVEK_FIELDS(fields, m_uiUnitNormalList, m_uiUnitHeroList, m_uiTeam, m_objPages, m_objTabMarks,
                  m_prefabRuneItem, m_objRuneItemRoot, m_objConversionList, m_objOutConversionList,
                  m_prefabConversionItem, m_objConversionInvenRoot, m_objConversionReserveRoot,
                  m_uiConversionSoulStone, m_uiConversionPiece, m_uiConversionPieceShiny,
                  m_uiConversionPrice);
    HALVEK_ACTIONS(fields, OnClickUnitNormal, OnClickUnitHero, OnClickUnitRune, OnClickConversion,
                   OnClickUnitTank, OnClickConversionReserves);
}

void UIDashboardUpgrade::Open() {
    UIDashboardMode::Open();
    // Follows the base call because setup requires the screen to be open.
    Initialize();
    // Close removed these rows and setup runs once, so reopening on this tab has to build them
    // anew.
    if (s_eMode == UPGRADE_MODE::CONVERSION) ListConversionItems();
}

void UIDashboardUpgrade::Close() {
    UIDashboardMode::Close();
    if (m_uiTeam) m_uiTeam->OnClickEditComplete();
    // The reservations themselves outlast this; they are dropped when the conversion tab is next
    // listed.
    ClearConversionItems();
}

void UIDashboardUpgrade::SetUpgradeMode(UPGRADE_MODE argMode) {
    // The exchange returns the former tab, so a click on the current one rebuilds nothing.
    if (std::exchange(s_eMode, argMode) != argMode) ApplyMode();
}

void UIDashboardUpgrade::OnClickConversionReserves() {
    if (UserManager::ReqHeroConversion(UIConversionListItem::converionReserves())) {
        // Cleared only when the request returns true; otherwise the player's reservations stay in
        // place.
        UIConversionListItem::ClearConversionReserves();
    }
}

void UIDashboardUpgrade::OnChangedMode(DASHBOARD_MODE argMode) {
    UIDashboardMode::OnChangedMode(argMode);
    if (argMode == mode() && s_eMode == UPGRADE_MODE::HERO && m_uiUnitHeroList) m_uiUnitHeroList->Sort();
}

void UIDashboardUpgrade::OnCreate() {
    UIDashboardMode::OnCreate();
    m_makerRuneItem = MakeRowMaker(m_objRuneItemRoot, m_prefabRuneItem);
    m_makerConversionInven = MakeRowMaker(m_objConversionInvenRoot, m_prefabConversionItem);
    m_makerConversionReserve = MakeRowMaker(m_objConversionReserveRoot, m_prefabConversionItem);
}

void UIDashboardUpgrade::OnStart() {
    _subscriptions.Add(UIConversionListItem::onConversionReserve,
                       {this, &UIDashboardUpgrade::OnConversionReserve});
    _subscriptions.Add(UIConversionListItem::onClearConversionReserves,
                       {this, &UIDashboardUpgrade::OnClearConversionReserves});
    _subscriptions.Add(GameScene::onStartGame, {this, &UIDashboardUpgrade::Initialize});
    UIDashboardMode::OnStart();
    // If the game was set up before this screen started, onStartGame may have passed already, so
    // setup is tried at once.
    if (GameScene::isInitialized()) Initialize();
}

void UIDashboardUpgrade::OnDestroy() {
    UIDashboardMode::OnDestroy();
    _subscriptions.Clear();
}

void UIDashboardUpgrade::Initialize() {
    if (m_bInitialized || !isOpend() || !CloudManager::isDataLoaded()) return;
    // Set only after the three checks pass, so a call that comes too early leaves a later one to
    // do the work.
    m_bInitialized = true;
    if (m_uiTeam) m_uiTeam->SetTeam(UserManager::teamNormal());
    ApplyMode();
}

void UIDashboardUpgrade::ApplyMode() {
    const bool converting = s_eMode == UPGRADE_MODE::CONVERSION;
    // Runs for each tab, as it also stops the list of the tab being left.
    ListUnits();
    if (s_eMode == UPGRADE_MODE::RUNE) ListRunes();
    if (converting) {
        if (m_makerRuneItem) m_makerRuneItem->ClearChildren();
        ListConversionItems();
    }

    GameObjectExtensions::SetActiveIndex(m_objPages, s_eMode);
    GameObjectExtensions::SetActiveIndex(m_objTabMarks, s_eMode);
    GameObjectExtensions::SetActiveAll(m_objConversionList, converting);
    GameObjectExtensions::SetActiveAll(m_objOutConversionList, !converting);
    // Raised last, so that listeners find lists and pages already switched.
    onMode.Call(s_eMode);
}

void UIDashboardUpgrade::ListUnits() {
    if (m_uiUnitNormalList) {
        m_uiUnitNormalList->StopList();
        if (s_eMode == UPGRADE_MODE::NORMAL)
            m_uiUnitNormalList->SetUnitList(AllCharactersOf<HalvekCharNormal>());
    }
    if (m_uiUnitHeroList) {
        m_uiUnitHeroList->StopList();
        if (s_eMode == UPGRADE_MODE::HERO) m_uiUnitHeroList->SetUnitList(AllCharactersOf<HalvekCharHero>());
    }
}

void UIDashboardUpgrade::ListRunes() {
    if (!m_makerRuneItem) return;
    m_makerRuneItem->ClearChildren();
    for (const auto& [id, rune] : HalvekRune::Table()) {
        m_makerRuneItem->CreateChild<UIRuneListItem>()->InitRuneRecord(RuneManager::GetRecord(id));
    }
}

void UIDashboardUpgrade::ListConversionItems() {
    // Goes first: the new rows read the table as they are set up, and the event also resets the
    // amounts on display.
    UIConversionListItem::ClearConversionReserves();
    if (!m_makerConversionInven || !m_makerConversionReserve) return;

    ClearConversionItems();
    for (const auto& [id, hero] : UserManager::heroes()) {
        // Both rows are made up front; reserving then only changes counts and reveals or hides
        // rows, without creating any.
        m_makerConversionInven->CreateChild<UIConversionListItem>()->InitializeInventory(hero);
        m_makerConversionReserve->CreateChild<UIConversionListItem>()->InitializeReserve(hero);
    }
}

void UIDashboardUpgrade::ClearConversionItems() {
    if (m_makerConversionInven) m_makerConversionInven->ClearChildren();
    if (m_makerConversionReserve) m_makerConversionReserve->ClearChildren();
}

void UIDashboardUpgrade::ShowConversionTerms() {
    std::int64_t soul = 0, pieces = 0, shinyPieces = 0;
    // The call returns the price and fills the three other amounts through its reference
    // arguments.
    const std::int64_t price = UserManager::GetHeroConversionPrice(UIConversionListItem::converionReserves(),
                                                                   soul, pieces, shinyPieces);

    if (m_uiConversionPrice) m_uiConversionPrice->SetAmount(CURRENCY::GOLD, price);
    if (m_uiConversionSoulStone) m_uiConversionSoulStone->SetAmount(CURRENCY::SOUL_STONE, soul);
    if (m_uiConversionPiece) m_uiConversionPiece->SetAmount(CURRENCY::PIECE, pieces);
    if (m_uiConversionPieceShiny) m_uiConversionPieceShiny->SetAmount(CURRENCY::PIECE_SHINY, shinyPieces);
}

} // namespace halvek
