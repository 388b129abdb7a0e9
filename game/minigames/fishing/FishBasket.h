#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsListener.h"

namespace engine {
class Collider;
class GameObject;
} // namespace engine

// The basket at the water: tells fishing when its flying fish has arrived.
class FishBasket : public engine::Behaviour, public engine::PhysicsListener {
public:
    // Adds the type to the content registry.
    static void Register();

    // The last object the basket accepted.
    engine::Ref<engine::GameObject> lastEnteredObject;

protected:
    // Runs when a collider enters the basket's trigger: a pickable that is the flying fish arrives.
    void OnTriggerEnter(engine::Collider* other) override;
};
