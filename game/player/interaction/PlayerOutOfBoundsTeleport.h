#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsListener.h"

namespace engine {
class Transform;
}

// A volume below the level: a player who falls in is faded out and put back at a fixed point.
class PlayerOutOfBoundsTeleport : public engine::Behaviour, public engine::PhysicsListener {
public:
    // Where the player is put back.
    engine::Ref<engine::Transform> targetTeleport;

    // Puts the player at targetTeleport's position and angles (the fade's black moment).
    void TeleportToTarget();

    // Runs when a collider enters: locks the player and fades.
    void OnTriggerEnter(engine::Collider* other) override;

    // Registers the type and its fields.
    static void Register();
};
