#include "game/data/profile/user_manager.h"
#include "game/data/tables/halvek_evolve_price.h"
#include "playtest/script.h"
#include "playtest/vocabulary.h"

namespace halvek {
namespace {

/// A hero with hundreds of copies, one step short of the top in level, grade and every option.
void GrantVeteran(const std::string& id) {
    constexpr int kCopies = 300;
    const int characterId = ToInt(ParseNumber(id));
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

} // namespace

void AddUpgradeWords(Vocabulary& words) {
    words.givens["veteran"] = &GrantVeteran;
}

} // namespace halvek
