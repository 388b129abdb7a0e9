#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsListener.h"

namespace engine {
class Collider;
}

// The scoring trigger of the ring: a basketball passing through it scores.
class RingBasketScript : public engine::Behaviour, public engine::PhysicsListener {
public:
    // Adds the type to the content registry.
    static void Register();

    // Takes the collider that entered: a basketball adds a point of the game.
    void TriggerEnter(engine::Collider* other);

protected:
    // Runs when a collider enters the ring's trigger.
    void OnTriggerEnter(engine::Collider* other) override { TriggerEnter(other); }
};
