#pragma once

#include "foundation/values/observable_type.h"
#include "ui/framework/ui_base_indicator.h"

namespace halvek {

class ExploreResult;

/// Counts what exploration offers for nothing: tickets, and free attempts to recruit.
class UIExploreIndicator : public UIBaseIndicator {
private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnTicketCount(const ObEncInt&) { Recount(); }
    void OnChanged(std::shared_ptr<ExploreResult>) { Recount(); }
    void Recount();

    int m_iRemainTicket = 0;
    int m_iRecruitCount = 0;
};

} // namespace halvek
