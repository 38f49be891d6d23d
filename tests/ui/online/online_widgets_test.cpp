/*
 * Checks the widgets that lean on ads, web downloads, cloud sign-in, mail and the system shell,
 * with fakes that answer requests and record what was asked. A test builds a small tree from a
 * JSON description, acts on it and then reads the tree, the fakes or the logged events. The
 * helpers run frames after a build, a click or an ad report, so that work put off to a later frame
 * is done before a check. Tests of videos and of promotions have fixtures of their own on top of
 * the common one.
 */
#include <filesystem>

#include "engine/cloud/leaderboards.h"
#include "engine/render/texture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "services/mail/firebase_mail_data.h"
#include "support/event_log.h"
#include "support/online_test.h"
#include "ui/mail/ui_mail_box_item.h"
#include "ui/online_ui_types.h"
#include "ui/promotion/cross_promotion.h"
#include "ui/screenshot/ui_screen_shot.h"
#include "ui/share/ui_request_review.h"
#include "ui/video/ui_button_rv_daily_count.h"
#include "ui/video/ui_popup_rv_limit.h"

namespace halvek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OnlineWidgetsTest : public OnlineTest {
protected:
    OnlineWidgetsTest() { RegisterOnlineUiTypes(); }

    static Ref<Object> Start(std::string_view description) {
        const Ref<Object> object = Build(description);
        RunFrames();
        return object;
    }

    // Raises the click event directly, with no pointer or hit test, so the button needs no place
    // on a screen.
    static void Click(Ref<Object> button) {
        button->GetComponent<Button>()->onClick.Invoke();
        RunFrames(3);
    }

    static std::string TextOf(Ref<Object> label) { return label->GetComponent<Label>()->text(); }
};

class VideoButtonTest : public OnlineWidgetsTest {
protected:
    // Consent is given but no video has loaded yet: a test that wants one calls FinishLoading,
    // directly or through Watch.
    void SetUp() override {
        Launch();
        ads->giveConsent();
        RunFrames();
    }

    // The handler keeps a reference to payments, so the caller's counter must outlive any showing
    // that could still pay this button.
    Ref<Object> AddButton(int& payments) {
        const Ref<Object> button = Start(R"({"RectTransform": {}, "Button": {}, "children": {"Look": {}},
            "UIButtonRV": {"m_uiHandle": {"m_btnReward": ".", "m_objButton": "Look"}, "m_isRewardAgain": true, "m_isHideUnloaded": true}})");
        button->GetComponent<UIButtonRV>()->m_eventOnRewardComplete.Add([&] { ++payments; });
        return button;
    }

    /// `reports` has an E for earned, a C for closed and an F for a failure to show.
    void Watch(Ref<Object> button, std::string_view reports) {
        ads->FinishLoading();
        RunFrames();
        Click(button);
        // A copy, so that every report goes to this showing even if the ads put new callbacks in
        // their place meanwhile, for instance for the second pair in "ECEC".
        const RewardedAdCallbacks showing = ads->report;
        for (const char report : reports) {
            if (report == 'E') showing.earned();
            if (report == 'C') showing.closed();
            if (report == 'F') showing.failedToShow("No screen");
            RunFrames();
        }
    }
};

// "CE" has the reward reported after the closing and must still pay, while "ECEC" repeats both
// reports and must pay once. The last "EC" shows that the same button still works after a failed
// showing.
TEST_F(VideoButtonTest, AVideoPaysOnceInEitherOrderAndNotWhenSkipped) {
    const std::pair<const char*, int> showings[] = {{"EC", 1},   {"CE", 1}, {"C", 0},
                                                    {"ECEC", 1}, {"F", 0},  {"EC", 1}};
    int payments = 0;
    const Ref<Object> button = AddButton(payments);
    for (const auto& [reports, expected] : showings) {
        Watch(button, reports);
        // The exchange sets the count back to zero, so each showing is judged alone.
        EXPECT_EQ(std::exchange(payments, 0), expected) << reports;
    }
}

TEST_F(VideoButtonTest, OnlyTheButtonThatStartedTheVideoIsPaid) {
    int skipped = 0;
    int destroyed = 0;
    int watched = 0;
    // The first two buttons have each had a showing that ended unpaid; one of them still exists
    // and the other is destroyed. Neither may pick up the reward of the third.
    Watch(AddButton(skipped), "C");
    const Ref<Object> doomed = AddButton(destroyed);
    Watch(doomed, "C");
    doomed->Destroy();
    Watch(AddButton(watched), "EC");
    EXPECT_EQ((std::array{skipped, destroyed, watched}), (std::array{0, 0, 1}));
}

