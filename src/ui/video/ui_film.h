#pragma once

#include "ui/framework/ui_popup_base.h"

namespace halvek {

class Label;
class Slider;

/// Plays the game's own short film as the rewarded video. It closes by itself at the end, and closing it
/// sooner forfeits the reward. Time spent minimised does not count as watching.
class UIFilm : public UIPopupBase {
public:
    static void Describe(Fields<UIFilm>& fields);

private:
    void OnStart() override;
    void Update() override;

    bool Play(Handler<void()> onWatched, Handler<void()> onClosed);
    void ShowProgress();

    float _seconds = 5.0f;
    Ref<Slider> _progress;
    Ref<Label> _countdown;

    float _elapsed = 0.0f;
    Handler<void()> _onWatched;
};

} // namespace halvek
