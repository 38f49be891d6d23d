/*
 * Lists the notices held by FirebaseConfig, one row for each. OnStart draws those already known,
 * and opening the popup asks for a refresh, whose result comes back through onFirebaseNoticeList.
 * Until then the earlier rows stay in view.
 */
#include "ui/notice/ui_notice.h"

#include <ranges>

#include "foundation/util/game_object_extensions.h"
#include "framework/core/child_maker.h"
#include "services/config/firebase_config.h"
#include "ui/notice/ui_notice_item.h"

namespace halvek {

void UINotice::Describe(Fields<UINotice>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_objItemRoot, m_prefabItem, m_objEmpty);
}

void UINotice::Open(EventEx::On<> onClose) {
    UIPopupGlobal::Open(std::move(onClose));
    FirebaseConfig::RefreshNoticeBoard();
}

void UINotice::OnCreate() {
    UIPopupGlobal::OnCreate();
    m_makerItem = ChildMaker::CreateChildMaker(m_objItemRoot, m_prefabItem);
}

void UINotice::OnStart() {
    FirebaseConfig::onFirebaseNoticeList.Add({this, &UINotice::OnFirebaseNoticeList});
    OnFirebaseNoticeList(&FirebaseConfig::notices());
    CloseSilently();
}

void UINotice::OnDestroy() {
    UIPopupGlobal::OnDestroy();
    FirebaseConfig::onFirebaseNoticeList.Delete({this, &UINotice::OnFirebaseNoticeList});
}

void UINotice::OnFirebaseNoticeList(const NoticeList* notices) {
    // A null list leaves the present rows alone, whereas an empty list clears them and shows
    // m_objEmpty.
    if (!notices || !m_makerItem) return;
    m_makerItem->ClearChildren();
    // Walking backwards turns the list A, B, C into the rows C, B, A.
    for (const auto& notice : std::views::reverse(*notices)) {
        if (notice) m_makerItem->CreateChild<UINoticeItem>()->Initialize(notice);
    }
    GameObjectExtensions::SafeSetActive(m_objEmpty, notices->empty());
}

} // namespace halvek
