#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsListener.h"

class PlayerInteractScript;

// A trigger volume moving with the player: the triggers it overlaps are listed for interaction.
class PlayerInteractColliderScript : public engine::Behaviour, public engine::PhysicsListener {
public:
    // The targeting that lists what the volume overlaps.
    engine::Ref<PlayerInteractScript> playerInteractScript;

    // Lists the entering collider's trigger.
    void OnTriggerEnter(engine::Collider* other) override;
    // Drops the leaving collider's trigger.
    void OnTriggerExit(engine::Collider* other) override;

    // Registers the type and its fields.
    static void Register();
};
