/*
 * Counts review requests and asks at every s_iRepeatInterval-th one, through a listener or else a
 * yes/no popup. OnStart copies the component's values into statics, because the request is static
 * and has no instance to read; until then MARKET_URL is empty and requests return uncounted.
 */
#include "ui/share/ui_request_review.h"

#include "engine/core/application.h"
#include "engine/storage/settings.h"
#include "foundation/prefs/encrypt_prefs.h"
#include "ui/framework/ui_popup_yes_no.h"

namespace halvek {

void UIRequestReview::Describe(Fields<UIRequestReview>& fields) {
    HALVEK_FIELDS(fields, m_szUrlAppStore, m_szUrlGooglePlay, m_iRepeatInterval, m_szReviewTitle,
                  m_szReviewMessage);
}

void UIRequestReview::RequestStoreReview() {
    if (MARKET_URL.empty() || EncryptPrefs::GetBool(PREFS_KEY_REVIEW)) return;
    // With an interval of 5, four calls only count and the fifth asks.
    if (++s_iCurrentCheckCount < s_iRepeatInterval) return;

    s_iCurrentCheckCount = 0;
    if (onRequestStoreReview.Call(&OnClickReview)) return;
    UIPopupYesNo::RequestOpen(s_szReviewTitle, s_szReviewMessage, &OnClickReview);
}

void UIRequestReview::OnClickReview() {
    Application::OpenURL(MARKET_URL);
    EncryptPrefs::SetBool(PREFS_KEY_REVIEW, true);
}

void UIRequestReview::OnStart() {
    MARKET_URL = m_szUrlGooglePlay.empty() ? Settings::GetString("links.review") : m_szUrlGooglePlay;
    s_iRepeatInterval = m_iRepeatInterval;
    s_szReviewTitle = m_szReviewTitle;
    s_szReviewMessage = m_szReviewMessage;
}

} // namespace halvek
