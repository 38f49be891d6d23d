/*
 * Sends real requests through the curl client to a local server and checks how each one ends: with
 * its body, or with an error that names the cause. The server's replies are set up first, then a
 * helper blocks until a request is done, and the client is removed as a service at the end.
 */
#include "platform/web/curl_web_client.h"

#include <gmock/gmock.h>

#include "engine/core/service.h"
#include "engine/web/web_request.h"
#include "support/http_test_server.h"
#include "support/test_paths.h"

namespace halvek {
namespace {

TEST(CurlWebClientTest, EveryRequestEndsWithItsBodyOrTheRightError) {
    HttpTestServer server;
    // Six bytes with a zero among them, so a body handled as a C string would come back short.
    const std::string image("\x89PNG\0\1", 6);
    server.Answer("/image", 200, image);
    server.Answer("/moved", 302, "", "Location: /image\r\n");
    server.Answer("/loop", 302, "", "Location: /loop\r\n");
    server.Answer("/local", 302, "", "Location: file://" + SourcePath("CMakeLists.txt") + "\r\n");
    // One byte more than the 100 that the helper below allows.
    server.Answer("/long", 200, std::string(101, 'x'));
    server.Hang("/hang");
    Service<WebClient>::Set(std::make_shared<CurlWebClient>());

    const auto fetch = [](const std::string& url, double timeout = 30) {
        WebRequest request = WebRequest::Get(url, {.timeoutSeconds = timeout, .maxBytes = 100});
        while (!request.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return request;
    };
    EXPECT_EQ(fetch(server.Url("/moved")).text(), image);
    EXPECT_TRUE(fetch(server.Url("/absent")).isHttpError());
    EXPECT_THAT(fetch(server.Url("/hang"), 0.1).error(), testing::HasSubstr("Timeout"));
    EXPECT_THAT(fetch(server.Url("/long")).error(), testing::HasSubstr("too long"));
    EXPECT_THAT(fetch(server.Url("/loop")).error(), testing::HasSubstr("redirects"));
    // A local file must be out of reach both when asked for directly and when a web address
    // redirects to it.
    for (const std::string& url : {server.Url("/local"), "file://" + SourcePath("CMakeLists.txt")}) {
        EXPECT_THAT(fetch(url).error(), testing::HasSubstr("Unsupported protocol")) << url;
    }
    Service<WebClient>::Set(nullptr);
}

} // namespace
} // namespace halvek
