/*
 * Builds the notice board from the remote values and hands out its unseen notices one at a time. A
 * listed id leads to its own record, and s_iNoticeCheckedIndex walks the resulting list while a
 * saved date remembers what was seen.
 */
#include "framework/time/time_manager.h"
#include "services/config/firebase_config.h"
#include "services/config/remote_text.h"

namespace halvek {

void FirebaseConfig::RefreshNoticeBoard() {
    // A started fetch answers later. If none starts and the configuration is not ready, no event
    // is raised.
    if (FetchAsync(&OnConfigFetched) || !isInitialized.value()) return;
    if (s_bInitializedNotice) {
        onFirebaseNoticeList.Call(&s_lstNotices);
    } else {
        OnConfigFetched(true);
    }
}

void FirebaseConfig::OnConfigFetched(bool success) {
    // With no board yet, the values kept from an earlier launch are better than none.
    const bool rebuilds = success || (!s_bInitializedNotice && !GetString(KEY_NOTICE_ID_LIST).empty());
    if (rebuilds) {
        s_lstNotices.clear();
        // The old position refers to the discarded list.
        s_iNoticeCheckedIndex = -1;

        const DateTime now = TimeManager::LocalNow();
        const auto ids = SplitAt(GetString(KEY_NOTICE_ID_LIST), DELIMETER_NOTICE_ID_LIST, EmptyParts::Drop);
        for (const std::int64_t id : ListedIds<std::int64_t>(ids)) {
            const auto notice = ReadNotice(id);
            if (notice && !notice->IsExpired(now) && !notice->IsReserved(now)) s_lstNotices.push_back(notice);
        }
        if (!ids.empty()) s_bInitializedNotice = true;
    }
    onFirebaseNoticeList.Call(rebuilds ? &s_lstNotices : nullptr);
}

std::shared_ptr<FirebaseNoticeData> FirebaseConfig::ReadNotice(std::int64_t id) {
    auto notice = GetValue<FirebaseNoticeData>(KEY_NOTICE_ID_PREFIX + std::to_string(id));
    // The id must equal the record's start in ticks, or the notice is left out.
    if (notice && notice->ID() == id) return notice;
    Debug::LogErrorFormat("Notice {0} has no record that starts at that time", id);
    return nullptr;
}

std::shared_ptr<FirebaseNoticeData> FirebaseConfig::PopNextNotice() {
    if (!s_bInitializedNotice) return nullptr;

    const int count = static_cast<int>(s_lstNotices.size());
    int& cursor = s_iNoticeCheckedIndex;
    if (cursor >= 0 && cursor < count) {
        // The maximum keeps the date from moving back. After starts of 100 and 300, a notice from
        // 200 counts as seen unless it repeats.
        s_dateNoticeCheck.SetValue(std::max(noticeCheckTime(), s_lstNotices[cursor]->startTime()));
    }
    const DateTime seenUntil = noticeCheckTime();
    // Stops at count, so further calls keep returning null until a rebuild.
    while (cursor < count && ++cursor < count) {
        if (!s_lstNotices[cursor]->IsChecked(seenUntil)) return s_lstNotices[cursor];
    }
    return nullptr;
}

} // namespace halvek
