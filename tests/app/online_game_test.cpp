/*
 * Boots the game in child processes against a local HTTP server and looks for what should appear
 * in its labels and pictures. A test first sets the server's answers and, where it wants them
 * used, the settings file, then hands Play a session that runs the frames itself. The scratch
 * folder lasts for the whole test, so what one session saved is there for the next, and several
 * checks rely on that.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <thread>

#include "app/boot.h"
#include "engine/core/errors.h"
#include "engine/core/service.h"
#include "engine/render/texture.h"
#include "engine/resources/templates.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "game/data/profile/user_manager.h"
#include "platform/online/json_remote_config.h"
#include "services/config/firebase_config.h"
#include "support/child_process.h"
#include "support/fake_platform.h"
#include "support/http_test_server.h"
#include "support/scratch_folder.h"
#include "ui/coupon/ui_coupon_box.h"
#include "ui/mail/ui_mail.h"
#include "ui/notice/ui_notice.h"
#include "ui/options/ui_option.h"

namespace halvek {

/// The whole game, with its real back ends, against a server on this machine.
class OnlineGameTest : public testing::Test {
protected:
    // Each session gets a fresh process, so static state starts anew and only the folder carries
    // over. The server lives in the parent, so its answers are set before the call.
    void Play(const std::function<void()>& session) const {
        RunInChildProcess([&] {
            Boot boot({.dataDir = folder.path(), .sound = false});
            boot.Start(Boot::kFirstScene);
            session();
        });
    }

    // A test that leaves this out plays with the default settings.
    void UseServer() const {
        folder.Write("settings.json",
                     fmt::format(R"({{"remoteConfig": {{"address": "{}"}}}})", server.Url("/config")));
    }

    /// Runs frames without game time, so that nothing depends on how fast the server is.
    static bool Await(const Handler<bool()>& condition) {
        // At most 10,000 rounds with a sleep of at least 1 ms each, so a condition that never
        // holds fails after ten seconds or somewhat more.
        for (int tries = 0; tries < 10'000 && !condition(); ++tries) {
            Loop::RunFrame(0.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so that the work of the last frame still counts.
        return condition();
    }

    // The text must match exactly and its object must be active, so a label in a closed window
    // does not count.
    static bool AwaitText(const std::string& text) {
        return Await([&] {
            return std::ranges::any_of(Scene::FindComponents<Label>(), [&](const Ref<Label>& label) {
                return label->object().activeInHierarchy() && label->text() == text;
            });
        });
    }

    // A picture is recognised by its width alone, so pictures that a test tells apart need
    // different widths.
    static bool AwaitPicture(int width) {
        return Await([=] {
            return std::ranges::any_of(Scene::FindComponents<RawImage>(), [=](const Ref<RawImage>& image) {
                return image->object().activeInHierarchy() && image->texture() &&
                       image->texture()->Width() == width;
            });
        });
    }

    static bool AwaitConfig() {
        return Await([] { return FirebaseConfig::isInitialized.value(); });
    }

    // Serves a blank picture one pixel high and gives its address for use in other answers.
    std::string ServePicture(const std::string& path, int width) {
        server.Answer(path, 200,
                      Bitmap{width, 1, std::vector<std::uint8_t>(width * Bitmap::kChannels)}.EncodePng());
        return server.Url(path);
    }

    const ScratchFolder folder;
    HttpTestServer server;
};

TEST_F(OnlineGameTest, WhatTheServerPublishesArrivesAndShowsAndOutlastsItsFailure) {
    // This one number is the notice's id, its start and the mail's sending date, all safely in the
    // past whatever the time of day.
    const std::int64_t yesterday = DateTime::Now().AddDays(-1).Ticks();
    server.Answer(
        "/games", 200,
        fmt::format(R"({{"items": [{{"name": "Kite Wars", "imageUrl": "{}", "imageUrlBanner": "{}"}}]}})",
                    ServePicture("/poster.png", 3), ServePicture("/banner.png", 5)));
    server.Answer("/config", 200,
                  fmt::format(R"({{
        "NOTICE_ID_LIST": "{0}",
        "NOTICE_ID_{0}": {{"m_dateStart": {{"value": {0}}}, "m_szTitle": "Parade", "m_szBody": "At noon"}},
        "MAIL_ID_LIST": "8",
        "MAIL_ID_8": {{"m_iID": 8, "m_szTitle": "Parcel", "m_dateSendMail": {{"value": {0}}}}},
        "COUPON_ID_KITE": {{"m_szName": "Kite"}},
        "CROSS_PROMOTION_CONFIG_URL": "{1}", "CROSS_PROMOTION_ITEM_NAME": "Kite Wars"}})",
                              yesterday, server.Url("/games")));
    UseServer();

    Play([] {
        ASSERT_TRUE(AwaitConfig());
        EXPECT_TRUE(AwaitText("Kite Wars"));
        // Width 3 is the poster; width 5, awaited after the options open, is the banner.
        EXPECT_TRUE(AwaitPicture(3));
        UIOption::RequestOpen();
        EXPECT_TRUE(AwaitPicture(5));
        FirebaseConfig::RefreshNoticeBoard();
        EXPECT_TRUE(AwaitText("At noon"));
        UIMail::RequestOpen();
        EXPECT_TRUE(AwaitText("Parcel"));

        // The box is built with just the parts this test needs, and takes part in the scene after
        // one frame.
        const Ref<Object> box = Templates::Build("Box", Json::Parse(R"({"RectTransform": {}, "Label": {},
            "UICouponBox": {"m_txtMessage": ".", "m_szErrorNotExist": "No such code"}})"));
        Loop::RunFrame(0.0);
        // "KIT" is only the beginning of the published "KITE", so this also shows that a partial
        // code is refused. The full code then makes the box put itself away.
        FirebaseCouponBox::RequestCouponReward("KIT");
        EXPECT_TRUE(AwaitText("No such code"));
        FirebaseCouponBox::RequestCouponReward("KITE");
        EXPECT_TRUE(Await([&] { return !box->activeSelf(); }));
    });

    // None of the answers below holds the parcel or the parade, so finding them proves that the
    // values saved by the first session are in use.
    const auto lastGoodValuesShow = [] {
        ASSERT_TRUE(AwaitConfig());
        UIMail::RequestOpen();
        EXPECT_TRUE(AwaitText("Parcel"));
        UINotice::RequestOpen();
        EXPECT_TRUE(AwaitText("Parade"));
    };
    // Well-formed, but longer than the limit by the text around the nines, so that only its size
    // can rule it out. The second answer is short but not JSON.
    const std::string huge =
        fmt::format(R"({{"MAIL_ID_LIST": "{}"}})", std::string(JsonRemoteConfig::kMaxBytes, '9'));
    for (const std::string& reply : {huge, std::string("<html>Down for maintenance")}) {
        server.Answer("/config", 200, reply);
        Play(lastGoodValuesShow);
    }
    {
        // This server lives just long enough to lend its address. After the block nothing answers
        // there, and the session meets a refused connection instead of a bad reply.
        std::optional<HttpTestServer> gone(std::in_place);
        folder.Write("settings.json",
                     fmt::format(R"({{"remoteConfig": {{"address": "{}"}}}})", gone->Url("/config")));
    }
    Play(lastGoodValuesShow);
    // Back to the first server, whose last answer for the configuration is still the maintenance
    // page, so that a fetch ends in an error.
    UseServer();

    // A server so slow to fail that each list asks it again, and is failed again.
    Play([] {
        // Each frame spans the whole minimum interval between fetches, so that game time never
        // holds back another attempt. The loop has no limit of its own and ends only with the
        // error.
        while (Service<RemoteConfigClient>::Get().Info().status != FetchStatus::Error) {
            Loop::RunFrame(FirebaseConfig::MIN_FETCH_INTERVAL);
        }
        ASSERT_TRUE(AwaitConfig());
        EXPECT_TRUE(Await([] { return FirebaseCloudMailBox::userMails().size() == 1; }));
        // Passes the interval once more, so that opening the notices comes after a further fetch
        // may have failed.
        Loop::RunFrame(FirebaseConfig::MIN_FETCH_INTERVAL);
        UINotice::RequestOpen();
        EXPECT_TRUE(AwaitText("Parade"));
    });

    // A readable answer again, now asking for a client version far above the game's, which must
    // bring up the translated version message.
    server.Answer("/config", 200, R"({"VALID_CLIENT_VERSION": "999"})");
    Play([] {
        ASSERT_TRUE(AwaitConfig());
        EXPECT_TRUE(AwaitText(StringLocalizer::GetLocalizedString("TXT_CLIENT_VERSION_FAILED")));
    });
}

TEST_F(OnlineGameTest, FramesGoOnWhileTheServerHangs) {
    // The request is taken but not answered, unlike the failures above, which all come to an end.
    server.Hang("/config");
    UseServer();
    Play([] {
        for (int frame = 0; frame < 100; ++frame) Loop::RunFrame(0.02);
        // Had any frame waited for the request, it would have ended by now.
        EXPECT_EQ(Service<RemoteConfigClient>::Get().Info().status, FetchStatus::Pending);
        // Loading has finished although the configuration is still pending, so the start of the
        // game does not depend on the server.
        EXPECT_TRUE(UserManager::isLoadCompleted());
    });
}

TEST_F(OnlineGameTest, WithTheDefaultSettingsNothingIsAskedOfTheNetwork) {
    Play([] {
        // The fake records each request. It takes the place of the real client after the boot,
        // before the session runs its first frame.
        const auto web = std::make_shared<FakeWebClient>();
        Service<WebClient>::Set(web);
        ASSERT_TRUE(AwaitConfig());
        // Long enough for every periodic refresh to fall due.
        Loop::RunFrame(700.0);
        UIMail::RequestOpen();
        UINotice::RequestOpen();
        UIOption::RequestOpen();
        // Gives the windows just opened some frames in which they could send a request.
        for (int frame = 0; frame < 10; ++frame) Loop::RunFrame(0.02);
        // One mail is there although nothing was requested, so it comes from the game itself.
        EXPECT_EQ(FirebaseCloudMailBox::userMails().size(), 1u);
        EXPECT_TRUE(web->requested.empty());
    });
}

} // namespace halvek
