/*
 * Runs the online back ends against things outside the process: a local HTTP server, a shell
 * script and files in a scratch folder. The fixture installs a curl web client as a service before
 * each test body and removes it afterwards. Since answers arrive in real time, the waiting helpers
 * alternate frames with short sleeps until a condition holds.
 */
#include <filesystem>
#include <thread>

#include "engine/core/service.h"
#include "engine/storage/settings.h"
#include "platform/online/desktop_shell.h"
#include "platform/online/json_remote_config.h"
#include "platform/web/curl_web_client.h"
#include "support/engine_test.h"
#include "support/http_test_server.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace halvek {

class OnlineBackEndsTest : public EngineTest {
protected:
    OnlineBackEndsTest() { Service<WebClient>::Set(std::make_shared<CurlWebClient>()); }
    ~OnlineBackEndsTest() override { Service<WebClient>::Set(nullptr); }

    /// For what happens outside the process, and so on the real clock.
    static bool Await(const Handler<bool()>& condition) {
        // 20,000 tries with a millisecond of sleep each give up after 20 seconds or more, so a
        // missing answer fails the test instead of hanging it.
        for (int tries = 0; tries < 20'000 && !condition(); ++tries) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more, because the last round of frames may have met the condition after the
        // loop's final check.
        return condition();
    }

    static FetchStatus Fetch(RemoteConfigClient& config) {
        bool isDone = false;
        config.Fetch([&] { isDone = true; });
        EXPECT_TRUE(Await([&] { return isDone; }));
        return config.Info().status;
    }

    const ScratchFolder folder;
};

TEST_F(OnlineBackEndsTest, TheLastGoodConfigurationOutlastsABadServerAndARestart) {
    // Optional, so that the server can be taken down in the middle of the test while its address
    // stays in use.
    std::optional<HttpTestServer> server(std::in_place);
    const std::string url = server->Url("/config");
    JsonRemoteConfig config(url, folder / "active.json");
    config.SetDefaults({{"MOTTO", "default"}});
    // A double cannot hold 640000000000000001 and would round it to 640000000000000000, so the
    // last check also shows that the file keeps integers exact.
    server->Answer("/config", 200, R"({"MOTTO": "good", "RECORD": {"value": 640000000000000001}})");
    EXPECT_EQ(Fetch(config), FetchStatus::Success);
    // A fetched configuration stays aside until it is activated, so the default still answers
    // here.
    EXPECT_EQ(config.GetValue("MOTTO"), "default");
    config.ActivateFetched();

    const std::string bad = R"({"MOTTO": "bad"})";
    // The reply padded with spaces is still valid JSON, 16 bytes over the limit, so only its
    // length can be the reason to reject it. The 100,000 brackets would exhaust the stack of a
    // parser that recursed without a limit.
    const std::tuple<int, std::string, FetchStatus> replies[] = {
        {200, "<html>", FetchStatus::Error},
        {200, "[]", FetchStatus::Error},
        {200, std::string(100'000, '['), FetchStatus::Error},
        {200, bad + std::string(JsonRemoteConfig::kMaxBytes, ' '), FetchStatus::Error},
        {500, bad, FetchStatus::Error},
        {429, bad, FetchStatus::Throttled},
    };
    for (const auto& [status, body, outcome] : replies) {
        server->Answer("/config", status, body);
        EXPECT_EQ(Fetch(config), outcome) << status << " " << body.substr(0, 20);
    }
    server.reset();
    EXPECT_EQ(Fetch(config), FetchStatus::Error);
    config.ActivateFetched();
    EXPECT_EQ(config.GetValue("MOTTO"), "good");
    // A second object on the same file stands for the restart: it has fetched nothing and can only
    // know what the first one stored.
    EXPECT_EQ(JsonRemoteConfig(url, folder / "active.json").GetValue("RECORD"),
              R"({"value":640000000000000001})");
}

TEST_F(OnlineBackEndsTest, TheOpenerGetsAnAddressAsOneArgumentAndNoShellReadsIt) {
    // The script logs the number of its arguments and the first of them next to itself.
    const std::string opener = folder.Write("opener", "#!/bin/sh\nprintf '%s|%s' $# \"$1\" >\"$0.log\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    DesktopShell shell(opener, {});
    // An opener would take a leading dash for an option, so such an address must not be passed on.
    shell.OpenUrl("--version");
    EXPECT_EQ(shell.lastOpened(), "");

    shell.OpenUrl("https://example.org/a b;$(date)");
    EXPECT_TRUE(
        Await([&] { return ContentsOfFile(opener + ".log") == "1|https://example.org/a b;$(date)"; }));
}

TEST_F(OnlineBackEndsTest, TheGalleryReplacesNothingAndReportsFailure) {
    DesktopShell shell({}, folder / "Gallery");
    const std::string first = shell.AddToGallery("one", "shot", {});
    EXPECT_EQ(ContentsOfFile(shell.AddToGallery("two", "shot", {})), "two");
    EXPECT_EQ(ContentsOfFile(first), "one");
    // Here the gallery folder is the path of an existing file, so nothing can be stored in it.
    EXPECT_ANY_THROW(DesktopShell({}, first).AddToGallery("three", "shot", {}));
}

TEST_F(OnlineBackEndsTest, TheNetworkCountsAsReachableUnlessASettingSaysOtherwise) {
    Settings::Load(SourcePath("content/settings.json"));
    EXPECT_NE(InternetReachability(), NetworkReachability::NotReachable);
    Settings::Set("network.reachability", std::string("offline"));
    EXPECT_EQ(InternetReachability(), NetworkReachability::NotReachable);
}

} // namespace halvek
