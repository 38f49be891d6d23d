/*
 * Adds attachments to a mail's row. The base class calls SetAttachment as the last step of
 * Initialize, and the rewards are rebuilt there each time.
 */
#include "ui/mail/ui_mail_item.h"

#include "engine/reflect/fields.h"
#include "framework/core/child_maker.h"
#include "game/meta/mail/mail_manager.h"
#include "ui/reward/ui_reward_item.h"

namespace halvek {

void UIMailItem::Describe(Fields<UIMailItem>& fields) {
    fields.Base<UIMailBoxItem>();
    HALVEK_FIELDS(fields, m_objAttachmentRoot, m_prefabAttachment);
}

void UIMailItem::SetAttachment(const Attachments& attachments) {
    // The maker comes from OnCreate, so that must have run before Initialize for attachments to
    // appear.
    if (!m_makerAttachment) return;
    m_makerAttachment->ClearChildren();

    // Each attachment is asked for both kinds of amount; the empty one adds no item.
    const auto show = [this](auto amount) {
        if (!amount.isEmpty()) m_makerAttachment->CreateChild<UIRewardItem>()->SetReward(amount);
    };
    for (const IAttachment* attachment : attachments) {
        show(MailManager::GetCurrencyAmount(attachment));
        show(MailManager::GetUnitAmount(attachment));
    }
}

void UIMailItem::OnCreate() {
    if (!m_makerAttachment)
        m_makerAttachment = ChildMaker::CreateChildMaker(m_objAttachmentRoot, m_prefabAttachment);
}

} // namespace halvek
