/*
 * Checks that coupons carry a reward and that the mails in the built remote configuration have
 * texts and attachments that convert into rewards.
 */
#include "content/content_test.h"
#include "game/meta/coupon/halvek_in_coupon.h"
#include "game/meta/mail/mail_manager.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace halvek {

using ServicesContent = ContentTest;

TEST_F(ServicesContent, EveryCouponGivesSomethingThatCanBeGranted) {
    ExpectRowsOf<HalvekInCoupon>("HalvekInCoupon");
    HalvekInCoupon::LoadTable();
    ASSERT_FALSE(HalvekInCoupon::Table().empty());
    for (const auto& [key, row] : HalvekInCoupon::Table()) {
        EXPECT_FALSE(row->moneyRewards()[0].isEmpty()) << key;
        // Compares the built reward with the raw column: a count of 5 whose unit reward comes out
        // as 0 fails, while 0 on both sides passes.
        EXPECT_EQ(row->unitRewards()[0].amount(), row->Reward_UnitCount_1) << key;
        EXPECT_EQ(row->unitRewards()[1].amount(), row->Reward_UnitCount_2) << key;
    }
}

TEST_F(ServicesContent, TheShippedNoticesAndMailsAreTranslatedAndPayInFull) {
    const Json config = Json::Parse(ContentsOfFile(BuildPath("content/remote_config.json")));
    for (const auto& [key, record] : config.members()) {
        // Top-level values that are not objects are not treated as mails.
        if (!record.IsObject()) continue;
        ExpectText(record["m_szTitle"].AsString());
        ExpectText(record["m_szBody"].AsString());
        const auto mail = FromJson<std::shared_ptr<FirebaseMailData>>(record);
        // Three attachments that yield two currencies and no unit give 2 against 3 and fail.
        EXPECT_EQ(MailManager::GetCurrencyAmounts(mail).size() + MailManager::GetUnitAmounts(mail).size(),
                  mail->attachments().size())
            << key;
    }
}

} // namespace halvek
