/*
 * Publishes mails and coupons through the remote configuration and checks that each gift is paid
 * once, to the right player and at the right time. The boxes under test are derived ones that
 * write the key of an attachment into a shared list instead of handling it, so a test compares
 * that list with what should have been paid. Relaunches on the same folder show that payments are
 * remembered.
 */
#include "engine/storage/preferences.h"
#include "services/coupon/firebase_coupon_box.h"
#include "services/mail/firebase_cloud_mail_box.h"
#include "support/event_log.h"
#include "support/online_test.h"

namespace halvek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The keys of the attachments paid so far.
std::vector<std::string> paidGifts;

struct NotingMailBox : FirebaseCloudMailBox {
    void ProcessAttachment(const IAttachment* attachment) override { paidGifts.push_back(attachment->key()); }
};

struct NotingCouponBox : FirebaseCouponBox {
    void ProcessAttachment(const FirebaseCouponData::AttachmentData& attachment) override {
        paidGifts.push_back(attachment.key());
    }
};

class GiftBoxTest : public OnlineTest {
protected:
    // The list is global and outlives the fixture, so gifts of the previous test would otherwise
    // be counted here.
    GiftBoxTest() { paidGifts.clear(); }

    void BuildServices() override {
        OnlineTest::BuildServices();
        Spawn<NotingMailBox>();
        Spawn<NotingCouponBox>();
    }

    static Json GiftRecord(const std::string& gift, Json::Members members) {
        members.emplace_back("m_lstAttachments", Json::Array{Json::Members{{"m_szKey", gift}}});
        return members;
    }

    /// Its one attachment is named by its id.
    void AddMail(int id, double sentInHours, Json::Members more = {}) {
        // Hours count from the start of the test: -1 means sent an hour ago, 3 means due in three
        // hours.
        more.insert(more.end(), {{"m_iID", id}, {"m_dateSendMail", Ticks(start.AddHours(sentInHours))}});
        document.Set("MAIL_ID_" + std::to_string(id), GiftRecord(std::to_string(id), more));
        // Adding the same id twice replaces the record but leaves the id in the list twice.
        document.Set("MAIL_ID_LIST", document["MAIL_ID_LIST"].AsString() + "," + std::to_string(id));
    }

    static std::vector<int> ListedMails() {
        std::vector<int> ids;
        for (const auto& mail : FirebaseCloudMailBox::userMails()) ids.push_back(mail->ID());
        return ids;
    }

    const DateTime start = DateTime::Now();
    // The list opens with entries that must never become mails: a letter, zero, a number too large
    // for an int, and 50, whose record claims to be 51.
    Json document =
        Json::Members{{"MAIL_ID_LIST", "x,0,99999999999,50"}, {"MAIL_ID_50", Json::Members{{"m_iID", 51}}}};
};

TEST_F(GiftBoxTest, AMailPaysOnceAlsoAcrossARelaunch) {
    AddMail(1, -1);
    AddMail(1, -1);
    // A mail of type 1 is not listed; its gift is paid without a request, as the check on "2"
    // below shows.
    AddMail(2, -1, {{"m_eType", 1}});
    EventLog received(FirebaseCloudMailBox::onReceivedMail);
    LaunchWith(document);
    EXPECT_THAT(ListedMails(), ElementsAre(1));
    EXPECT_THAT(paidGifts, ElementsAre("2"));

    // The first pass takes mail 1, repeats it, and asks for the hidden mail and an unknown one.
    // The second pass does the same after a relaunch and must gain nothing.
    for (int launch = 0; launch < 2; ++launch) {
        for (const int id : {1, 1, 2, 3}) FirebaseCloudMailBox::RequestRecvMail(id);
        EXPECT_THAT(ListedMails(), IsEmpty());
        LaunchWith(document);
    }
    EXPECT_THAT(paidGifts, ElementsAre("2", "1"));
    EXPECT_EQ(received.count(), 1);
}

TEST_F(GiftBoxTest, MailsComeAndGoAtTheirTimes) {
    AddMail(1, 3);
    AddMail(2, 1, {{"m_iExpireHours", 3}});
    // The largest int in hours is some 245,000 years, so working out the expiry must not overflow
    // and make the mail vanish.
    AddMail(3, 2, {{"m_iExpireHours", std::numeric_limits<int>::max()}});
    LaunchWith(document);

    // Mail 2 arrives at hour 1 and lasts three hours, so it is gone at hour 4; mail 3 arrives at
    // hour 2 and mail 1 at hour 3. The latest mail is listed first.
    const std::vector<int> hourly[] = {{2}, {3, 2}, {1, 3, 2}, {1, 3}};
    for (const std::vector<int>& listed : hourly) {
        PassTime(TimeSpan::FromHours(1));
        EXPECT_EQ(ListedMails(), listed);
    }
    // The expired mail can still be looked up by its id, but asking for it pays nothing.
    ASSERT_TRUE(FirebaseMailBox::GetMailData(2));
    FirebaseCloudMailBox::RequestRecvMail(2);
    EXPECT_THAT(paidGifts, IsEmpty());
}

