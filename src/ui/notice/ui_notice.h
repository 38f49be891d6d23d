#pragma once

#include "services/config/firebase_notice_data.h"
#include "ui/framework/ui_popup_global.h"

namespace halvek {

class ChildMaker;

/// The popup that lists the notice board, newest first. Opening it asks the server for news.
class UINotice : public UIPopupGlobal<UINotice> {
public:
    static void Describe(Fields<UINotice>& fields);

    using UIPopupGlobal::Open;
    void Open(EventEx::On<> onClose) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnFirebaseNoticeList(const NoticeList* notices);

    Ref<Object> m_objItemRoot;
    Ref<Object> m_prefabItem;
    /// Shown while there is no notice.
    Ref<Object> m_objEmpty;
    Ref<ChildMaker> m_makerItem;
};

} // namespace halvek
