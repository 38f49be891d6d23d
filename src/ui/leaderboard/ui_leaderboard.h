#pragma once

#include "ui/framework/ui_popup_base.h"

namespace halvek {

class Label;
struct Leaderboard;

/// The player's own record and place on one board.
class UILeaderboardRow : public Component {
public:
    static void Describe(Fields<UILeaderboardRow>& fields);

    /// Hides unless its board is among these.
    void Show(const std::vector<Leaderboard>& boards);

private:
    std::string _board;
    Ref<Label> _score;
    Ref<Label> _rank;
};

/// The leaderboard view: it opens when the service is asked to show its boards, and fills the rows below it.
class UILeaderboard : public UIPopupBase {
private:
    void OnStart() override;
    void OnDestroy() override;

    void OnShowOverlay(const std::vector<Leaderboard>& boards);
};

} // namespace halvek
