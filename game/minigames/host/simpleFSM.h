#pragma once
#include "engine/core/Time.h"
#include "game/minigames/host/State.h"

#include <cassert>
#include <map>
#include <utility>

// A small state machine over the values of an enumeration T whose idle state is its zero value. The owner
// builds the table once (an entry for every value), ticks it once a frame and changes state from its
// callbacks, input handlers and routines.
template <class T> class simpleFSM {
public:
    // The table; given whole by Initialize.
    std::map<T, State> states;
    // The current state.
    T currentState{};
    // Scaled seconds since the last change of state.
    float timeInState = 0.0f;
    // False until the first ChangeState, which therefore runs no exit callback.
    bool started = false;

    // Takes the table (replacing an earlier one); the zero state becomes current and nothing runs.
    void Initialize(std::map<T, State> table)
    {
        states = std::move(table);
        currentState = T{};
        timeInState = 0.0f;
    }

    // Leaves the current state (unless it is the new one, or the machine has not started) and enters the new
    // one; a change to the current state enters it again. An enter callback may change state itself.
    void ChangeState(T next)
    {
        if (currentState != next && started) Run(currentState, &State::OnExit);
        currentState = next;
        Run(next, &State::OnEnter);
        timeInState = 0.0f;
        started = true;
    }

    // Adds the frame's scaled time and runs the current state's update callback.
    void Tick()
    {
        timeInState += engine::Time::deltaTime();
        Run(currentState, &State::OnUpdate);
    }

private:
    // Runs one callback of a state's entry; a state without an entry is a fault of the owner's table.
    void Run(T state, std::function<void()> State::*callback)
    {
        auto it = states.find(state);
        assert(it != states.end() && "a state without an entry in the table");
        if (it == states.end()) return;
        // A copy: the callback may replace the table.
        std::function<void()> run = it->second.*callback;
        if (run) run();
    }
};
