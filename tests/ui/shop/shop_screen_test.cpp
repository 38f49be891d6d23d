/*
 * Builds single product groups of the shop and checks when they show and hide as products are
 * bought and time passes. A test may alter rows of the shared product table through EditProduct,
 * which keeps a copy for TearDown to put back.
 */
#include "support/journey_test.h"
#include "ui/shop/ui_shop_product_group.h"
#include "ui/ui_types.h"

namespace halvek {
namespace {

class ShopScreenTest : public JourneyTest {
protected:
    ShopScreenTest() { RegisterUiTypes(); }

    /// Changes a row of the shop's table for the rest of the test.
    HalvekShop& EditProduct(int id) {
        // The copy is taken before the caller can change anything, and what is returned is the
        // table's own row, so edits reach all who read it.
        _edited.emplace_back(HalvekShop::GetData(id), *HalvekShop::GetData(id));
        return *_edited.back().first;
    }

    void TearDown() override {
        for (const auto& [row, original] : _edited) *row = original;
        JourneyTest::TearDown();
    }

    static Ref<Object> ListGroup(std::string_view json, const std::string& name) {
        const Ref<Object> group = Build(json, "Group");
        group->GetComponent<UIShopProductGroup>()->SetProductGroup(*HalvekShop::GetTabProducts(1), name);
        return group;
    }

private:
    std::vector<std::pair<std::shared_ptr<HalvekShop>, HalvekShop>> _edited;
};

TEST_F(ShopScreenTest, AShopGroupGoesWithItsLastProduct) {
    const Ref<Object> kits = ListGroup(R"({"base": "Screens/Shop/Group"})", "TXT_SHOP_GROUP_KITS");
    for (const int id : {111, 112, 113, 114}) {
        EXPECT_TRUE(kits->activeSelf());
        UserManager::RewardProduct(HalvekShop::GetData(id));
    }
    EXPECT_FALSE(kits->activeSelf());
}

TEST_F(ShopScreenTest, AnOfferKeepsItsOwnDeadlineWhenItsPredecessorIsBought) {
    constexpr int kOffer = 131, kPredecessor = 201;
    EditProduct(kOffer).PrevKey = kPredecessor;
    const Ref<Object> offers = ListGroup(R"({"base": "Screens/Shop/OfferGroup"})", "TXT_SHOP_GROUP_OFFERS");
    // The offer waits for its predecessor, so its group starts hidden.
    EXPECT_FALSE(offers->activeSelf());

    UserManager::RecordShopping(HalvekShop::GetData(kOffer), 0);
    PassTime(TimeSpan::FromHours(20));
    UserManager::RecordShopping(HalvekShop::GetData(kPredecessor), 1);
    PassTime(TimeSpan::FromHours(3));
    // The offer was recorded 23 hours ago and the predecessor 3. At 25 hours it is gone, whereas a
    // deadline counted from the predecessor's purchase would still have most of its time left.
    EXPECT_TRUE(offers->activeSelf());
    PassTime(TimeSpan::FromHours(2));
    EXPECT_FALSE(offers->activeSelf());
}

} // namespace
} // namespace halvek