TEST_F(VideoButtonTest, WithoutAVideoItHidesAndAClickSaysSo) {
    int payments = 0;
    const Ref<Object> button = AddButton(payments);
    EventLog unavailable(UIButtonRV::onVideoUnavailable);
    // Nothing has loaded, so Look is hidden, yet the click still reaches the button on the parent
    // and must report the missing video once. Loading alone then brings Look back.
    Click(button);
    EXPECT_FALSE(button->Find("Look")->activeSelf());
    EXPECT_EQ(unavailable.count(), 1);
    EXPECT_EQ(TakeEventNames().back(), "RewardVideo_FailedPlay");

    ads->FinishLoading();
    RunFrames();
    EXPECT_TRUE(button->Find("Look")->activeSelf());
}

TEST_F(VideoButtonTest, TheDailyButtonFollowsItsCounter) {
    CloudDailyObEncInt counter("VIDEOS", ConflictRule::Latest, 5, 5, &TimeManager::GetLocalTime, 0);
    counter.SetValue(3);
    const Ref<Object> button =
        Start(R"({"UIButtonRvDailyCount": {"m_txtRemainCount": "Left", "m_objNoCount": "Spent"},
        "children": {"Left": {"RectTransform": {}, "Label": {}}, "Spent": {}}})");
    button->GetComponent<UIButtonRvDailyCount>()->SetDailyValue(&counter);
    EXPECT_EQ(TextOf(button->Find("Left")), "3/5");
    EXPECT_FALSE(button->Find("Spent")->activeSelf());
    // The label and the mark follow the counter itself: SetDailyValue is not called again and no
    // frame is run.
    counter.SetValue(0);
    EXPECT_EQ(TextOf(button->Find("Left")), "0/5");
    EXPECT_TRUE(button->Find("Spent")->activeSelf());
}

TEST_F(VideoButtonTest, TheTimeLimitGrowsWithEachRewardAndThenStartsOver) {
    const Ref<Object> popup =
        Start(R"({"UIPopupRvLimit": {"m_txtMessage": "Message", "m_txtRemainSec": "Left"},
        "children": {"Message": {"RectTransform": {}, "Label": {}}, "Left": {"RectTransform": {}, "Label": {}}}})");
    // The places are swapped on purpose of the check below: "2: 30s" can only come out if the time
    // is the first argument and the count the second.
    UIPopupRvLimit::SetLimitMessageFormat("{1}:{0}");
    UIButtonRV::SetRewardedTime();
    UIButtonRV::SetRewardedTime();
    // Two rewards give a limit of 30 seconds. After 10.5 of them 19.5 are left, which the popup
    // rounds up to 00:20.
    RunSeconds(10.5);
    EXPECT_FALSE(UIButtonRV::CheckRewardedTime());
    RunFrames();
    EXPECT_EQ(TextOf(popup->Find("Message")), "2: 30s");
    EXPECT_EQ(TextOf(popup->Find("Left")), "00:20");

    UIButtonRV::SetRewardedTime();
    Loop::RunFrame(50);
    EXPECT_TRUE(UIButtonRV::CheckRewardedTime());
    // The fourth reward is over after 3.1 seconds, although the second still held after 10.5, so
    // the limit has gone back to a short one.
    UIButtonRV::SetRewardedTime();
    RunSeconds(3.1);
    EXPECT_TRUE(UIButtonRV::CheckRewardedTime());
}

class PromotionTest : public OnlineWidgetsTest {
protected:
    static constexpr auto kListUrl = "https://games.test/list";

    // The pixels are all zero, so two pictures of the same side have the same bytes and a saved
    // file can be compared with a new Picture(4).
    static std::string Picture(int side) {
        return Bitmap{side, side, std::vector<std::uint8_t>(side * side * Bitmap::kChannels)}.EncodePng();
    }

    void Serve(const std::string& url, std::string body) {
        platform.web->responses[url] = {.status = 200, .body = std::move(body)};
    }

    /// On a fresh launch; tells whether the popup opened.
    bool Promote(const std::string& imageUrl, const std::string& storeUrl = "https://store.test/?id=7") {
        // Launching anew for each call makes a second Promote stand for the next start of the
        // game, when only what was saved to disk can spare a download.
        Launch();
        const Json item =
            Json::Members{{"name", "Other"}, {"imageUrl", imageUrl}, {"urlGooglePlay", storeUrl}};
        Serve(kListUrl, Json(Json::Members{{"items", Json::Array{item}}}).Dump());
        popup = Start(R"({"CrossPromotion": {"m_objPopup": "Root", "m_btnCrossLink": "Root"},
            "children": {"Root": {"RectTransform": {}, "Button": {}}}})")
                    ->Find("Root");
        CrossPromotion::Initialize(kListUrl, "Other");
        // Leaves time for the list to arrive first and then the picture it names; the popup may
        // open only after both.
        RunFrames(5);
        return popup->activeSelf();
    }

    Ref<Object> popup;
};

