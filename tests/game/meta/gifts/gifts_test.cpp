/*
 * Covers the two ways a player receives gifts: mails, whose attachments are pairs of text parsed
 * into money or soldiers, and coupon codes, which are matched against a table of rows. Malformed
 * or unsuitable attachments are skipped while the rest of the mail is paid. Receipts and used
 * coupons are part of the saved game, so several tests launch again between two claims. The coupon
 * table is static and filled by each test that needs it.
 */
#include "foundation/prefs/encrypt_prefs.h"
#include "game/meta/coupon/coupon_manager.h"
#include "game/meta/mail/mail_manager.h"
#include "support/event_log.h"
#include "support/online_test.h"

namespace halvek {
namespace {

constexpr int kRecruitId = 10010111;

class GiftsTest : public OnlineTest {
protected:
    // Registered in the constructor, which runs before SetUp, so that the hook is in place for the
    // first creation of saved values.
    GiftsTest() { SavedValues::onCreate.Add(&CouponManager::CreateSavedValues); }

    static std::int64_t Gold() { return UserManager::userGold().Value(); }

    // Replaces the whole table with the given JSON rows, keyed by their Key, and marks it as
    // loaded so that the test's rows count as the table.
    static void SetCoupons(std::string_view rows) {
        HalvekInCoupon::Table().clear();
        HalvekInCoupon::isLoaded = true;
        for (const auto& row : FromJson<std::vector<std::shared_ptr<HalvekInCoupon>>>(Json::Parse(rows))) {
            HalvekInCoupon::Table()[row->Key] = row;
        }
    }

