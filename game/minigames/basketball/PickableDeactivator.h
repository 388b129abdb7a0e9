#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsListener.h"

#include <vector>

namespace engine {
class Collider;
class GameObject;
} // namespace engine

// A volume over a play area that collects (and hides) the pickables lying in it, to give them back later.
class PickableDeactivator : public engine::Behaviour, public engine::PhysicsListener {
public:
    // Adds the type to the content registry.
    static void Register();

    // Hide a collected pickable at once.
    bool deactivateOnTriggerEnter = true;
    // The collected pickables.
    std::vector<engine::Ref<engine::GameObject>> objList;

    // Shows every collected pickable again and forgets them.
    void ActivateAllObjectsAndResetList();

protected:
    // Runs when a collider enters the volume: a pickable is collected.
    void OnTriggerEnter(engine::Collider* other) override;
};
