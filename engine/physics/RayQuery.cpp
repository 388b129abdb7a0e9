/*
 * Turns the raw hits Bullet reports for one ray into RaycastHit records. Bullet calls
 * addSingleResult during the ray test, and the fraction it returns tells Bullet how far along the
 * ray to keep looking. Hits sorts what was gathered, so it is meant to be read after the test has
 * run.
 */
#include "engine/physics/RayQuery.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"

#include <algorithm>

namespace engine {

// Holds the filter by reference, so the filter must outlive the query.
RayQuery::RayQuery(const QueryFilter& filter, btVector3 from, btVector3 to, bool all) : filter_(filter), from_(from), to_(to), all_(all) {}

btScalar RayQuery::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace)
{
    const btScalar length = (to_ - from_).length();
    // Drops hits between the set-back start and the real origin, leaving the search range as it
    // was.
    if (result.m_hitFraction * length < kBackOff) return m_closestHitFraction;
    const btVector3 point = from_.lerp(to_, result.m_hitFraction);
    PhysicsWorld::Entry* entry = PhysicsWorld::Get().ResolveHit(result.m_collisionObject, result.m_localShapeInfo, point);
    if (!filter_.Accepts(entry)) return m_closestHitFraction;
    btVector3 normal = result.m_hitNormalLocal;
    if (!normalInWorldSpace) normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
    RaycastHit hit;
    hit.point = BulletConvert::ToGlm(point);
    hit.normal = BulletConvert::ToGlm(normal.normalized());
    // Removes the set-back: a ray 10.1 long hit at fraction 0.5 gives 5.05 - 0.1 = 4.95.
    hit.distance = length * result.m_hitFraction - kBackOff;
    const auto* mesh = dynamic_cast<const MeshCollider*>(entry->collider);
    // Bullet uses shape part -1 when the index names a child of a compound shape, so that index is
    // no triangle.
    if (mesh && !mesh->convex() && result.m_localShapeInfo && result.m_localShapeInfo->m_shapePart >= 0)
        hit.triangleIndex = result.m_localShapeInfo->m_triangleIndex;
    hit.collider = entry->collider;
    // A mesh can report several triangles in one test, so a repeated collider replaces its own
    // record if nearer rather than adding another.
    auto same = std::find_if(hits_.begin(), hits_.end(), [&](const RaycastHit& h) { return h.collider == hit.collider; });
    if (same != hits_.end()) {
        if (hit.distance < same->distance) *same = hit;
    } else if (all_ || hits_.empty()) {
        hits_.push_back(hit);
    } else if (hit.distance < hits_.front().distance) {
        hits_.front() = hit;
    }
    m_collisionObject = result.m_collisionObject;
    // When all hits are wanted the fraction stays put, since lowering it would make Bullet skip
    // colliders farther away.
    if (!all_) m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
}

std::vector<RaycastHit> RayQuery::Hits() const
{
    std::vector<RaycastHit> sorted = hits_;
    // Hits at equal distance come out in no fixed order.
    std::sort(sorted.begin(), sorted.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return sorted;
}

} // namespace engine
