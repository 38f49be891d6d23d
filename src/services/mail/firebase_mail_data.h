/*
 * Holds one mail record and offers it to the screens through IMailData. The mail boxes use its
 * three checks: IsReserved decides whether it still waits, while IsExpired and IsAddressedTo
 * decide whether it can be received. The fields are public and filled by way of Describe, and the
 * defaults matter where a record leaves something out.
 */
#pragma once

#include <memory>

#include "foundation/util/date_time_extensions.h"
#include "services/mail/mail_data.h"

namespace halvek {

/// A mail as the remote configuration holds it.
struct FirebaseMailData : IMailData {
    struct AttachmentData : IAttachment {
        static void Describe(Fields<AttachmentData>& fields);

        AttachmentData() = default;
        AttachmentData(std::string key, std::string value)
            : m_szKey(std::move(key)), m_szValue(std::move(value)) {}

        const std::string& key() const override { return m_szKey; }
        const std::string& value() const override { return m_szValue; }

        std::string m_szKey;
        std::string m_szValue;
    };

    static void Describe(Fields<FirebaseMailData>& fields);

    int ID() const override { return m_iID; }
    MAIL_TYPE type() const override { return m_eType; }
    std::string title() const override;
    std::string body() const override;
    DateTime sendTime() const override { return m_dateSendMail; }
    DateTime expireTime() const override;
    int expireHours() const override { return m_iExpireHours; }
    Attachments attachments() const override;

    // Both comparisons are strict, so the limits themselves belong to the mail's life: sent at
    // 10:00 with 2 hours to run, it is released at 10:00 and can still be received at 12:00.
    bool IsReserved(DateTime time) const { return sendTime() > time; }
    bool IsExpired(DateTime time) const { return time > expireTime(); }
    bool IsAddressedTo(const std::string& userId) const {
        return m_szTargetUserID.empty() || m_szTargetUserID == userId;
    }

    // Listed ids are above 0, so a record left at 0 matches none of them and is turned down when
    // it is read.
    int m_iID = 0;
    MAIL_TYPE m_eType = MAIL_TYPE::NORMAL;
    std::string m_szTitle;
    std::string m_szBody;
    /// Empty for everybody.
    std::string m_szTargetUserID;
    // A mail left without a date stays in the queue, since this moment is ahead of any present
    // time.
    DateTimeExtensions::JsonData m_dateSendMail = DateTime::MaxValue;
    int m_iExpireHours = 0;
    std::vector<AttachmentData> m_lstAttachments;
};

using MailList = std::vector<std::shared_ptr<FirebaseMailData>>;

} // namespace halvek
