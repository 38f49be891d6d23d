/*
 * Shows the exploration screen from the observable state of ExploreManager and sends clicks back
 * to it as requests. Each observer stores its own value, refreshes its label and calls
 * ApplyButtons, which weighs the three stored numbers together. The list of found characters is
 * rebuilt whenever the opened value is reported as true.
 */
#include "ui/explore/ui_explore.h"

#include "engine/core/format.h"
#include "engine/widgets/button.h"
#include "foundation/util/number_extensions.h"
#include "framework/core/child_maker.h"
#include "game/meta/explore/explore_manager.h"
#include "ui/common/optional_widgets.h"
#include "ui/explore/ui_explore_unit.h"

namespace halvek {

void UIExplore::Describe(Fields<UIExplore>& fields) {
    fields.Base<UIDashboardMode>();
    HALVEK_FIELDS(fields, m_txtTicketCount, m_txtTicketGenRemain, m_objExplore, m_btnExploreAd,
                  m_objExploreUnavailable, m_txtExploreAdCooltime, m_objItemRoot, m_prefabItem);
    HALVEK_ACTIONS(fields, OnClickExplore, OnClickAdExplore);
}

void UIExplore::OnClickExplore() {
    ExploreManager::ReqExplore();
}

void UIExplore::OnClickAdExplore() {
    ExploreManager::ReqAdExplore();
}

void UIExplore::OnStart() {
    UIDashboardMode::OnStart();
    ExploreManager::isOpened().AddObserver({this, &UIExplore::OnOpened}, true);
    ExploreManager::exploreTicketCount().AddObserver({this, &UIExplore::OnTicketCount}, true);
    ExploreManager::ticketGenRemainTIme().AddObserver({this, &UIExplore::OnTicketCooltime}, true);
    ExploreManager::adExploreCoolRemainTime().AddObserver({this, &UIExplore::OnAdCooltime}, true);
}

// Each pair of object and method added in OnStart is removed here. A new observer needs a line in
// both, since the observed values belong to ExploreManager and not to this screen.
void UIExplore::OnDestroy() {
    UIDashboardMode::OnDestroy();
    ExploreManager::isOpened().DelObserver({this, &UIExplore::OnOpened});
    ExploreManager::exploreTicketCount().DelObserver({this, &UIExplore::OnTicketCount});
    ExploreManager::ticketGenRemainTIme().DelObserver({this, &UIExplore::OnTicketCooltime});
    ExploreManager::adExploreCoolRemainTime().DelObserver({this, &UIExplore::OnAdCooltime});
}

void UIExplore::OnOpened(const ObEncBool& opened) {
    // A report of false leaves the entries as they are.
    if (!opened.Value()) return;
    // The maker is created on the first opening and reused afterwards.
    if (!m_makerItem) m_makerItem = ChildMaker::CreateChildMaker(m_objItemRoot, m_prefabItem);
    if (!m_makerItem) return;

    // Cleared first, so that a second opening does not append the same results again.
    m_makerItem->ClearChildren();
    for (const auto& result : ExploreManager::exploreResults()) {
        m_makerItem->CreateChild<UIExploreUnit>()->InitResult(*result);
    }
}

void UIExplore::OnTicketCount(const ObEncInt& tickets) {
    m_iRemainTicket = tickets.Value();
    Show::Text(m_txtTicketCount, Format("{0}/{1}", m_iRemainTicket, ExploreManager::MAX_TICKET));
    ApplyButtons();
}

void UIExplore::OnTicketCooltime(const ObInt& seconds) {
    m_iTicketCooltime = seconds.Value();
    const std::string time = IntExtensions::FromSecondsToText(m_iTicketCooltime);
    // The wait appears in brackets only while it runs; at 0 the label is emptied.
    Show::Text(m_txtTicketGenRemain, m_iTicketCooltime > 0 ? Format("({0})", time) : "");
    ApplyButtons();
}

void UIExplore::OnAdCooltime(const ObInt& seconds) {
    m_iAdCooltime = seconds.Value();
    Show::Text(m_txtExploreAdCooltime, IntExtensions::FromSecondsToText(m_iAdCooltime));
    Show::If(m_txtExploreAdCooltime, m_iAdCooltime > 0);
    ApplyButtons();
}

// Shows one of three objects. Any ticket brings up the normal button. Without one, the shorter
// wait decides: 60 seconds to a ticket against 300 to an ad shows the unavailable object, while
// 300 against 60 shows the ad button, greyed until its wait ends. A tie goes to the ad.
void UIExplore::ApplyButtons() const {
    const bool hasTicket = m_iRemainTicket > 0;
    const bool isTicketSooner = m_iTicketCooltime < m_iAdCooltime;
    Show::If(m_objExplore, hasTicket);
    Show::If(m_objExploreUnavailable, !hasTicket && isTicketSooner);
    Show::If(m_btnExploreAd, !hasTicket && !isTicketSooner);
    // An ad wait of 0 cannot be beaten by a ticket wait of 0 or more, so without tickets a ready
    // ad is offered and can be pressed.
    if (m_btnExploreAd) m_btnExploreAd->SetInteractable(m_iAdCooltime <= 0);
}

} // namespace halvek
