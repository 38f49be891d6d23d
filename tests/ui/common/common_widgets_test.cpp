/*
 * Checks the shared character, portrait, currency and price widgets on small layouts over a new
 * player's profile. Each test shows a layout, changes a widget or the player's balance, and reads
 * the result from the scene. The tests of balances make no further calls to the widgets after a
 * change of money, so they also prove that the widgets listen for it.
 */
#include "engine/skeleton/animation_state.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "support/main_screen_test.h"
#include "ui/common/ui_character_spine.h"
#include "ui/common/ui_price_tint.h"
#include "ui/common/ui_sprite_loader.h"
#include "ui/common/ui_user_balance.h"

namespace halvek {

namespace {

using CommonWidgetsTest = MainScreenTest;

constexpr int kRecruitId = 10010111;
constexpr int kScoutId = 10010211;

TEST_F(CommonWidgetsTest, ACharacterLoadsWhenShownAndPlaysOnlyItsLastReservation) {
    // The view starts inactive, so that the reservations below are made before anything is loaded.
    Show(
        R"({"View": {"base": "Screens/Common/Character", "active": false, "UICharacterSpine": {"m_sizeBoundExtend": [10, 20], "initialFlipX": true}}})");
    UICharacterSpine& view = *At("View").GetComponent<UICharacterSpine>();
    view.Init(kRecruitId, 0.5f);
    view.ReservePlayAnimation(CHARACTER_SPINE_ANI::DEFEAT);
    view.ReservePlayAnimation(CHARACTER_SPINE_ANI::VICTORY);
    // These frames would be enough to load a shown view, as the same count is below; a hidden one
    // must not start.
    RunFrames(5);
    EXPECT_FALSE(view.isLoadComplete());

    view.object().SetActive(true);
    RunFrames(5);
    EXPECT_EQ(view.AnimationState()->GetCurrent(0)->animation->name, "Victory");
    // The scale of 0.5 from Init, made negative by initialFlipX.
    EXPECT_EQ(view.transform().localScale().x, -0.5f);
    // The extension of 10 by 20 applies on both sides of the mesh, which adds 20 to the width and
    // 40 to the height.
    EXPECT_EQ(view.boundBox().size(), view.MeshBounds().size() + Vector2(20, 40));
    EXPECT_FALSE(Pointer::HitTest(ToPixels({0, 10}))) << "a view without an owner must not take touches";

    // By now the victory animation has ended and the view has gone back to idling by itself.
    RunSeconds(5);
    EXPECT_EQ(view.AnimationState()->GetCurrent(0)->animation->name, "Idle");
}

TEST_F(CommonWidgetsTest, APortraitShowsTheLastIdAskedForAndACachedOneAtOnce) {
    Show(R"({"A": {"base": "Screens/Common/Portrait"}, "B": {"base": "Screens/Common/Portrait"}})");
    const auto load = [this](const char* name, int id) {
        At(name).GetComponent<UISpriteLoader>()->LoadCharacterIcon(id);
    };
    const auto image = [this](const char* name) { return At(name).GetComponent<Image>(); };
    load("A", kRecruitId);
    // Asked before a frame has passed, so the first request must not win, even if its picture
    // arrives later.
    load("A", kScoutId);
    RunFrames(5);
    // No frame runs between this request and the check: the icon that A has loaded must appear in
    // B at once.
    load("B", kScoutId);
    for (const char* name : {"A", "B"})
        EXPECT_EQ(image(name)->sprite(), Resources::Load<Sprite>("CharacterIcon/10010211"));

    At("A").SetActive(false);
    // An id of 0 leaves no picture to show. It is given while the portrait is inactive, and must
    // still hold once it is active again.
    load("A", 0);
    At("A").SetActive(true);
    EXPECT_FALSE(image("A")->enabled());
}

TEST_F(CommonWidgetsTest, ACurrencyGrowsItsBackgroundWithItsTextAndClampsOnlyItsBar) {
    Show(R"({"Price": {
        "RectTransform": {"width": 50, "height": 20}, "Slider": {},
        "UICurrencyProgress": {"m_txtAmount": "Amount", "m_bResizeText": true, "m_trBackground": ".",
                               "m_sliderProgress": ".", "m_txtProgress": "Progress"},
        "children": {"Amount": {"base": "Kit/Value", "RectTransform": {"width": 20}}, "Progress": {"base": "Kit/Value"}}}})");
    At("Price").GetComponent<UICurrencyProgress>()->SetProgress(CURRENCY::GOLD, 1234567, 2000000);
    EXPECT_EQ(TextAt("Amount"), "1,234,567");
    // The bar's share would be 2000000 / 1234567, about 1.62, and is held at 1, while the text
    // keeps the real numbers.
    EXPECT_EQ(TextAt("Progress"), "2000000/1234567");
    EXPECT_EQ(At("Price").GetComponent<Slider>()->normalizedValue(), 1.0f);
    // The background began at 50 around a text of 20, and that margin of 30 is kept at the text's
    // new width.
    EXPECT_NEAR(RectTransform::Of(At("Price"))->Size().x,
                At("Amount").GetComponent<Label>()->PreferredWidth() + 30, 0.01f);
}

