#include "engine/core/service.h"
#include "game/battle/game_controller.h"
#include "game/meta/dungeon/dungeon_manager.h"
#include "game/meta/jump/jump_manager.h"
#include "game/meta/mail/mail_manager.h"
#include "services/config/firebase_config.h"
#include "support/screen_test.h"
#include "ui/reward/ui_system_reward.h"
#include "ui/system/ui_system_notice.h"
#include "ui/system/ui_system_popup.h"
#include "ui/video/ui_button_rv.h"

namespace halvek {
namespace {

using SystemPopup = ScreenTest;

TEST_F(SystemPopup, EveryRefusalOpensItWithATranslatedMessageOfItsOwn) {
    const auto popup = Show<UISystemPopup>("Screens/System/Message");
    const auto expect = [&]<class... Args>(const EventEx::Type<Args...>& event, const char* words) {
        // Closing first means that an open popup afterwards can only come from this event.
        popup->CloseSilently();
        // The arguments are value-initialised, so numbers are zero and pointers null; a listener
        // must manage without real data.
        event.Call(Args()...);
        RunFrames();
        EXPECT_TRUE(popup->isOpend()) << words;
        EXPECT_THAT(TextOf(popup, "Message"), testing::HasSubstr(words));
    };
    expect(UserManager::onNotEnoughGem, "gems");
    expect(UserManager::onNotEnoughGold, "gold");
    expect(UserManager::onNotEnoughRPoint, "research points");
    expect(UserManager::onNotEnoughSoul, "soul stones");
    expect(UserManager::onNotEnoughPiece, "soldier tokens");
    expect(UserManager::onNotEnoughPieceShiny, "hero tokens");
    expect(UserManager::onNotEnoughScrollAttack, "attack scrolls");
    expect(UserManager::onNotEnoughScrollHp, "HP scrolls");
    expect(UserManager::onNotEnoughScrollCriDmg, "crit damage");
    expect(UserManager::onNotEnoughScrollCriRate, "crit chance");
    expect(UserManager::onNotEnoughElementCoin, "coins");
    expect(UserManager::onBuyFailed, "can't be bought");
    expect(JumpManager::onJumpFailedTopStage, "best stage");
    expect(JumpManager::onJumpFailedNoTicket, "jump tickets");
    expect(DungeonManager::onNotOpenDay, "closed today");
    expect(DungeonManager::onNotEnoughDungeonKey, "dungeon keys");
    expect(DungeonManager::onNotEnoughDungeonSpecialKey, "golden keys");
    expect(DungeonManager::onNotEnoughEntryCount, "entries");
    // The words span a line break, so this also checks that the translation holds a real newline.
    expect(UIButtonRV::onVideoUnavailable, "right now.\nPlease");
    expect(GameController::onCheckResultState, "next battle");
}

TEST_F(SystemPopup, AMailsRewardListsTheSoldiersThatCameNotThoseItNamed) {
    constexpr int recruit = 10010111;
    const auto popup = Show<UISystemReward>("Screens/Reward/Popup");
    Spawn<MailManager>();
    // Fills the army until just one more soldier fits under the limit for mail.
    UserManager::AddUnit(recruit, MailManager::kMostHeldSoldiers - 1 - UserManager::unitInstanceCount(),
                         false);
    const auto mail = std::make_shared<FirebaseMailData>();
    mail->m_iID = 1;
    mail->m_lstAttachments = {{"GEM", "5"}, {"UNIT_10010111", "100"}, {"UNIT_10010111", "3"}};
    MailManager::RequestRecvMail(mail);
    RunFrames();

    ASSERT_TRUE(popup->isOpend());
    const Ref<Object> items = popup->object().FindDescendant("Items");
    // The mail names 103 soldiers in two attachments but only one fits, so the list has the gems
    // and a single soldier entry of x1.
    ASSERT_EQ(items->children().size(), 2u);
    EXPECT_EQ(
        items->children()[1].FindDescendant("Unit")->FindDescendant("Value")->GetComponent<Label>()->text(),
        "x1");
}

/// Serves a notice board whose every fetch succeeds.
class NoticeServer : public RemoteConfigClient {
public:
    void Post(TimeSpan age, const std::string& body) {
        // The start time in ticks is also the notice's id, so notices in one test need different
        // ages.
        const std::int64_t start = (TimeManager::LocalNow() - age).Ticks();
        _values["NOTICE_ID_LIST"] += Format("{0},", start);
        // Doubled braces come out of Format as single ones. The body goes into the JSON unchanged,
        // so it must already be escaped for it.
        _values[Format("NOTICE_ID_{0}", start)] = Format(
            R"({{"m_dateStart": {{"value": {0}}}, "m_szTitle": "News", "m_szBody": "{1}"}})", start, body);
    }

