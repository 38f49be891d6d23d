#pragma once

#include "engine/web/web_client.h"

#include <string_view>

namespace halvek {

/// An HTTP or HTTPS GET that its owner polls, usually from a routine:
///
///     WebRequest request = WebRequest::Get(url);
///     while (!request.isDone()) co_yield NextFrame;
///
/// Destroying the request abandons it.
class WebRequest {
public:
    /// Answered from the device clock in the time server's form, without touching the network.
    static constexpr std::string_view kDeviceTimeUrl = "device:time";

    static WebRequest Get(const std::string& url, const WebLimits& limits = {});

    /// Moves the request on, and tells whether it has ended, well or badly.
    bool isDone();

    /// No whole reply came: a bad address, no connection, a time-out, or too long a body.
    bool isNetworkError() const;
    /// The server answered with a status of 400 or above.
    bool isHttpError() const;
    /// The HTTP status, or 0 when no whole reply came.
    int status() const { return _response.status; }
    /// Empty unless one of the two errors holds.
    std::string error() const;
    /// The bytes of the body, be it text or an image.
    const std::string& text() const { return _response.body; }

private:
    WebRequest() = default;

    std::unique_ptr<WebTransfer> _transfer;
    WebResponse _response;
};

/// Whether it is an HTTP or HTTPS address, free of blanks and control characters.
bool IsWebAddress(std::string_view address);

/// Whether the device has a network; with no web client installed it has none.
NetworkReachability InternetReachability();

} // namespace halvek
