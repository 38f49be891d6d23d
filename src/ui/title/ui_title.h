#pragma once

#include "foundation/events/subscriptions.h"
#include "ui/framework/local_object.h"
#include "ui/framework/ui_popup_base.h"

namespace halvek {

/// Covers the screen while the first battle is prepared, offers the start button, and closes once that
/// battle has begun.
class UITitle : public UIPopupBase {
public:
    static void Describe(Fields<UITitle>& fields);

    void OnClickStart();
    void SetReady(bool argReady);
    void SetEnter();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnLanguage(StringLocalizer::LANGUAGE language);
    void ShowOnly(const Ref<Object>& state);

    std::vector<LocalObject> m_localObjects;
    Ref<Object> m_objLoading;

    /// Holds the start button, which is therefore out of reach in the other states.
    Ref<Object> m_objReady;
    Ref<Object> m_objEnter;

    Subscriptions _subscriptions;
};

} // namespace halvek
