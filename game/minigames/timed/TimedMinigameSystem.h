#pragma once
#include "game/core/scenes/SceneInstance.h"
#include "game/minigames/host/simpleFSM.h"
#include "game/minigames/timed/TimedMinigameFlow.h"
#include "game/player/controller/InputManager.h"

#include <utility>

// A timed minigame system T: one per scene, on the flow, with its state machine over E (IDLE,
// STARTING, GAMEPLAY, ENDING) ticked every frame and the menu key read after the frame's updates.
template <class T, class E> class TimedMinigameSystem : public SceneInstance<T>, public TimedMinigameFlow {
public:
    // The states of a game.
    simpleFSM<E> stateMachine;

    // The current state.
    E state() const { return stateMachine.currentState; }

protected:
    using TimedMinigameFlow::TimedMinigameFlow;

    // Builds the states from the game's steps, enters IDLE and takes the input manager.
    void StartMachine(Action prepare, Action countdown, Action timer, Action gameOver, Action finish)
    {
        stateMachine.Initialize({{E::IDLE, State()},
                                 {E::STARTING, State(std::move(prepare), {}, {})},
                                 {E::GAMEPLAY, State(std::move(countdown), std::move(timer), [this] { isPlaying = false; })},
                                 {E::ENDING, State(std::move(gameOver), {}, std::move(finish))}});
        stateMachine.ChangeState(E::IDLE);
        inputManager = Trekkor::InputManager::instance();
    }
    // Runs once per frame: ticks the state machine.
    void OnUpdate() override { stateMachine.Tick(); }
    // Runs once per frame after the updates: the menu key may ask to abort.
    void OnLateUpdate() override { CheckAbortInput(); }
    engine::GameObject* FlowObject() override { return this->gameObject(); }
    bool InGameplay() const override { return state() == E::GAMEPLAY; }
};
