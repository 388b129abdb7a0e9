/*
 * Keeps the nearest acceptable hit while Bullet sweeps a convex shape. Each accepted hit
 * overwrites the last and lowers the closest fraction, which Bullet gets back as the new limit of
 * its search. The stored hit means something only once found is true.
 */
#include "engine/physics/SweepQuery.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"

namespace engine {

// Holds the filter by reference, so the filter must outlive the query.
SweepQuery::SweepQuery(const QueryFilter& filter, btVector3 direction, float length)
    : filter_(filter), direction_(direction), length_(length)
{
}

btScalar SweepQuery::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace)
{
    // Bullet gives this hit point in world space despite the word Local in its name.
    PhysicsWorld::Entry* entry =
        PhysicsWorld::Get().ResolveHit(result.m_hitCollisionObject, result.m_localShapeInfo, result.m_hitPointLocal);
    // The filter runs first and turns down a null entry. On equal fractions the earlier hit stays.
    if (!filter_.Accepts(entry) || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    btVector3 normal = result.m_hitNormalLocal;
    if (!normalInWorldSpace) normal = result.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
    // The normal faces the swept shape.
    if (normal.dot(direction_) > 0) normal = -normal;
    m_closestHitFraction = result.m_hitFraction;
    found_ = true;
    // Starting afresh resets triangleIndex to -1, so a nearer box does not inherit the index of a
    // mesh hit before it.
    hit_ = RaycastHit{};
    hit_.point = BulletConvert::ToGlm(result.m_hitPointLocal);
    hit_.normal = BulletConvert::ToGlm(normal.normalized());
    // A sweep of length 8 that hits at fraction 0.25 travelled 2.
    hit_.distance = length_ * result.m_hitFraction;
    const auto* mesh = dynamic_cast<const MeshCollider*>(entry->collider);
    if (mesh && !mesh->convex() && result.m_localShapeInfo && result.m_localShapeInfo->m_shapePart >= 0)
        hit_.triangleIndex = result.m_localShapeInfo->m_triangleIndex;
    hit_.collider = entry->collider;
    return m_closestHitFraction;
}

} // namespace engine