    // The flag outlives the test. Left set, it would make these rows pass for the loaded table in
    // the next one.
    void TearDown() override { HalvekInCoupon::isLoaded = false; }
};

TEST_F(GiftsTest, AMailPaysAndListsOnlyTheAttachmentsThatMakeSense) {
    const auto mail = std::make_shared<FirebaseMailData>();
    mail->m_iID = 1;
    // Four of these are valid: 1500 gold, 4 RPOINT, -100 gold and 3 recruits. Names are
    // case-sensitive, and the currency R_POINT is spelled RPOINT in a mail. Amounts must be plain
    // whole numbers in range, so "1e3" and the twenty-digit number are dropped. Money may be
    // negative but a unit count may not, and neither the hero 10020111 nor the unknown unit 5 is
    // given.
    mail->m_lstAttachments = {
        {"GOLD", "1500"},          {"gold", "1"},
        {"GOLD", "1e3"},           {"GOLD", "99999999999999999999"},
        {"R_POINT", "1"},          {"RPOINT", "4"},
        {"GOLD", "-100"},          {"UNIT_10010111", "3"},
        {"UNIT_10010111", "some"}, {"UNIT_10010111", "2000000000"},
        {"UNIT_10010111", "-1"},   {"UNIT_10020111", "1"},
        {"UNIT_5", "1"},
    };
    // The order of the mail is kept, and the two gold entries stay apart instead of being summed
    // to 1400.
    EXPECT_THAT(
        MailManager::GetCurrencyAmounts(mail),
        testing::ElementsAre(CurrencyAmount{CURRENCY::GOLD, 1500}, CurrencyAmount{CURRENCY::R_POINT, 4},
                             CurrencyAmount{CURRENCY::GOLD, -100}));
    EXPECT_THAT(MailManager::GetUnitAmounts(mail), testing::ElementsAre(UnitAmount{kRecruitId, 3}));

    Spawn<MailManager>();
    EventLog soldiers(MailManager::onUnitReceived);
    const int soldiersBefore = UserManager::unitInstanceCount();
    MailManager::RequestRecvMail(mail);
    EXPECT_EQ(Gold(), 1400);
    // The event is raised once for each soldier, not once for each attachment.
    EXPECT_EQ(soldiers.count(), 3);
    EXPECT_EQ(UserManager::unitInstanceCount(), soldiersBefore + 3);
    EXPECT_THAT(MailManager::GetReceivedUnitAmounts(mail), testing::ElementsAre(UnitAmount{kRecruitId, 3}));
}

TEST_F(GiftsTest, AUnitKeyLosesEveryPrefixInOnePass) {
    // Removing "UNIT_" wherever it stands turns the first two keys into 10010111. In the third,
    // taking out the inner prefix joins "UN" and "IT_" into a new "UNIT_". A single pass does not
    // look at that again, so the rest is no number and the result is empty.
    const std::pair<std::string, UnitAmount> cases[] = {
        {"UNIT_UNIT_10010111", {kRecruitId, 2}},
        {"UNIT_10010UNIT_111", {kRecruitId, 2}},
        {"UNIT_UNUNIT_IT_10010111", UnitAmount::empty},
    };
    for (const auto& [key, expected] : cases) {
        const FirebaseMailData::AttachmentData attachment{key, "2"};
        EXPECT_EQ(MailManager::GetUnitAmount(&attachment), expected) << key;
    }
}

TEST_F(GiftsTest, AMailGivesSoldiersOnlyUpToTheCapAndTellsWhatItGave) {
    Spawn<MailManager>();
    // Fills the barracks to one below the cap, so that exactly one more soldier fits.
    UserManager::AddUnit(kRecruitId, MailManager::kMostHeldSoldiers - 1 - UserManager::unitInstanceCount(),
                         false);
    const auto mail = std::make_shared<FirebaseMailData>();
    mail->m_iID = 1;
    mail->m_lstAttachments = {{"UNIT_10010111", "100"}, {"GOLD", "5"}, {"UNIT_10010111", "3"}};
    // The copy needs its own id, because a mail whose receipt is kept is not let in a second time.
    const auto later = std::make_shared<FirebaseMailData>(*mail);
    later->m_iID = 2;

    EventLog soldiers(MailManager::onUnitReceived);
    MailManager::RequestRecvMail(mail);
    EXPECT_EQ(UserManager::unitInstanceCount(), MailManager::kMostHeldSoldiers);
    // Of the 100 soldiers one fits, and the 3 listed after the gold find no room.
    EXPECT_EQ(soldiers.count(), 1);
    EXPECT_THAT(MailManager::GetReceivedUnitAmounts(mail), testing::ElementsAre(UnitAmount{kRecruitId, 1}));

    MailManager::RequestRecvMail(later);
    EXPECT_EQ(UserManager::unitInstanceCount(), MailManager::kMostHeldSoldiers);
    EXPECT_EQ(Gold(), 10) << "the rest of a mail is still paid";
    EXPECT_THAT(MailManager::GetReceivedUnitAmounts(later), testing::IsEmpty());
    EXPECT_THAT(MailManager::GetReceivedUnitAmounts(mail), testing::IsEmpty())
        << "it tells of the last mail only";
}

TEST_F(GiftsTest, AMailReceivedAgainTellsOnlyWhatItGaveThatTime) {
    const auto mail = std::make_shared<FirebaseMailData>();
    mail->m_iID = 1;
    mail->m_lstAttachments = {{"UNIT_10010111", "2"}};
    // Both rounds must report 2. A record that added up over receipts would report 4 in the
    // second.
    for (int receipt = 0; receipt < 2; ++receipt) {
        // An older saved game, pulled again, lacks the receipt and lets the mail in a second time.
        EncryptPrefs::DeleteKey("CLOUD_RECEIVED_MAIL_LIST");
        Launch();
        Spawn<MailManager>();
        MailManager::RequestRecvMail(mail);
        EXPECT_THAT(MailManager::GetReceivedUnitAmounts(mail),
                    testing::ElementsAre(UnitAmount{kRecruitId, 2}));
    }
}

TEST_F(GiftsTest, ACodeMustFitAPatternOrAFixedWord) {
    SetCoupons(R"([{"Key": 1, "NoRandomValue": "Hello"}, {"Key": 2, "v1": "A", "v2": "별", "v3": "7"}])");
    // A fixed word matches in either case, but the letters of a pattern do not. A pattern needs
    // ten characters, and text after the tenth is ignored. The count is of characters, not bytes:
    // "A별1234567" has 9 characters but takes 11 bytes in UTF-8, so counting bytes would let it
    // through.
    const std::pair<const char*, int> cases[] = {
        {"hELLO", 1},       {"Hello!", 0},      {"", 0},
        {"0123456789", 0},  {"A별12345678", 2}, {"A별12345678 and more", 2},
        {"a별12345678", 0}, {"A별1234567", 0},  {"A별1234567x", 0},
    };
    for (const auto& [code, key] : cases) {
        const auto row = HalvekInCoupon::GetValidCoupon(code);
        EXPECT_EQ(row ? row->Key : 0, key) << code;
    }
}

TEST_F(GiftsTest, ACouponGroupPaysOnceAlsoAcrossARelaunch) {
    using enum CouponManager::ERROR;
    SetCoupons(R"([
        {"Key": 1, "Group": 1, "NoRandomValue": "ONE", "Reward_PriceCount_1": 10,
         "Reward_UnitID_1": 10010111, "Reward_UnitCount_1": 2, "Reward_UnitID_2": 10020111, "Reward_UnitCount_2": 1},
        {"Key": 2, "Group": 1, "NoRandomValue": "TWIN", "Reward_PriceCount_1": 100}])");
    const int soldiersBefore = UserManager::unitInstanceCount();
    EXPECT_TRUE(CouponManager::ReqUseCoupon("ONE"));
    EXPECT_TRUE(HalvekInCoupon::GetData(1)->unitRewards()[1].isEmpty())
        << "a hero is not granted, so not shown";

    // The launch makes the refusals below depend on what was saved, not on what is still in
    // memory.
    Launch();
    EventLog failed(CouponManager::onCouponFailed);
    for (const char* code : {"ONE", "one", "TWIN", "TWO"}) EXPECT_FALSE(CouponManager::ReqUseCoupon(code));
    // "ONE" is refused as a used code. "one" finds the same row but is not the recorded spelling,
    // so the group stops it, as it stops "TWIN". "TWO" matches no row.
    EXPECT_EQ(failed.calls, (decltype(failed.calls){ALREADY_USED_COUPON, ALREADY_USED_GROUP,
                                                    ALREADY_USED_GROUP, INVALID_COUPON}));
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(UserManager::unitInstanceCount(), soldiersBefore + 2);
}

} // namespace
} // namespace halvek
