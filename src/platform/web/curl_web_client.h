#pragma once

#include "engine/web/web_client.h"

namespace halvek {

/// Web requests on libcurl. Only HTTP and HTTPS are spoken, certificates are verified, and a redirect
/// never leads from HTTPS to plain HTTP. The library is not started until something is asked for.
class CurlWebClient : public WebClient {
public:
    std::unique_ptr<WebTransfer> Get(const std::string& url, const WebLimits& limits) override;

    /// Judged from the network interfaces that are up; nothing is sent.
    NetworkReachability Reachability() override;
};

} // namespace halvek
