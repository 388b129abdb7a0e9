#pragma once
// Engine-internal: the colliders a probe shape touches.
#include "engine/physics/QueryFilter.h"

#include <vector>

namespace engine {

// Bullet contact callback that lists the accepted colliders touching the probe object, once each.
class OverlapQuery final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapQuery(const QueryFilter& filter, const btCollisionObject& probe) : filter_(filter), probe_(probe) {}
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1, int,
                             int) override;
    // The colliders found, in the order they were found.
    const std::vector<PhysicsWorld::Entry*>& found() const { return found_; }

private:
    const QueryFilter& filter_;
    const btCollisionObject& probe_;
    std::vector<PhysicsWorld::Entry*> found_;
};

} // namespace engine
