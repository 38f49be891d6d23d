#pragma once

#include "engine/scene/component.h"
#include "foundation/events/event_ex.h"

namespace halvek {

/// Asks the player for a review at every few requests, until they have once gone to the review page.
class UIRequestReview : public Component {
public:
    static constexpr auto PREFS_KEY_REVIEW = "PREFS_KEY_REVIEW";

    /// A listener asks the question its own way, and is given what a yes must run.
    static inline EventEx::Type<EventEx::On<>> onRequestStoreReview;

    static void Describe(Fields<UIRequestReview>& fields);

    static void RequestStoreReview();
    static void OnClickReview();

private:
    void OnStart() override;

    std::string m_szUrlAppStore;
    /// Left empty, it is the setting "links.review".
    std::string m_szUrlGooglePlay;
    int m_iRepeatInterval = 5;
    std::string m_szReviewTitle = "Did you enjoy the game?";
    std::string m_szReviewMessage = "Please rate the game";

    static inline std::string MARKET_URL;
    static inline int s_iCurrentCheckCount = 0;
    static inline int s_iRepeatInterval = 0;
    static inline std::string s_szReviewTitle;
    static inline std::string s_szReviewMessage;
};

} // namespace halvek
