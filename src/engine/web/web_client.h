#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace halvek {

enum class NetworkReachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

/// Beyond these a request ends with a network error.
struct WebLimits {
    double timeoutSeconds = 10.0;
    std::size_t maxBytes = 4 << 20;
};

struct WebResponse {
    /// The HTTP status, or 0 when no whole reply came.
    int status = 0;
    std::string body;
    /// Why no whole reply came.
    std::string error;
};

/// One request under way. Destroying it abandons the request.
class WebTransfer {
public:
    virtual ~WebTransfer() = default;

    /// Moves the request on without blocking, and gives the response once it has ended.
    virtual std::optional<WebResponse> Poll() = 0;
};

/// The platform's way to the network. Game code uses `WebRequest`.
class WebClient {
public:
    virtual ~WebClient() = default;

    virtual std::unique_ptr<WebTransfer> Get(const std::string& url, const WebLimits& limits) = 0;
    virtual NetworkReachability Reachability() = 0;
};

} // namespace halvek
