#pragma once
// Engine-internal: collects the hits of a ray.
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

#include <vector>

namespace engine {

// Bullet ray callback that keeps the nearest hit per accepted collider (or only the nearest overall).
// Bullet misses a convex shape when the ray starts within its collision margin, so the ray is cast
// from a little behind its origin: hits before the origin are dropped and distances count from it.
class RayQuery final : public btCollisionWorld::RayResultCallback {
public:
    // How far behind the origin the Bullet ray starts.
    static constexpr float kBackOff = 0.1f;

    // A query for the ray from origin (of the caller) to to; from is kBackOff behind origin.
    RayQuery(const QueryFilter& filter, btVector3 from, btVector3 to, bool all);
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;
    // The hits, nearest first.
    std::vector<RaycastHit> Hits() const;

private:
    const QueryFilter& filter_;
    btVector3 from_, to_;
    bool all_;
    std::vector<RaycastHit> hits_;
};

} // namespace engine