TEST_F(CommonWidgetsTest, ACoinWidgetFollowsOnlyItsPresentElement) {
    Show(R"({"Coins": {"base": "Screens/Common/Balance", "UIUserElementCoin": {"m_uiCoin": "."}}})");
    UserManager::AddMoney(CURRENCY::COIN_NEUTRAL, 5);
    EXPECT_EQ(TextAt("Coins/Value"), "5");
    At("Coins").GetComponent<UIUserElementCoin>()->SetElement(CharacterElement::Fire);
    UserManager::AddMoney(CURRENCY::COIN_FIRE, 7);
    // A widget still following the neutral coin would now show 6.
    UserManager::AddMoney(CURRENCY::COIN_NEUTRAL, 1);
    EXPECT_EQ(TextAt("Coins/Value"), "7");
}

TEST_F(CommonWidgetsTest, APriceIsRedWhileTheBalanceOfItsOwnCurrencyFallsShort) {
    Show(R"({"Price": {"base": "Kit/Value", "UIPriceTint": {}}})");
    UIPriceTint& tint = *At("Price").GetComponent<UIPriceTint>();
    const Label& label = *At("Price").GetComponent<Label>();
    // Read before a price is set, so this is the label's normal colour.
    const Color enough = label.color();
    const std::int64_t gold = UserManager::GetMoney(CURRENCY::GOLD);
    const std::int64_t gems = UserManager::GetMoney(CURRENCY::GEM);

    tint.SetPrice({CURRENCY::GOLD, gold + 10});
    EXPECT_NE(label.color(), enough);
    UserManager::AddMoney(CURRENCY::GOLD, 10);
    EXPECT_EQ(label.color(), enough) << "a price met exactly is not short";

    tint.SetPrice({CURRENCY::GEM, gems + 1});
    // Gold is now below the earlier price of gold, which no longer matters. The next line brings
    // the gems to exactly their price.
    UserManager::AddMoney(CURRENCY::GOLD, -5);
    UserManager::AddMoney(CURRENCY::GEM, 1);
    EXPECT_EQ(label.color(), enough) << "only the shown price's currency counts";

    // Leaves the gem price one short, so the label is red again and the cash price has to clear
    // it.
    UserManager::AddMoney(CURRENCY::GEM, -1);
    tint.SetPrice({CURRENCY::CASH, 990});
    EXPECT_EQ(label.color(), enough) << "what is paid outside the game is never short";
}

// Rows and sections are often filled while their screen is still hidden, before the price's text is created.
TEST_F(CommonWidgetsTest, APriceGivenWhileHiddenIsRedOnceShown) {
    Show(
        R"({"Section": {"active": false, "children": {"Price": {"base": "Kit/Value", "UIPriceTint": {}}}}})");
    const Color enough = At("Section/Price").GetComponent<Label>()->color();
    const std::int64_t gold = UserManager::GetMoney(CURRENCY::GOLD);

    // Set while the section is inactive, so the tint has to be applied, or applied again, on
    // activation.
    At("Section/Price").GetComponent<UIPriceTint>()->SetPrice({CURRENCY::GOLD, gold + 10});
    At("Section").SetActive(true);
    EXPECT_NE(At("Section/Price").GetComponent<Label>()->color(), enough);
}

} // namespace

} // namespace halvek
