/*
 * Gathers the colliders that a Bullet contact test reports against a probe.
 */
#include "engine/physics/OverlapQuery.h"

#include <algorithm>

namespace engine {

btScalar OverlapQuery::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int,
                                       const btCollisionObjectWrapper* w1, int, int)
{
    // Bullet can also report points where the shapes are still slightly apart.
    if (point.getDistance() > 1e-4f) return 0;
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == &probe_ ? w1 : w0;
    PhysicsWorld::Entry* entry = PhysicsWorld::ResolveWrapper(other);
    // A collider can yield several contact points, so one already listed is skipped.
    if (filter_.Accepts(entry) && std::find(found_.begin(), found_.end(), entry) == found_.end()) found_.push_back(entry);
    return 0;
}

} // namespace engine
