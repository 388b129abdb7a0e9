#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsListener.h"

#include <vector>

namespace engine {
class Rigidbody;
}

// A trigger zone holding pickables at rest: when it is switched off or destroyed, the pickables
// that entered it and have not left fall free again.
class RigidbodyKinematicerScript : public engine::Behaviour, public engine::PhysicsListener {
public:
    // The bodies inside, each once.
    std::vector<engine::Ref<engine::Rigidbody>> rbList;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // Registers the type.
    static void Register();

protected:
    void OnDisable() override;

private:
    void ReleaseAll();
};
