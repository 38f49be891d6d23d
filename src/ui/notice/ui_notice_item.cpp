/*
 * Prints the title and start date of a notice, and passes that notice to UISystemNotice when the
 * row is clicked.
 */
#include "ui/notice/ui_notice_item.h"

#include "engine/widgets/label.h"
#include "framework/localization/text_ex.h"
#include "ui/system/ui_system_notice.h"

namespace halvek {

void UINoticeItem::Describe(Fields<UINoticeItem>& fields) {
    HALVEK_FIELDS(fields, m_txtTitle, m_txtStartDate);
    HALVEK_ACTIONS(fields, OnClickDetail);
}

void UINoticeItem::Initialize(std::shared_ptr<FirebaseNoticeData> notice) {
    // The row shares ownership, so OnClickDetail can still hand the notice over after the board's
    // list has been replaced.
    m_noticeData = std::move(notice);
    if (!m_noticeData) return object().SetActive(false);

    TextEx::SetLocalizedText(m_txtTitle, m_noticeData->title());
    if (m_txtStartDate) m_txtStartDate->SetText(m_noticeData->startTime().ToString("yyyy-M-d"));
}

void UINoticeItem::OnClickDetail() {
    if (UISystemNotice::instance) UISystemNotice::instance->ShowNotice(m_noticeData);
}

} // namespace halvek
