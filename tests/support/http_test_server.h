#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace halvek {

/// A real HTTP server on a free loopback port. A path that was given no answer gets status 404.
class HttpTestServer {
public:
    HttpTestServer();
    ~HttpTestServer();

    std::string Url(const std::string& path) const;

    /// Each of `headers` ends with CR LF.
    void Answer(const std::string& path, int status, const std::string& body,
                const std::string& headers = {});
    /// Accepts the request and never answers it.
    void Hang(const std::string& path);

    /// The targets asked for so far, queries included.
    std::vector<std::string> requested() const;

private:
    void Serve();
    std::string ReplyTo(const std::string& target);

    int _listener = -1;
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _replies;
    std::vector<std::string> _requested;
    std::thread _thread;
};

} // namespace halvek
