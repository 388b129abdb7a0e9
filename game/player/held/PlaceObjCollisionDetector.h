#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsListener.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine
class PlacementGhost;

// On the placement ghost: marks the ghost colliding and red while any other collider is inside it.
class PlaceObjCollisionDetector : public engine::Behaviour, public engine::PhysicsListener {
public:
    // The renderers below the object, filled at start.
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    // Shown while the ghost may be placed.
    std::shared_ptr<engine::Material> placeableMat;
    // Shown while another collider is inside.
    std::shared_ptr<engine::Material> unplaceableMat;
    // The placer told about the overlap; found above the object when unset.
    PlacementGhost* objPlacer = nullptr;

    // Number of colliders inside now.
    int overlapCount() const { return overlaps_; }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // Registers the type and its fields.
    static void Register();

protected:
    void OnStart() override;

private:
    void Show(bool colliding);

    int overlaps_ = 0;
};