TEST_F(GiftBoxTest, NothingIsPaidToAnotherPlayerOrBeforeTheSaveHasLoaded) {
    AddMail(1, -1, {{"m_szTargetUserID", FakeCloudStore::kPlayerId}});
    AddMail(2, -1, {{"m_szTargetUserID", "stranger"}});
    // A hidden mail is paid without being asked for, so only the check of its target can hold this
    // one back.
    AddMail(3, -1, {{"m_szTargetUserID", "stranger"}, {"m_eType", 1}});
    document.Set("COUPON_ID_THEIRS", GiftRecord("coupon", {{"m_szTargetUserID", "stranger"}}));
    LaunchWith(document);
    EXPECT_THAT(ListedMails(), ElementsAre(1));
    FirebaseCloudMailBox::RequestRecvMail(2);
    FirebaseCouponBox::RequestCouponReward("THEIRS");

    const auto own = FirebaseMailBox::GetMailData(1);
    // With no target left, the mail cannot be refused for belonging to someone else, which leaves
    // the unloaded save as the reason.
    own->m_szTargetUserID.clear();
    Kill();
    Spawn<NotingMailBox>();
    FirebaseCloudMailBox::RequestRecvMail(own);
    EXPECT_THAT(paidGifts, IsEmpty());
}

TEST_F(GiftBoxTest, EveryListedMailIsReadHoweverManyAndLargeTheyAre) {
    // The 150 expired mails come first in the list, so reading that stopped after a fixed number
    // of entries would miss live ones behind them.
    for (int id = 100; id < 250; ++id) AddMail(id, -10, {{"m_iExpireHours", 1}});
    for (int id = 250; id < 400; ++id) AddMail(id, -1);
    document.Find("MAIL_ID_250")
        ->Set("m_lstAttachments", Json::Array(500, Json::Members{{"m_szKey", "250"}}));
    document.Find("MAIL_ID_251")->Set("m_szBody", std::string(20'000, 'a'));
    document.Set("COUPON_ID_LONG", GiftRecord("long", {{"m_szName", std::string(20'000, 'a')}}));
    LaunchWith(document);
    ASSERT_EQ(ListedMails().size(), 150u);
    EXPECT_EQ(FirebaseMailBox::GetMailData(250)->m_lstAttachments.size(), 500u);
    EXPECT_TRUE(FirebaseMailBox::GetMailData(251));

    // A fetch too soon after the one at launch would be refused, so time has to pass first.
    OutlastThrottle();
    FirebaseCouponBox::RequestCouponReward("LONG");
    RunFrames(2);
    EXPECT_THAT(paidGifts, ElementsAre("long"));
}

TEST_F(GiftBoxTest, HiddenMailsOfOneListAreNotedAsReceivedInOneWrite) {
    LaunchWith(document);
    // The mails are added only after a launch, so all 50 arrive together in one refresh.
    for (int id = 1; id <= 50; ++id) AddMail(id, -1, {{"m_eType", 1}});
    Publish(document);
    OutlastThrottle();
    // One write for each of the 50 mails would push the count well past the limit of 10 below.
    const std::uint64_t changesBefore = Preferences::ChangeCount();
    FirebaseMailBox::RefreshMailBox();
    RunFrames(2);
    ASSERT_EQ(paidGifts.size(), 50u);
    EXPECT_LT(Preferences::ChangeCount() - changesBefore, 10u) << "each write stores the whole list";

    LaunchWith(document);
    EXPECT_EQ(paidGifts.size(), 50u);
}

TEST_F(GiftBoxTest, NewMailIsFoundByItselfAndAFailedFetchKeepsTheList) {
    AddMail(1, -1);
    Publish(document);
    // A single frame of 601 seconds takes the box just past ten minutes. Nobody asks for a
    // refresh, so the mail shows up only if the box fetches by itself.
    Loop::RunFrame(601);
    RunFrames(2);
    EXPECT_THAT(ListedMails(), ElementsAre(1));

    // An array is valid JSON but no configuration, so this fetch fails and must not empty the
    // list.
    folder.Write("remote.json", "[]");
    OutlastThrottle();
    FirebaseMailBox::RefreshMailBox();
    RunFrames(2);
    EXPECT_THAT(ListedMails(), ElementsAre(1));
}

TEST_F(GiftBoxTest, ACouponSentTwicePaysOnceAndEveryRefusalHasItsReason) {
    using enum FirebaseCouponBox::ERROR;
    document.Set("COUPON_ID_GIFT", GiftRecord("gift", {}));
    document.Set("COUPON_ID_SOON", GiftRecord("soon", {{"m_dateStart", Ticks(start.AddDays(1))}}));
    document.Set("COUPON_ID_GONE", GiftRecord("gone", {{"m_dateEnd", Ticks(start.AddDays(-1))}}));
    LaunchWith(document);
    OutlastThrottle();
    FirebaseCouponBox::RequestCouponReward("GIFT");
    // Sent before any frame has run, while the first request may still be under way.
    FirebaseCouponBox::RequestCouponReward("GIFT");
    RunFrames(2);

    const auto refusalOf = [](const std::string& code) {
        EventLog failed(FirebaseCouponBox::onFirebaseCouponFailed);
        FirebaseCouponBox::RequestCouponReward(code);
        // The refusal has to arrive within the call itself, as no frame is run here. If none came,
        // `at` throws and the test fails.
        return std::get<1>(failed.calls.at(0));
    };
    Kill();
    EXPECT_EQ(refusalOf("GIFT"), NOT_INITIALIZED);
    LaunchWith(document);
    // Codes are case-sensitive, so "gift" does not exist although "GIFT" does. A coupon that has
    // not begun is refused with the same reason as one that has ended.
    const std::pair<const char*, FirebaseCouponBox::ERROR> cases[] = {
        {"GIFT", REWARDED}, {"", NOT_EXIST}, {"gift", NOT_EXIST}, {"SOON", EXPIRED}, {"GONE", EXPIRED},
    };
    for (const auto& [code, reason] : cases) EXPECT_EQ(refusalOf(code), reason) << code;
    EXPECT_THAT(paidGifts, ElementsAre("gift"));
}

} // namespace
} // namespace halvek
