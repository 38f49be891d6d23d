/*
 * Spends gold, research points, gems and upgrade offers by tapping the buttons that a player
 * would. The chores share a pattern: pick a purchase from the profile's data, show the screen,
 * find the row or button, then tap until nothing is left to buy, a tap fails or, in all but
 * RaiseRunes, kMostPurchases is reached. BestToLevel and BestResearch do the picking for levels
 * and research, and both favour what the guide asks for.
 */
#include "game/data/profile/unit_generator.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/rune/rune_manager.h"
#include "playtest/bot/chores.h"
#include "playtest/bot/guide_step.h"
#include "playtest/bot/hands.h"
#include "playtest/sight.h"
#include "ui/laboratory/ui_lab_list_item.h"
#include "ui/upgrade/ui_unit_list_item.h"

#include <fmt/format.h>

namespace halvek {
namespace {

/// Keeps a shopping trip short enough for the room not to fill up meanwhile.
constexpr int kMostPurchases = 60;

// In the order of laboratoryTab, which counts from 1.
constexpr std::string_view kLabTabs[] = {"Laboratory/Combat", "Laboratory/Barracks", "Laboratory/Expedition"};

/// How much the bot will pay for a level of a research, against one that is not listed.
constexpr std::pair<OPTION, float> kResearchTastes[] = {
    {OPTION::HAS_ALL_ATTACK_MULTI, 6}, {OPTION::HAS_NEUTRAL_ATTACK_MULTI, 3},
    {OPTION::UNIT_SUMMON_COOLTIME, 5}, {OPTION::HAS_ALL_HITPOINT_MULTI, 2},
    {OPTION::SKIP_STAGE_AMOUNT, 6},    {OPTION::SKIP_STAGE_MAX_COUNT, 6}};

// Matches the id that `idOf` reads from the row component, not the text shown. Empty when the list
// is not found or has no such row, which callers take as a reason to stop or to change the tab.
template <class Row>
Ref<Object> FindRow(std::string_view list, int (Row::*idOf)() const, int id) {
    const Ref<Object> root = Sight::Find(list);
    if (!root) return {};
    for (const Ref<Row>& row : root->GetComponentsInChildren<Row>()) {
        if (std::invoke(idOf, *row) == id) return &row->object();
    }
    return {};
}

Ref<Object> ShowRowOf(Hands& hands, const Unit& unit) {
    const std::string_view list = unit.isHeroUnit() ? "Upgrade/HeroList" : "Upgrade/SoldierList";
    if (!hands.Show(DASHBOARD_MODE::UPGRADE)) return {};
    // The list is looked for first, so that a run of purchases does not tap the tab again each
    // time.
    if (!Sight::Find(list)) hands.Tap(unit.isHeroUnit() ? "Upgrade/HeroesTab" : "Upgrade/SoldiersTab");
    return FindRow(list, &UIUnitListItem::characterID, unit.characterID());
}

std::int64_t LevelPrice(const Unit& unit) {
    return unit.halvekCharData()->GetLevelUpGold(unit.level());
}

/// The unit whose next level gives the team the most attack for its gold, unless the guide names another.
std::shared_ptr<Unit> BestToLevel() {
    if (const auto step = GuideAsksFor(QUEST_TYPE::UNIT_LEVEL_UP_NORMAL)) {
        if (const auto unit = UserManager::GetUnit(step->QuestSubType)) return unit;
    }
    OrderedMap<int, float> worths;
    for (int slot = 0; slot < UserManager::MAX_TEAM_MEMBER_COUNT; ++slot) {
        const auto unit = UserManager::GetUserUnit(UserManager::teamNormal()->GetMemberCharID(slot));
        if (!unit || unit->level() >= unit->halvekCharData()->maxLevel()) continue;
        const float gain = unit->GetAttackPower(unit->level() + 1) - unit->attackPower();
        // Attack gained per gold: 12 more for 300 gold is worth 0.04. A character found in two
        // slots adds up to 0.08.
        worths[unit->characterID()] += gain / static_cast<float>(LevelPrice(*unit));
    }
    if (worths.empty()) return nullptr;
    const auto best = std::ranges::max_element(worths, {}, [](const auto& entry) { return entry.second; });
    return UserManager::GetUserUnit(best->first);
}

float PriceForTaste(const HalvekLab& research) {
    const auto step = GuideAsksFor(QUEST_TYPE::OPTION_LEVEL_UP);
    // At 0 the guide's research goes ahead of any that has a price.
    if (step && step->QuestSubType == static_cast<int>(research.researchOption())) return 0.0f;
    const auto taste =
        std::ranges::find(kResearchTastes, research.researchOption(), &std::pair<OPTION, float>::first);
    const auto price = static_cast<float>(research.GetPrice(UserManager::GetLabLevel(research.Key)));
    // Serves only to compare: a price of 600 with a taste of 6 ranks level with an unlisted
    // research at 100. BestResearch checks the money against the real price.
    return taste == std::end(kResearchTastes) ? price : price / taste->second;
}

/// The best buy in a currency, if it is affordable: otherwise the bot saves up for it.
std::shared_ptr<HalvekLab> BestResearch(CURRENCY currency, std::int64_t reserve) {
    std::shared_ptr<HalvekLab> best;
    for (const auto& [id, research] : HalvekLab::Table()) {
        if (research->priceType() != currency || UserManager::GetLabLevel(id) >= research->maxLevel())
            continue;
        if (!best || PriceForTaste(*research) < PriceForTaste(*best)) best = research;
    }
    if (!best) return nullptr;
    const std::int64_t price = best->GetPrice(UserManager::GetLabLevel(best->Key));
    // The choice is made before the money is looked at, so a cheaper second best is not bought
    // instead. A price of 80 with a reserve of 50 needs 130.
    return UserManager::GetMoney(currency) >= price + reserve ? best : nullptr;
}

/// Evolves, or buys the last upgrade on offer, since the later slots give more.
bool ImproveShownHero(Hands& hands, const HeroUpgradeIndicator& offers) {
    if (offers.isEvolvable()) return hands.Tap("Detail/Evolve") && hands.Tap("Message/Ok");
    // Goes from the last slot down to 1, so one call buys a single upgrade and the caller's loop
    // does the rest.
    for (int slot = std::tuple_size_v<HeroOptionLevels>; slot >= 1; --slot) {
        if (offers.GetUpgradable(slot))
            return hands.TapQuickly(Sight::Find(fmt::format("Detail/Option{}/Buy", slot)));
    }
    return false;
}

} // namespace

bool Chores::LevelUp(Hands& hands) {
    int bought = 0;
    for (; bought < kMostPurchases; ++bought) {
        // Chosen anew for each purchase, since a level changes both the gain and the price.
        const std::shared_ptr<Unit> unit = BestToLevel();
        if (!unit || LevelPrice(*unit) > UserManager::userGold().Value()) break;
        const Ref<Object> row = ShowRowOf(hands, *unit);
        if (!row || !hands.TapQuickly(row->Find("LevelUp/Buy"))) break;
    }
    // False when nothing was bought, even if the screen was changed, so the turn goes on to the
    // next chore.
    return bought > 0;
}

bool Chores::ImproveHeroes(Hands& hands) {
    for (const auto& [id, hero] : UserManager::heroes()) {
        const auto offers = UserManager::GetHeroUpgradeIndicator(id);
        if (!offers || !offers->isEvolveOrUpgradeAvailable()) continue;
        // A hero outside the team is passed over unless it can evolve.
        if (!offers->isEvolvable() && !UserManager::IsTeamMember(hero)) continue;

        const Ref<Object> row = ShowRowOf(hands, *hero);
        if (!row || !hands.Tap(row->Find("Texts/Heading/Name"))) return false;
        for (int bought = 0; bought < kMostPurchases && ImproveShownHero(hands, *offers); ++bought) {
        }
        // One hero a call: the others wait for a later try.
        return true;
    }
    return false;
}

bool Chores::Research(Hands& hands) {
    if (!UserManager::isLabAvailable()) return false;
    int bought = 0;
    for (; bought < kMostPurchases; ++bought) {
        auto research = BestResearch(CURRENCY::R_POINT, 0);
        // Gems come second, and only beyond the price of a speed-up, which stays in hand.
        if (!research) research = BestResearch(CURRENCY::GEM, UnitGenerator::SPEED_UP_PRICE);
        if (!research || !hands.Show(DASHBOARD_MODE::LABORATORY)) break;

        const auto findRow = [&] { return FindRow("Laboratory/Rows", &UILabListItem::labID, research->Key); };
        if (!findRow()) hands.Tap(kLabTabs[research->laboratoryTab() - 1]);
        // Looked up again, as the tap on a tab may have changed which rows there are.
        const Ref<Object> row = findRow();
        if (!row || !hands.TapQuickly(row->Find("Research"))) break;
    }
    return bought > 0;
}

bool Chores::RaiseRunes(Hands& hands) {
    if (!RuneManager::runeUpgradable().Value()) return false;
    if (!hands.Show(DASHBOARD_MODE::UPGRADE) || !hands.Tap("Upgrade/RunesTab")) return false;
    int row = 0;
    for (const auto& [id, rune] : HalvekRune::Table()) {
        // `row` counts each rune in table order, also those that cannot be raised, so that the
        // number in the path stays in step with the table.
        const Ref<Object> button = Sight::Find(fmt::format("RuneList/Content/{}/Raise", row++));
        // The level is read afresh each time round, so the loop stops once the rune can go no
        // higher for now or the button is out of reach.
        while (RuneRecord::IsUpgradable(rune, RuneManager::GetRecord(id)->level()) &&
               hands.TapQuickly(button)) {
        }
    }
    return true;
}

} // namespace halvek
