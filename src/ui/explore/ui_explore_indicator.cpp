/*
 * Keeps a badge count equal to the tickets plus the unused recruit attempts. A ticket change, a
 * changed result and the end of user loading all lead to the same Recount.
 */
#include "ui/explore/ui_explore_indicator.h"

#include "game/data/profile/user_manager.h"
#include "game/meta/explore/explore_manager.h"

namespace halvek {

void UIExploreIndicator::OnCreate() {
    ExploreManager::exploreTicketCount().AddObserver({this, &UIExploreIndicator::OnTicketCount}, true);
    ExploreResult::onChanged.Add({this, &UIExploreIndicator::OnChanged});
    UserManager::onLoadComplete.Add({this, &UIExploreIndicator::Recount});
}

void UIExploreIndicator::OnDestroy() {
    ExploreManager::exploreTicketCount().DelObserver({this, &UIExploreIndicator::OnTicketCount});
    ExploreResult::onChanged.Delete({this, &UIExploreIndicator::OnChanged});
    UserManager::onLoadComplete.Delete({this, &UIExploreIndicator::Recount});
}

// Reads everything afresh instead of adding differences, so the order of events does not matter.
// With 2 tickets and open results that have 3 and 1 attempts left, the badge gets 6; recruited
// results add nothing.
void UIExploreIndicator::Recount() {
    m_iRemainTicket = ExploreManager::exploreTicketCount().Value();
    m_iRecruitCount = 0;
    for (const auto& result : ExploreManager::exploreResults()) {
        if (!result->isRecruited()) m_iRecruitCount += result->remainCount();
    }
    UpdateCount(m_iRemainTicket + m_iRecruitCount);
}

} // namespace halvek