TEST_F(PromotionTest, APictureIsDownloadedOnceUnlessItsCopyIsDamaged) {
    // Decoded, the last part of this address reads "../../other.png". The copy must still land in
    // CrossImage as other.png, so the name is what follows the last slash after decoding.
    const std::string url = "https://games.test/art/..%2F..%2Fother.png";
    Serve(url, Picture(4));
    EXPECT_TRUE(Promote(url));
    EXPECT_TRUE(Promote(url));
    EXPECT_EQ(std::ranges::count(platform.web->requested, url), 1);

    // A copy that cannot be read must not block the popup: the picture is fetched again and the
    // file overwritten with good bytes.
    folder.Write("CrossImage/other.png", "damaged");
    EXPECT_TRUE(Promote(url));
    EXPECT_EQ(ContentsOfFile(folder / "CrossImage/other.png"), Picture(4));

    Click(popup);
    // The store address already has a query, so the referrer is joined with "&". Its own "=" and
    // "&" are encoded as %3D and %26, which keeps the whole campaign text inside one parameter.
    EXPECT_THAT(
        shell->opened,
        ElementsAre(
            "https://store.test/"
            "?id=7&referrer=utm_source%3DCrossPromotion%26utm_medium%3Dpopup%26utm_campaign%3Dhalvek"));
    EXPECT_EQ(TakeEventNames().back(), "CROSS_PROMOTION_CLICKED");
}

TEST_F(PromotionTest, AHostileListCanNeitherReadNorWriteNorOpenWhatItLikes) {
    // The fake web would answer this address with a good picture, so a closed popup proves that
    // the address itself was refused and not that nothing came back.
    Serve("file:///pictures/a.png", Picture(4));
    Serve("https://games.test/huge.png", Picture(1100));
    Serve("https://games.test/text.png", "no picture");
    // The header of one pixel, before the data of a million.
    constexpr std::size_t kHeaderBytes = 33;
    // A PNG starts with an 8-byte signature and a 25-byte chunk that holds its size, 33 bytes in
    // all. This file therefore claims one pixel while its data unpacks to 1000 by 1000.
    Serve("https://games.test/bomb.png",
          Picture(1).substr(0, kHeaderBytes) + Picture(1000).substr(kHeaderBytes));
    for (const char* url : {"", "file:///pictures/a.png", "https://games.test/huge.png",
                            "https://games.test/text.png", "https://games.test/bomb.png"}) {
        EXPECT_FALSE(Promote(url)) << url;
    }

    // The name decodes to "..", which cannot serve as a file name. The picture is still shown but
    // not stored, and the missing folder confirms that none of the refused ones were stored
    // either.
    Serve("https://games.test/%2E%2E", Picture(4));
    EXPECT_TRUE(Promote("https://games.test/%2E%2E", "file:///bin/sh"));
    Click(popup);
    EXPECT_THAT(shell->opened, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder / "CrossImage"));

    // Here items is a number and not an array. Such a list is dropped whole, and the one item read
    // before stays.
    Serve(kListUrl, R"({"items": 3})");
    CrossPromotion::Initialize(kListUrl, "Another");
    RunFrames(3);
    EXPECT_EQ(CrossPromotion::info().items.size(), 1u);
}

TEST_F(OnlineWidgetsTest, LinkButtonsShowAndWorkOnlyWithAnAddress) {
    constexpr auto kButtons = R"({"children": {
        "Share": {"RectTransform": {}, "Button": {}, "UIButtonShareUlkor": {}},
        "Link": {"RectTransform": {}, "Button": {}, "UIButtonLink": {}},
        "Social": {"RectTransform": {}, "Button": {}, "UIButtonSocial": {"m_eType": "INSTAGRAM"}}}})";
    for (const Object& button : Start(kButtons)->children())
        EXPECT_FALSE(button.activeSelf()) << button.name();

    for (const std::string name : {"store.marketUrl", "links.publisher", "links.instagram.appPrefix",
                                   "links.instagram.webPrefix", "links.instagram.pageId"}) {
        // Each setting gets its own last part with the dot as its value, so
        // "links.instagram.pageId" becomes ".pageId" and the opened addresses show which settings
        // they were made of.
        Settings::Set(name, name.substr(name.rfind('.')));
    }
    for (Object& button : Start(kButtons)->children()) {
        EXPECT_TRUE(button.activeSelf()) << button.name();
        Click(button);
    }
    // The buttons are clicked in the order of the tree. The social one accounts for the last two
    // entries, trying the address for the app first and then the one for the web.
    EXPECT_THAT(shell->opened, ElementsAre(".publisher", ".appPrefix.pageId", ".webPrefix.pageId"));
    EXPECT_THAT(shell->shared.at(0).text, testing::EndsWith("\n.marketUrl"));
    EXPECT_EQ(TakeEventNames().back(), "ShareApp");
}

