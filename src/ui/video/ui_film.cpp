/*
 * Measures unscaled time in an open popup and reports the film as watched only when the full
 * length is reached. OnStart installs Play as the entry point in HouseFilm and then closes the
 * popup until it is called.
 */
#include "ui/video/ui_film.h"

#include "engine/online/house_film.h"
#include "engine/time/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "foundation/util/number_extensions.h"

namespace halvek {

void UIFilm::Describe(Fields<UIFilm>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, _seconds, _progress, _countdown);
}

void UIFilm::OnStart() {
    HouseFilm::play = {this, &UIFilm::Play};
    CloseSilently();
}

void UIFilm::Update() {
    if (!isOpend()) return;
    _elapsed += Time::unscaledDeltaTime();
    if (_elapsed < _seconds) return ShowProgress();
    // Comes before Close, so the reward is reported ahead of the closing.
    _onWatched();
    Close();
}

bool UIFilm::Play(Handler<void()> onWatched, Handler<void()> onClosed) {
    // A film already running keeps its own callbacks; the caller learns of the refusal from the
    // result.
    if (isOpend()) return false;
    _elapsed = 0.0f;
    _onWatched = std::move(onWatched);
    Open(std::move(onClosed));
    ShowProgress();
    return true;
}

void UIFilm::ShowProgress() {
    _progress->SetNormalizedValue(_elapsed / _seconds);
    _countdown->SetText(std::to_string(FloatExtensions::RemainSecondsToInt(_seconds - _elapsed)));
}

} // namespace halvek
