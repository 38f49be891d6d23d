#include "support/http_test_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <future>
#include <stdexcept>

namespace halvek {
namespace {

std::string HttpReply(int status, const std::string& body, const std::string& headers) {
    return fmt::format("HTTP/1.1 {} Test\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status,
                       body.size(), headers, body);
}

/// Empty when the client left before it had asked.
std::string ReadRequestTarget(int connection) {
    std::string head;
    for (char byte = 0; !head.ends_with("\r\n\r\n"); head += byte) {
        if (read(connection, &byte, 1) != 1) return {};
    }
    const std::size_t start = head.find(' ') + 1;
    return head.substr(start, head.find(' ', start) - start);
}

/// Held by a server thread whenever it may allocate. Tests fork the game into a child process while the
/// server runs, and a fork taken in the middle of an allocation hands the child an allocator lock that nobody
/// will ever release.
std::mutex& ForkGuard() {
    static std::mutex guard;
    return guard;
}

void HoldForksWhileServing() {
    static std::once_flag once;
    std::call_once(once, [] {
        pthread_atfork([] { ForkGuard().lock(); }, [] { ForkGuard().unlock(); },
                       [] { ForkGuard().unlock(); });
    });
}

} // namespace

HttpTestServer::HttpTestServer() : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // A proxy named in the environment could not reach this server.
    setenv("no_proxy", "127.0.0.1", 1);

    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener, generic, size) || listen(_listener, SOMAXCONN) ||
        getsockname(_listener, generic, &size)) {
        throw std::runtime_error("Cannot listen on loopback");
    }
    _port = ntohs(address.sin_port);

    HoldForksWhileServing();
    // A thread allocates as it starts, so nothing may fork before it waits for its first client.
    std::promise<void> started;
    std::future<void> waiting = started.get_future();
    _thread = std::thread([this, &started] {
        started.set_value();
        Serve();
    });
    waiting.wait();
}

HttpTestServer::~HttpTestServer() {
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

std::string HttpTestServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void HttpTestServer::Answer(const std::string& path, int status, const std::string& body,
                            const std::string& headers) {
    const std::scoped_lock lock(_mutex);
    _replies[path] = HttpReply(status, body, headers);
}

void HttpTestServer::Hang(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    _replies[path].clear();
}

std::vector<std::string> HttpTestServer::requested() const {
    const std::scoped_lock lock(_mutex);
    return _requested;
}

std::string HttpTestServer::ReplyTo(const std::string& target) {
    const std::scoped_lock lock(_mutex);
    if (!target.empty()) _requested.push_back(target);
    const auto known = _replies.find(target.substr(0, target.find('?')));
    return known == _replies.end() ? HttpReply(404, "", "") : known->second;
}

void HttpTestServer::Serve() {
    std::vector<int> hanging;
    for (int connection; (connection = accept(_listener, nullptr, nullptr)) >= 0;) {
        const std::scoped_lock serving(ForkGuard());
        // A client that connects and stays mute must not hold the server for good.
        const timeval patience{.tv_sec = 2};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const std::string reply = ReplyTo(ReadRequestTarget(connection));
        if (reply.empty()) {
            hanging.push_back(connection);
        } else {
            send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(connection);
        }
    }
    const std::scoped_lock serving(ForkGuard());
    for (const int connection : hanging) close(connection);
}

} // namespace halvek