TEST_F(OnlineWidgetsTest, AReviewIsAskedForAtEveryFifthRequestUntilItIsGiven) {
    Start(R"({"UIRequestReview": {"m_szUrlGooglePlay": "https://store.test/review"}})");
    EventLog asked(UIRequestReview::onRequestStoreReview);
    for (int request = 1; request <= 10; ++request) {
        UIRequestReview::RequestStoreReview();
        // Whole division gives 0 for requests 1 to 4, 1 for 5 to 9 and 2 for the tenth.
        EXPECT_EQ(asked.count(), request / 5);
    }
    // The event passes a callback for giving the review. Once it has run, five more requests,
    // which would have been enough for a third question, ask nothing.
    std::get<0>(asked.calls.back())();
    for (int request = 0; request < 5; ++request) UIRequestReview::RequestStoreReview();
    EXPECT_EQ(asked.count(), 2);
    EXPECT_THAT(shell->opened, ElementsAre("https://store.test/review"));
}

TEST_F(OnlineWidgetsTest, TheLeaderboardOpensOnlyOnceASignInSucceeds) {
    // Set before the launch, so that a sign-in made while launching would fail too. The second
    // click must then sign in by itself, with no new launch.
    platform.cloud->failing = {FakeCloudStore::Operation::SignIn};
    Launch();
    const Ref<Object> view = Start(R"({"UILeaderboard": {}})");
    const Ref<Object> button = Start(R"({"RectTransform": {}, "Button": {}, "UIButtonLeaderboard": {}})");
    Click(button);
    EXPECT_FALSE(view->activeSelf());
    platform.cloud->failing.clear();
    Click(button);
    EXPECT_TRUE(view->activeSelf());
}

TEST_F(OnlineWidgetsTest, AMailRowCountsDownAndHidesAtTheEnd) {
    const Ref<Object> row =
        Start(R"({"RectTransform": {}, "Slider": {}, "UIMailBoxItem": {"m_sliderExpireTime": "."}})");
    FirebaseMailData mail;
    // Sent 23 hours ago and kept for 24, so 1/24 of the time is left. One more hour brings it to
    // exactly zero, where the row must already be hidden.
    mail.m_dateSendMail = TimeManager::LocalNow().AddHours(-23);
    mail.m_iExpireHours = 24;
    row->GetComponent<UIMailBoxItem>()->Initialize(&mail);
    EXPECT_FLOAT_EQ(row->GetComponent<Slider>()->normalizedValue(), 1.0f / 24);
    PassTime(TimeSpan::FromHours(1));
    EXPECT_FALSE(row->activeSelf());
}

TEST_F(OnlineWidgetsTest, ACaptureDeletesOnlyEarlierShareFilesAndBringsBackWhatItHid) {
    const Ref<Object> tool = Start(
        R"({"UIScreenShot": {"m_uiHandle": {"m_arrHideObjects": ["Menu"]}}, "children": {"Menu": {}}})");
    EXPECT_EQ(UIScreenShot::GetSavePath(), folder / "2030-03-01_09-00-00_screenshot_screenshot.png");
    // This name ends like the path above and counts as an earlier share file; holiday.png lies in
    // the same folder without that ending and must survive.
    const std::string shared = folder.Write("earlier_screenshot_screenshot.png", "old");
    const std::string holiday = folder.Write("holiday.png", "dear");

    // The menu is hidden at once, but the capture waits for a frame. It fails here, and even so
    // the menu has to come back and the old share file has to be gone.
    tool->GetComponent<UIScreenShot>()->OpenScreenShot();
    EXPECT_FALSE(tool->Find("Menu")->activeSelf());
    RunFrames();
    EXPECT_THAT(Errors::Take(), ElementsAre(testing::HasSubstr("Taking a screenshot")))
        << "nothing draws here";
    EXPECT_TRUE(tool->Find("Menu")->activeSelf());
    EXPECT_FALSE(std::filesystem::exists(shared));
    EXPECT_TRUE(std::filesystem::exists(holiday));
}

} // namespace
} // namespace halvek
