#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsListener.h"

#include <functional>

// The course's finish: the player entering its trigger volume runs OnReachDestination.
class ObstacleDestination : public engine::Behaviour, public engine::PhysicsListener {
public:
    // Adds the type to the content registry.
    static void Register();

    // Runs when the player reaches the destination; none by default.
    std::function<void()> OnReachDestination;

    // Runs when a collider enters the trigger: only an object tagged "Player" counts.
    void OnTriggerEnter(engine::Collider* other) override;
};
