#pragma once
#include "engine/core/Connection.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A multicast event. Listeners may connect or disconnect while it is being raised:
// a raise calls the listeners connected when it began that are still connected. A listener that
// throws is logged and the raise goes on.
template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Adds a listener; the returned connection removes it.
    Connection Connect(Listener listener) { return Add(std::move(listener), nullptr); }
    // Adds a listener that is removed when the owner is destroyed.
    Connection Connect(const Object* owner, Listener listener) { return Add(std::move(listener), owner); }
    // Calls every connected listener in the order they connected.
    void Raise(Args... args)
    {
        auto slots = slots_;
        for (const auto& slot : slots) {
            if (!*slot->connected) continue;
            if (slot->owner && !*slot->owner) {
                *slot->connected = false;
                continue;
            }
            try {
                slot->listener(args...);
            } catch (const std::exception& e) {
                // One failing listener neither stops the others nor the frame.
                Log::Error("error in an event listener: {}", e.what());
            }
        }
        Prune();
    }
    // Removes every listener.
    void Clear()
    {
        for (auto& slot : slots_) *slot->connected = false;
        slots_.clear();
    }
    // How many listeners are connected (owners that are gone do not count).
    std::size_t listenerCount() const
    {
        return static_cast<std::size_t>(
            std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return *s->connected && (!s->owner || *s->owner); }));
    }

private:
    struct Slot {
        Listener listener;
        std::shared_ptr<bool> connected;
        std::shared_ptr<const bool> owner;
    };

    Connection Add(Listener listener, const Object* owner)
    {
        Prune();
        auto slot = std::make_shared<Slot>(Slot{std::move(listener), std::make_shared<bool>(true), owner ? owner->aliveToken() : nullptr});
        slots_.push_back(slot);
        return Connection(slot->connected);
    }
    void Prune()
    {
        std::erase_if(slots_, [](const auto& s) { return !*s->connected || (s->owner && !*s->owner); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace engine
