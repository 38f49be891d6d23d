/*
 * Holds one coupon record and answers the two questions asked before it is paid: whether it is
 * meant for this player, and whether the given time lies within its dates. Its attachments have
 * the same type as those of a mail.
 */
#pragma once

#include "engine/reflect/fields.h"
#include "services/mail/firebase_mail_data.h"

namespace halvek {

/// A coupon as the remote configuration holds it. Its dates are local, and both count as valid.
struct FirebaseCouponData {
    using AttachmentData = FirebaseMailData::AttachmentData;

    static void Describe(Fields<FirebaseCouponData>& fields) {
        HALVEK_FIELDS(fields, m_szID, m_szName, m_szTargetUserID, m_dateStart, m_dateEnd, m_lstAttachments);
    }

    const std::string& ID() const { return m_szID; }
    const std::string& name() const { return m_szName; }
    const std::string& targetUserID() const { return m_szTargetUserID; }
    DateTime startTime() const { return m_dateStart; }
    DateTime endTime() const { return m_dateEnd; }
    const std::vector<AttachmentData>& attachments() const { return m_lstAttachments; }

    // With an end of 7 May 00:00, that very moment still counts, but 7 May 00:01 does not. To
    // cover the whole day, the end has to carry a time late in it.
    bool IsAvailable(DateTime time) const { return time >= startTime() && time <= endTime(); }
    bool IsAddressedTo(const std::string& userId) const {
        return m_szTargetUserID.empty() || m_szTargetUserID == userId;
    }

    std::string m_szID;
    std::string m_szName;
    /// Empty for everybody.
    std::string m_szTargetUserID;
    // Left at these defaults, the two dates exclude no time at all.
    DateTimeExtensions::JsonData m_dateStart = DateTime::MinValue;
    DateTimeExtensions::JsonData m_dateEnd = DateTime::MaxValue;
    std::vector<AttachmentData> m_lstAttachments;
};

} // namespace halvek
