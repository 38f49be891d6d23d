/*
 * Passes balance changes from the player's data on to currency widgets. UIUserBalance watches one
 * fixed currency from start to destruction, while UIUserElementCoin can move its observer from one
 * element's coins to another's.
 */
#include "ui/common/ui_user_balance.h"

#include "game/data/profile/stage_element.h"
#include "game/data/profile/user_manager.h"

namespace halvek {

void UIUserBalance::OnStart() {
    UserManager::AddMoneyObserver(_currency, {this, &UIUserBalance::OnBalance}, true);
}

void UIUserBalance::OnDestroy() {
    UserManager::DelMoneyObserver(_currency, {this, &UIUserBalance::OnBalance});
}

void UIUserBalance::OnBalance(const ObEncLong& balance) {
    if (_widget) _widget->SetAmount(_currency, balance.Value());
}

void UIUserElementCoin::Describe(Fields<UIUserElementCoin>& fields) {
    HALVEK_FIELDS(fields, m_uiCoin, m_eElement);
}

void UIUserElementCoin::SetElement(CharacterElement argElement) {
    if (argElement == m_eElement) return;
    // The old coins are let go first, so only the current element reports here. The new element is
    // stored before observing, because OnCoin derives the currency from it.
    ReleaseElement();
    m_eElement = argElement;
    ApplyElement();
}

void UIUserElementCoin::ApplyElement() {
    m_stageElement = UserManager::GetStageElement(m_eElement).shared_from_this();
    m_stageElement->coin().AddObserver({this, &UIUserElementCoin::OnCoin}, true);
}

void UIUserElementCoin::ReleaseElement() {
    if (m_stageElement) m_stageElement->coin().DelObserver({this, &UIUserElementCoin::OnCoin});
    m_stageElement = nullptr;
}

void UIUserElementCoin::OnCoin(const ObEncLong& coin) {
    if (m_uiCoin) m_uiCoin->SetAmount(ElementExtensions::GetCurrency(m_eElement), coin.Value());
}

} // namespace halvek
