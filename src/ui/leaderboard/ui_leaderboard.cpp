#include "ui/leaderboard/ui_leaderboard.h"

#include "engine/cloud/leaderboards.h"
#include "engine/core/format.h"
#include "engine/widgets/label.h"
#include "framework/localization/string_localizer.h"

namespace halvek {

void UILeaderboardRow::Describe(Fields<UILeaderboardRow>& fields) {
    HALVEK_FIELDS(fields, _board, _score, _rank);
}

void UILeaderboardRow::Show(const std::vector<Leaderboard>& boards) {
    const auto board = std::ranges::find(boards, _board, &Leaderboard::name);
    object().SetActive(board != boards.end());
    if (board == boards.end()) return;

    const auto own = std::ranges::find(board->scores, Leaderboards::LocalUserID(), &LeaderboardScore::userID);
    if (own == board->scores.end() || own->value == 0) {
        _score->SetText("-");
        _rank->SetText(StringLocalizer::GetLocalizedString("TXT_LEADERBOARD_NONE"));
    } else {
        _score->SetText(FormatValue(own->value, "n0"));
        _rank->SetText(Format(StringLocalizer::GetLocalizedString("TXT_LEADERBOARD_RANK"), own->rank));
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
