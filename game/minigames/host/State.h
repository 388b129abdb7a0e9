#pragma once
#include <functional>
#include <utility>

// One state of a simpleFSM: what runs when it is entered, on every tick while it is current, and when it is left.
struct State {
    // Runs when the machine changes into the state; may be empty.
    std::function<void()> OnEnter;
    // Runs on every tick while the state is current; may be empty.
    std::function<void()> OnUpdate;
    // Runs when the machine changes from the state to another; may be empty.
    std::function<void()> OnExit;

    State() = default;
    // Takes the callbacks in the order enter, update, exit.
    State(std::function<void()> onEnter, std::function<void()> onUpdate, std::function<void()> onExit)
        : OnEnter(std::move(onEnter)), OnUpdate(std::move(onUpdate)), OnExit(std::move(onExit))
    {
    }
};
