/*
 * Answers HTTP requests on the loopback address with canned replies, from one background thread.
 * The constructor opens the socket and starts Serve(), which accepts a client, lets Handle()
 * answer it and closes it before taking the next. The setters and Handle() share the replies under
 * mutex_. Waits for input go through WaitReadable(), which also watches the wake pipe, so the
 * destructor can interrupt them.
 */
#include "support/LocalHttpServer.h"

#include <cerrno>
#include <stdexcept>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace support {
namespace {

// False once the client has hung up.
bool SendAll(int fd, const std::string& data)
{
    size_t sent = 0;
    while (sent < data.size()) {
        // May take only part of the data, hence the loop. MSG_NOSIGNAL turns a hung-up client into
        // an error return instead of a SIGPIPE that would end the process.
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// The status line and headers, and the body unless the reply is endless.
std::string Format(const LocalHttpServer::Reply& reply)
{
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) +
                       " Reply\r\n"
                       "Content-Type: text/plain\r\nConnection: close\r\n";
    if (!reply.endless) head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    if (!reply.location.empty()) head += "Location: " + reply.location + "\r\n";
    return head + "\r\n" + (reply.endless ? "" : reply.body);
}

} // namespace

LocalHttpServer::LocalHttpServer(int status, std::string body) : LocalHttpServer(Reply{status, std::move(body), ""}) {}

LocalHttpServer::LocalHttpServer(Reply reply) : default_(std::move(reply))
{
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays zero, which asks the system for a free one; getsockname then reads back which
    // it chose.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 || pipe2(wake_, O_CLOEXEC) != 0) {
        // The destructor doesn't run when the constructor throws, so the socket is closed by hand.
        if (listener_ >= 0) close(listener_);
        throw std::runtime_error("LocalHttpServer: can't listen on 127.0.0.1");
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer()
{
    // The byte is never read, so the pipe stays readable and every later WaitReadable() returns
    // false: first in Handle(), then in Serve(). The descriptors are closed only after the join,
    // as the thread uses them until then.
    [[maybe_unused]] ssize_t woken = write(wake_[1], "x", 1);
    thread_.join();
    close(listener_);
    close(wake_[0]);
    close(wake_[1]);
}

std::string LocalHttpServer::Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

void LocalHttpServer::SetReply(Reply reply)
{
    std::lock_guard lock(mutex_);
    default_ = std::move(reply);
}

void LocalHttpServer::SetReply(const std::string& path, Reply reply)
{
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

void LocalHttpServer::SetSilent(bool silent)
{
    std::lock_guard lock(mutex_);
    silent_ = silent;
}

int LocalHttpServer::ConnectionCount() const
{
    std::lock_guard lock(mutex_);
    return connections_;
}

// False once the server is stopping.
bool LocalHttpServer::WaitReadable(int fd) const
{
    pollfd fds[2] = {{fd, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    while (poll(fds, 2, -1) < 0)
        if (errno != EINTR) return false;
    // Stopping wins even when fd has data too.
    return fds[1].revents == 0;
}

void LocalHttpServer::Serve()
{
    while (WaitReadable(listener_)) {
        int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        {
            std::lock_guard lock(mutex_);
            ++connections_;
        }
        Handle(client);
        close(client);
    }
}

void LocalHttpServer::Handle(int client)
{
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (!WaitReadable(client)) return;
        ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    // "GET /a?x=1 HTTP/1.1" gives "/a?x=1": a query is part of the key looked up.
    size_t start = request.find(' ') + 1;
    std::string path = request.substr(start, request.find(' ', start) - start);
    Reply reply;
    bool silent;
    {
        // The reply is copied so that the lock isn't held while sending, which could block the
        // setters for as long as an endless reply runs.
        std::lock_guard lock(mutex_);
        auto it = replies_.find(path);
        reply = it == replies_.end() ? default_ : it->second;
        silent = silent_;
    }
    if (silent) {
        // Holds the connection until the client gives up.
        while (WaitReadable(client) && recv(client, buffer, sizeof buffer, 0) > 0) {}
        return;
    }
    if (SendAll(client, Format(reply)))
        while (reply.endless && !reply.body.empty() && SendAll(client, reply.body)) {}
    shutdown(client, SHUT_WR);
}

} // namespace support
