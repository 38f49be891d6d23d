#pragma once

#include "foundation/events/subscriptions.h"
#include "ui/framework/ui_popup_global.h"

namespace halvek {

class Label;

/// Says why a request was refused. The owners of the state only raise their events; this popup listens to
/// all of them, and a newer message replaces the one shown. When it has nothing else to say, it tells of any
/// trouble with the saved game.
class UISystemPopup : public UIPopupGlobal<UISystemPopup> {
public:
    static void Describe(Fields<UISystemPopup>& fields);

    /// Without a popup in the scene nothing shows, and the callback is never called.
    static void OpenMessage(std::string argMessage, EventEx::On<> argOnClose = {});

    /// All of these are text ids.
    void SetMessage(std::string argMsg);
    void SetMessageFormat(std::string argMsg, std::string szFormat);

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    void ListenToProfile();
    void ListenToFeatures();
    void OnLimitRewardedTime(int index, float endTime);
    void Show(std::string message, std::string format = {});

    template <class... Args>
    void Report(EventEx::Type<Args...>& event, const char* message) {
        _subscriptions.Add(event, {this, [this, message](Args...) { Show(message); }});
    }

    Ref<Label> m_txtMessage;
    Subscriptions _subscriptions;
};

} // namespace halvek
