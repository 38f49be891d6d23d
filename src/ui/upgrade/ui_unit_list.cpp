/*
 * Gives the rows of both lists their click action and keeps the hero list in order. The base class
 * adds the rows one by one through AddUnitItem, and the hero list sorts again when a hero is
 * opened or the detail popup closes.
 */
#include "ui/upgrade/ui_unit_list.h"

#include "game/data/profile/user_manager.h"
#include "ui/upgrade/ui_unit_detail_info.h"

namespace halvek {

Ref<UIUnitListItem> UIUnitListNormal::AddUnitItem(const std::shared_ptr<ICharacter>& argCharacter) {
    const Ref<UIUnitListItem> item = UIUnitListBase::AddUnitItem(argCharacter);
    if (item) item->SetClickEvent(&UIUnitDetailInfo::OpenNormalDetail);
    return item;
}

void UIUnitListHero::Sort() {
    // While the list is filling, m_units has a value and the rows start over in the new order. The
    // list is passed as a copy, which matters because SetUnitList resets m_units on its way.
    if (m_units) return SetUnitList(*m_units);
    SortListItems(SortUnits(AllCharactersOf<HalvekCharHero>()));
}

UIUnitListHero::Characters UIUnitListHero::SortUnits(Characters argCharacters) const {
    const auto levelOf = [](const std::shared_ptr<ICharacter>& row) {
        const auto hero = UserManager::GetHero(row->Id());
        return hero ? hero->level() : 0;
    };

    // Of equal levels the later hero comes first; those not owned keep their order.
    const auto unowned =
        std::ranges::stable_partition(argCharacters, [&](auto& row) { return levelOf(row) > 0; });
    // For A at level 5, B not owned, C at 5 and D at 8, the partition gives A C D B, the reversal
    // D C A B, and the stable sort keeps C before A.
    std::reverse(argCharacters.begin(), unowned.begin());
    std::ranges::stable_sort(argCharacters, std::greater(), levelOf);
    return argCharacters;
}

Ref<UIUnitListItem> UIUnitListHero::AddUnitItem(const std::shared_ptr<ICharacter>& argCharacter) {
    const Ref<UIUnitListItem> item = UIUnitListBase::AddUnitItem(argCharacter);
    if (item) item->SetClickEvent(&UIUnitDetailInfo::OpenHeroDetail);
    return item;
}

void UIUnitListHero::OnStart() {
    _subscriptions.Add(UserManager::onUnitHeroOpened, {this, [this](const UserManager::Hero&) { Sort(); }});
    _subscriptions.Add(UIUnitDetailInfo::onClosed, {this, &UIUnitListHero::Sort});
}

} // namespace halvek
