#pragma once
#include <memory>

namespace engine {

// Handle of one listener of an event; disconnecting is safe at any time, also during a raise.
class Connection {
public:
    Connection() = default;
    // Wraps the listener's connected flag.
    explicit Connection(std::shared_ptr<bool> connected) : connected_(std::move(connected)) {}
    // Removes the listener (no-op when it is already gone).
    void Disconnect();
    // True while the listener is connected.
    bool connected() const { return connected_ && *connected_; }

private:
    std::shared_ptr<bool> connected_;
};

} // namespace engine
