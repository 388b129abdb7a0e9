#pragma once
#include "engine/core/Behaviour.h"

// The basketball: once thrown it collides as an ordinary object; its destruction ends the throw.
class BolaBasketScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // Runs when the ball was thrown: two physics steps later it moves to the layer "Default".
    void Thrown();
    // Runs when the thrown ball is destroyed: the game's next throw.
    void ThrowDestroy();

protected:
    // Runs every physics step: counts down to the change of layer.
    void OnPhysicsStep() override;

private:
    // Physics steps left until the change of layer; 0 for none pending.
    int stepsToDefault_ = 0;
};
