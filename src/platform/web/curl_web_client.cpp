/*
 * Runs web requests on libcurl, driven by the caller's polling. `Get` builds a transfer whose
 * constructor sets the options and queues it, but nothing moves until `Poll`, which advances it
 * without waiting and returns nothing until it has ended. `Reachability` stands apart from the
 * transfers and answers from a setting or the machine's interfaces.
 */
#include "platform/web/curl_web_client.h"

#include "engine/storage/settings.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace halvek {
namespace {

constexpr long kMaxRedirects = 5;

/// Each transfer has a multi handle of its own, so it can outlive the client and needs no shared pump.
class CurlTransfer : public WebTransfer {
public:
    CurlTransfer(const std::string& url, const WebLimits& limits) : _maxBytes(limits.maxBytes) {
        if (!_easy || !_multi) throw std::runtime_error("libcurl cannot start a request");
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that begins with "http:" may be redirected to either scheme, any other only to
        // HTTPS. The test is case-sensitive, so "HTTP:" gets the stricter rule.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        // libcurl takes 0 as no time limit, so the floor is 1 ms: 0.0004 seconds rounds to 0 and
        // becomes 1.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(limits.timeoutSeconds * 1000.0)));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without this, abandoning a request would stall the frame until a slow name look-up ends.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_USERAGENT, "Halvek");
        Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
        // libcurl keeps this address, so the object must not move while the transfer exists.
        Set(CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(_multi.get(), _easy.get());
    }

    // The members are destroyed in reverse order, `_multi` before `_easy`, so the two are parted
    // here first, as libcurl requires.
    ~CurlTransfer() override { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    std::optional<WebResponse> Poll() override {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(_multi.get(), &count); code != CURLM_OK) {
            return WebResponse{.error = curl_multi_strerror(code)};
        }
        const CURLMsg* message = curl_multi_info_read(_multi.get(), &count);
        if (!message) return std::nullopt;
        // Tested before the result, because a refusal by `Receive` reaches libcurl only as a
        // general write error.
        if (_isTooLong) return WebResponse{.error = "The reply is too long"};
        if (message->data.result != CURLE_OK) {
            return WebResponse{.error = curl_easy_strerror(message->data.result)};
        }
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // A status such as 404 is still a completed transfer, so it comes back with its body and
        // no error. libcurl reports the end once, so a further `Poll` returns nothing.
        return WebResponse{.status = static_cast<int>(status), .body = std::move(_body)};
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        if (curl_easy_setopt(_easy.get(), option, value) != CURLE_OK) {
            // Whatever was refused, the request must not go out without it.
            curl_easy_setopt(_easy.get(), CURLOPT_URL, nullptr);
        }
    }

    // The item size is always 1, so `count` is in bytes. The body never exceeds the limit, so the
    // subtraction cannot wrap: with a limit of 10 and 8 held, 3 more are refused. Returning 0 for
    // them makes libcurl end the transfer.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<CurlTransfer*>(self);
        transfer._isTooLong = count > transfer._maxBytes - transfer._body.size();
        if (transfer._isTooLong) return 0;
        transfer._body.append(bytes, count);
        return count;
    }

    std::unique_ptr<CURL, void (*)(CURL*)> _easy{curl_easy_init(), &curl_easy_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{curl_multi_init(), &curl_multi_cleanup};
    std::size_t _maxBytes;
    std::string _body;
    bool _isTooLong = false;
};

NetworkReachability ReachabilityThrough(const ifaddrs& link) {
    const bool isLive = (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
    // An interface appears once for each of its addresses, and an entry may have none. Only IPv4
    // and IPv6 entries count as a way out.
    const int family = link.ifa_addr ? link.ifa_addr->sa_family : AF_UNSPEC;
    if (!isLive || (family != AF_INET && family != AF_INET6)) return NetworkReachability::NotReachable;
    // Linux names mobile modems with this prefix, as in "wwan0".
    const bool isModem = std::string_view(link.ifa_name).starts_with("ww");
    return isModem ? NetworkReachability::ViaCarrierDataNetwork : NetworkReachability::ViaLocalAreaNetwork;
}

} // namespace

std::unique_ptr<WebTransfer> CurlWebClient::Get(const std::string& url, const WebLimits& limits) {
    return std::make_unique<CurlTransfer>(url, limits);
}

NetworkReachability CurlWebClient::Reachability() {
    // "online", "offline", or "device" to ask the machine. The shipped back ends work without a network.
    const std::string assumed = Settings::GetString("network.reachability");
    if (assumed == "online") return NetworkReachability::ViaLocalAreaNetwork;
    if (assumed == "offline") return NetworkReachability::NotReachable;

    // Any other setting, not just "device", leads here. If the interfaces cannot be listed, the
    // answer is `NotReachable`.
    NetworkReachability best = NetworkReachability::NotReachable;
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return best;
    for (const ifaddrs* link = links; link; link = link->ifa_next) {
        // With several links up, the order of the enumerators decides which one wins.
        best = std::max(best, ReachabilityThrough(*link));
    }
    freeifaddrs(links);
    return best;
}

} // namespace halvek
