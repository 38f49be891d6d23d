/*
 * Fills one mail's row and counts down the time it has left. Initialize copies the id and the
 * expiry out of the record, and SetExpireTime decides whether a countdown runs at all. Update then
 * drives CountDown until the time is up, when the row hides itself.
 */
#include "ui/mail/ui_mail_box_item.h"

#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "foundation/util/game_object_extensions.h"
#include "foundation/util/number_extensions.h"
#include "framework/localization/text_ex.h"
#include "framework/time/time_manager.h"
#include "services/mail/firebase_cloud_mail_box.h"
#include "ui/framework/button_ex.h"

namespace halvek {

void UIMailBoxItem::Describe(Fields<UIMailBoxItem>& fields) {
    HALVEK_FIELDS(fields, m_txtTitle, m_txtBody, m_btnRecv, m_txtSendTime, m_txtExpireTime,
                  m_sliderExpireTime, m_objExpireTime);
}

void UIMailBoxItem::Initialize(const IMailData* mail) {
    m_iMailID = mail ? mail->ID() : 0;
    // Has to be set before SetExpireTime, which reads it; MaxValue marks a mail that does not
    // expire.
    m_dateExpire = mail ? mail->expireTime() : DateTime::MaxValue;
    // Differs from any real countdown, so the first CountDown sees a change and draws, even when
    // the row is filled again with the same time left.
    m_iRemainSec = std::numeric_limits<std::int64_t>::max();

    // A text that is no id shows as itself, so a mail can also use the game's own translations.
    TextEx::SetLocalizedText(m_txtTitle, mail ? mail->title() : "");
    TextEx::SetLocalizedText(m_txtBody, mail ? mail->body() : "");
    SetSendTime(mail ? mail->sendTime() : DateTime::MinValue);
    SetExpireTime(mail ? mail->expireHours() : 0);
    SetAttachment(mail ? mail->attachments() : Attachments());
}

void UIMailBoxItem::SetSendTime(DateTime date) {
    if (m_txtSendTime) m_txtSendTime->SetText(date.ToString("yyyy-M-d HH:mm"));
}

void UIMailBoxItem::SetExpireTime(int hours) {
    const bool expires = m_dateExpire != DateTime::MaxValue;
    GameObjectExtensions::SafeSetActive(m_objExpireTime, expires);
    if (!expires) {
        // Zero keeps Update from calling CountDown.
        m_iRemainSec = 0;
        return;
    }
    // The hours give only the full scale, such as 0 to 86400 for 24 hours; the position comes from
    // CountDown.
    if (m_sliderExpireTime)
        m_sliderExpireTime->SetRange(0.0f, static_cast<float>(hours) * TimeManager::SECONDS_PER_HOUR);
    CountDown();
}

void UIMailBoxItem::OnClickRecv() {
    FirebaseCloudMailBox::RequestRecvMail(m_iMailID);
}

void UIMailBoxItem::OnStart() {
    ButtonEx::AddListnerOnClick(m_btnRecv, {this, &UIMailBoxItem::OnClickRecv});
}

void UIMailBoxItem::Update() {
    if (m_iRemainSec > 0) CountDown();
}

void UIMailBoxItem::CountDown() {
    // Rounded up, so 0.2 seconds left still count as 1 and the row does not vanish early.
    const auto seconds =
        ToInt<std::int64_t>(std::ceil((m_dateExpire - TimeManager::LocalNow()).TotalSeconds()));
    // Called on every update, but the widgets change only when the whole second does. The new
    // value is stored first, so reaching 0 also stops Update.
    if (std::exchange(m_iRemainSec, seconds) == seconds) return;

    // The limits serve the text: an overdue mail reads as 0, and a very long time does not
    // overflow the int.
    const auto shown =
        static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
    if (m_txtExpireTime) m_txtExpireTime->SetText(IntExtensions::RemainSecondsToString(shown));
    if (m_sliderExpireTime) m_sliderExpireTime->SetValue(static_cast<float>(seconds));
    if (seconds <= 0) object().SetActive(false);
}

} // namespace halvek
