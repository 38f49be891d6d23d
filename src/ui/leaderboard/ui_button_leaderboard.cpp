/*
 * Opens a leaderboard on a click, signing the player in first if needed. In that case the id is
 * kept in shared static state until the sign-in event arrives, so the latest click decides which
 * board opens.
 */
#include "ui/leaderboard/ui_button_leaderboard.h"

#include "engine/cloud/leaderboards.h"
#include "foundation/util/debug.h"
#include "ui/framework/button_ex.h"

namespace halvek {

void UIButtonLeaderboard::Describe(Fields<UIButtonLeaderboard>& fields) {
    HALVEK_FIELDS(fields, m_button, m_internalID);
}

void UIButtonLeaderboard::OnButtonClicked() {
    const std::string id = Leaderboards::GetPlatformID(m_internalID);
    if (Cloud::IsSignedIn()) return Leaderboards::ShowOverlay(id);
    // Subscribing before the sign-in starts means that an immediate answer is not missed.
    SubscribeEvent(id);
    Cloud::SignIn();
}

void UIButtonLeaderboard::SubscribeEvent(std::string szPlatformID) {
    s_reqPlatformID = std::move(szPlatformID);
    Cloud::onSignedInChanged.Add(&OnSignedInChanged);
}

void UIButtonLeaderboard::OnSignedInChanged(bool isSignedIn) {
    // The handler serves one answer, even a failed one, so a later sign-in does not open a board
    // unasked.
    Cloud::onSignedInChanged.Remove(&OnSignedInChanged);
    if (isSignedIn) Leaderboards::ShowOverlay(s_reqPlatformID);
}

void UIButtonLeaderboard::OnCreate() {
    if (!m_button) m_button = GetComponent<Button>();
    if (!m_button) Debug::LogError("A leaderboard button needs a Button");
}

void UIButtonLeaderboard::OnStart() {
    ButtonEx::AddListnerOnClick(m_button, {this, &UIButtonLeaderboard::OnButtonClicked});
}

void UIButtonLeaderboard::OnDestroy() {
    if (m_button) m_button->onClick.Remove({this, &UIButtonLeaderboard::OnButtonClicked});
    Cloud::onSignedInChanged.Remove(&OnSignedInChanged);
}

} // namespace halvek
