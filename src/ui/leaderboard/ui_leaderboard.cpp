/*
 * Fills the rows from the boards that the overlay event hands over, then opens the popup. The view
 * subscribes when it starts and stays subscribed while closed, since the event is what brings it
 * up. Each row finds its own board by name and the local player's score within it.
 */
#include "ui/leaderboard/ui_leaderboard.h"

#include "engine/cloud/leaderboards.h"
#include "engine/core/format.h"
#include "engine/widgets/label.h"
#include "framework/localization/text_ex.h"

namespace halvek {

void UILeaderboardRow::Describe(Fields<UILeaderboardRow>& fields) {
    HALVEK_FIELDS(fields, _board, _score, _rank);
}

void UILeaderboardRow::Show(const std::vector<Leaderboard>& boards) {
    const auto board = std::ranges::find(boards, _board, &Leaderboard::name);
    // Set on each call, so a row hidden for one list can come back with a later one.
    object().SetActive(board != boards.end());
    if (board == boards.end()) return;

    const auto own = std::ranges::find(board->scores, Leaderboards::LocalUserID(), &LeaderboardScore::userID);
    // A value of 0 counts as no record, so the row shows a dash even if the board lists the
    // player.
    if (own == board->scores.end() || own->value == 0) {
        _score->SetText("-");
        TextEx::SetLocalizedText(_rank, "TXT_LEADERBOARD_NONE");
    } else {
        _score->SetText(FormatValue(own->value, "n0"));
        TextEx::SetLocalizedTextFormat(_rank, std::to_string(own->rank), "TXT_LEADERBOARD_RANK");
    }
}

void UILeaderboard::OnStart() {
    Leaderboards::onShowOverlay.Add({this, &UILeaderboard::OnShowOverlay});
    CloseSilently();
}

void UILeaderboard::OnDestroy() {
    UIPopupBase::OnDestroy();
    Leaderboards::onShowOverlay.Remove({this, &UILeaderboard::OnShowOverlay});
}

void UILeaderboard::OnShowOverlay(const std::vector<Leaderboard>& boards) {
    for (const auto& row : object().GetComponentsInChildren<UILeaderboardRow>(Search::All)) row->Show(boards);
    Open();
}

} // namespace halvek
