#pragma once
// Engine-internal: the nearest hit of a swept shape.
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Bullet sweep callback that keeps the nearest accepted hit.
class SweepQuery final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepQuery(const QueryFilter& filter, btVector3 direction, float length);
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;
    // True when something was hit.
    bool found() const { return found_; }
    // The nearest hit.
    const RaycastHit& hit() const { return hit_; }

private:
    const QueryFilter& filter_;
    btVector3 direction_;
    float length_;
    bool found_ = false;
    RaycastHit hit_;
};

} // namespace engine
