#include "game/data/profile/user_manager.h"
#include "game/data/tables/halvek_evolve_price.h"
#include "game/meta/explore/explore_manager.h"
#include "playtest/script.h"
#include "playtest/vocabulary.h"
#include "services/config/firebase_config.h"

namespace halvek {
namespace {

/// A hero with hundreds of copies, one step short of the top in level, grade and every option.
void GrantVeteran(const std::string& id) {
    constexpr int kCopies = 300;
    const int characterId = ParseInteger(id);
    UserManager::AddHero(characterId, kCopies);
    const UserManager::Hero hero = UserManager::GetHero(characterId);
    if (!hero) throw std::runtime_error("no such hero");

    hero->LevelUp(hero->heroData()->maxLevel() - hero->level() - 1);
    // Evolving is announced in a popup, which nobody asked for.
    const auto listeners = std::exchange(UnitHero::onEvolve, {});
    for (int grade = hero->evolveGrade() + 1; grade < HalvekEvolvePrice::MAX_EVOLVE_GRADE(); ++grade) {
        hero->Evolve();
    }
    UnitHero::onEvolve = listeners;
    for (int slot = 1; slot <= kHeroOptionCount; ++slot) {
        const int top = hero->GetOptionUpgradeData(slot)->maxLevel();
        for (int level = hero->GetOptionLevel(slot) + 1; level < top; ++level) hero->UpgradeOption(slot);
    }
}

/// "joined" or "declined": announces an attempt that was never made, so nobody is gained.
void AnnounceRecruit(const std::string& outcome) {
    const auto result = ExploreResult::CreateExploreResult(0);
    const auto figure = std::make_shared<UnitInstance>(result->characterID(), Vector2(0.0f));
    ExploreManager::onRecruitUnit.Call(result, outcome == "joined" ? figure : nullptr);
}

} // namespace

void AddUpgradeWords(Vocabulary& words) {
    words.givens["veteran"] = &GrantVeteran;
    words.givens["recruit_outcome"] = &AnnounceRecruit;
    words.givens["client"] = [](const std::string& state) {
        if (state != "outdated") throw std::runtime_error("expected outdated");
        FirebaseConfig::onInvalidClientVersion.Call();
    };
}

} // namespace halvek
