#pragma once
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace support {

// A tiny HTTP/1.1 server on 127.0.0.1 and a free port, serving one connection at a time from a
// background thread until it is destroyed. A GET gets the reply set for its path, else the default one.
class LocalHttpServer {
public:
    // What the server sends back; a non-empty location adds a Location header. An endless reply has no
    // length and sends its body over and over until the client hangs up.
    struct Reply {
        int status = 200;
        std::string body;
        std::string location;
        bool endless = false;
    };

    // Starts listening and serving, with a default reply of status and body.
    explicit LocalHttpServer(int status = 200, std::string body = "");
    // Starts listening and serving, with a default reply.
    explicit LocalHttpServer(Reply reply);
    // Stops serving and closes the port.
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // The port listened on.
    int Port() const { return port_; }
    // "http://127.0.0.1:PORT" followed by path.
    std::string Url(const std::string& path = "/") const;
    // Replaces the reply for paths without one of their own.
    void SetReply(Reply reply);
    // Sets the reply for one path.
    void SetReply(const std::string& path, Reply reply);
    // When silent, requests are read but never answered.
    void SetSilent(bool silent);
    // How many connections were accepted so far; every request comes on a connection of its own.
    int ConnectionCount() const;

private:
    void Serve();
    void Handle(int client);
    bool WaitReadable(int fd) const;

    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    mutable std::mutex mutex_;
    Reply default_;
    std::map<std::string, Reply> replies_;
    bool silent_ = false;
    int connections_ = 0;
    std::thread thread_;
};

} // namespace support