    void SetDefaults(ConfigValues) override {}
    // Completes inside the call, so a refresh has its answer without any waiting.
    void Fetch(std::function<void()> onCompleted) override { onCompleted(); }
    FetchInfo Info() const override { return {.status = FetchStatus::Success}; }
    void ActivateFetched() override {}
    std::string GetValue(const std::string& key) const override {
        // An unknown key gives an empty string, not an exception from `at`.
        return _values.contains(key) ? _values.at(key) : std::string();
    }

private:
    ConfigValues _values;
};

class SystemNotice : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The server goes in before FirebaseConfig is spawned, so nothing that object does from
        // its start on can reach another client.
        Service<RemoteConfigClient>::Set(server);
        Spawn<FirebaseConfig>();
        FirebaseConfig::isInitialized.SetValue(true);
        popup = Show<UISystemNotice>("Screens/System/Notice");
    }

    void TearDown() override { Service<RemoteConfigClient>::Set(nullptr); }

    static void Refresh() {
        FirebaseConfig::RefreshNoticeBoard();
        RunFrames(2);
    }

    std::shared_ptr<NoticeServer> server = std::make_shared<NoticeServer>();
    Ref<UISystemNotice> popup;
};

TEST_F(SystemNotice, RecentNoticesOfTheFirstListShowOneAfterAnother) {
    // One minute either side of fifteen days pins down the age limit: this one is too old and the
    // next just recent enough.
    server->Post(TimeSpan::FromDays(15) + TimeSpan::FromMinutes(1), "stale");
    // Decoding the JSON leaves a backslash and an n, which must be turned into a line break before
    // the text is shown.
    server->Post(TimeSpan::FromDays(15) - TimeSpan::FromMinutes(1), R"(two\\nlines)");
    server->Post(TimeSpan::FromDays(2), "");
    Refresh();
    EXPECT_EQ(TextOf(popup, "Text"), "two\nlines");

    popup->Close();
    EXPECT_TRUE(popup->isOpend());
    // A notice with an empty body still gets its turn, with "Notice" as its text.
    EXPECT_EQ(TextOf(popup, "Text"), "Notice");
    popup->Close();
    EXPECT_FALSE(popup->isOpend());

    server->Post(TimeSpan::FromDays(1), "late");
    // Waits out the minimum interval, so that the refresh really fetches. Four notices prove that
    // the late one arrived, and the closed popup that a later list is not shown.
    RunSeconds(FirebaseConfig::MIN_FETCH_INTERVAL);
    Refresh();
    EXPECT_EQ(FirebaseConfig::notices().size(), 4u);
    EXPECT_FALSE(popup->isOpend());
}

TEST_F(SystemNotice, NoNoticeReplacesTheDemandToUpdateAndClosingItQuits) {
    FirebaseConfig::onInvalidClientVersion.Call();
    server->Post(TimeSpan::FromDays(1), "news");
    Refresh();
    // Asks for the notice directly as well, so the demand must hold even if the refresh alone
    // opened nothing.
    popup->ShowNotice(FirebaseConfig::notices().at(0));
    EXPECT_EQ(TextOf(popup, "Title"), "Update required");
    EXPECT_FALSE(Loop::isQuitRequested());

    popup->Close();
    EXPECT_TRUE(Loop::isQuitRequested());
}

} // namespace
} // namespace halvek
