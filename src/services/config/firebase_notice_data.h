#pragma once

#include <memory>
#include <vector>

#include "foundation/util/date_time_extensions.h"

namespace halvek {

/// An announcement from the makers. Its dates are local, and its start in ticks is also its id.
struct FirebaseNoticeData {
    static void Describe(Fields<FirebaseNoticeData>& fields);

    std::int64_t ID() const { return startTime().Ticks(); }
    DateTime startTime() const { return m_dateStart; }
    DateTime expireTime() const { return m_dateExpire; }
    bool isRepeat() const { return m_bRepeat; }
    /// In the current language.
    std::string title() const;
    std::string body() const;

    bool IsExpired(DateTime time) const { return time > expireTime(); }
    bool IsReserved(DateTime time) const { return startTime() > time; }
    /// Whether a player who has seen everything up to `time` has seen this.
    bool IsChecked(DateTime time) const { return !m_bRepeat && time >= startTime(); }

    DateTimeExtensions::JsonData m_dateStart = DateTime::MinValue;
    std::string m_szTitle;
    std::string m_szBody;
    bool m_bRepeat = false;
    DateTimeExtensions::JsonData m_dateExpire = DateTime::MaxValue;
};

using NoticeList = std::vector<std::shared_ptr<FirebaseNoticeData>>;

} // namespace halvek
