/*
 * Starts requests and collects their responses by polling. `Get` leaves either a transfer to poll
 * or an error that is there at once, and `isDone` drives the transfer, so a caller must keep
 * calling it until it returns true before reading the result.
 */
#include "engine/web/web_request.h"

#include "engine/core/service.h"
#include "engine/time/date_time.h"

#include <fmt/format.h>

#include <algorithm>

namespace halvek {
namespace {

constexpr int kHttpOk = 200;
constexpr int kHttpFirstError = 400;

/// Reads the clock when polled, not when asked, so a game suspended in between gets no stale time.
class DeviceTimeTransfer : public WebTransfer {
public:
    std::optional<WebResponse> Poll() override {
        const std::string now = DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ");
        // Doubled braces are fmt's way to print one, so the body is a JSON object with a single
        // field.
        return WebResponse{.status = kHttpOk, .body = fmt::format(R"({{"currentDateTime":"{}"}})", now)};
    }
};

} // namespace

WebRequest WebRequest::Get(const std::string& url, const WebLimits& limits) {
    WebRequest request;
    // Tested before the client is looked up, so the device's time is given even without a network.
    if (url == kDeviceTimeUrl) {
        request._transfer = std::make_unique<DeviceTimeTransfer>();
    } else if (url.empty()) {
        request._response.error = "No address";
    } else if (WebClient* client = Service<WebClient>::Find()) {
        request._transfer = client->Get(url, limits);
    } else {
        request._response.error = "No network";
    }
    return request;
}

bool WebRequest::isDone() {
    if (!_transfer) return true;
    std::optional<WebResponse> response = _transfer->Poll();
    if (!response) return false;
    _response = std::move(*response);
    // Without a transfer, later calls return true at once and the response stays as it is.
    _transfer.reset();
    return true;
}

bool WebRequest::isNetworkError() const {
    return !_response.error.empty();
}

// Redirects such as 302 do not count, nor does the 0 of a request that got no whole reply.
bool WebRequest::isHttpError() const {
    return _response.status >= kHttpFirstError;
}

std::string WebRequest::error() const {
    return isHttpError() ? fmt::format("HTTP status {}", _response.status) : _response.error;
}

bool IsWebAddress(std::string_view address) {
    // Refuses spaces, tabs and line breaks. Taking bytes as unsigned lets those from 128 up pass,
    // which a signed char would make negative.
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::all_of(address, [](unsigned char byte) { return byte > ' '; });
}

NetworkReachability InternetReachability() {
    WebClient* client = Service<WebClient>::Find();
    return client ? client->Reachability() : NetworkReachability::NotReachable;
}

} // namespace halvek
