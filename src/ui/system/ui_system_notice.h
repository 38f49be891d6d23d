#pragma once

#include "foundation/events/subscriptions.h"
#include "ui/framework/ui_popup_global.h"

namespace halvek {

class Label;
struct FirebaseNoticeData;

/// Shows the operator's unseen notices one after another, and the demand to update an outdated game. Nothing
/// replaces the demand, and closing it opens the store page and quits.
class UISystemNotice : public UIPopupGlobal<UISystemNotice> {
public:
    static void Describe(Fields<UISystemNotice>& fields);

    /// An empty text shows as the word for a notice.
    static void SetText(Ref<Label> argText, std::string argMsg);
    static void QuitApplication();

    void ShowNotice(const std::shared_ptr<FirebaseNoticeData>& argNotice);

    /// Shows the next notice that is not too old; closing it shows the one after.
    void PopNotice();

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnFirebaseNoticeList();
    void OnInvalidClientVersion();
    void GoToUpdate();
    void Show(const FirebaseNoticeData& notice, EventEx::On<> onClose);

    Ref<Label> m_txtTitle;
    Ref<Label> m_txtMessage;
    int m_iPassNoticeDays = 15;

    bool _demandsUpdate = false;

    /// Only the first list starts the queue.
    Subscriptions _firstList;
};

} // namespace halvek
