/*
 * Offers the shared PhysicsWorld through static calls: settings are handed straight on, while
 * queries build temporary Bullet shapes or rays, run them against the world and return engine
 * types. Ray calls share Ray, casts share Sweep, and overlaps share Touching, which Sweep also
 * runs first to learn what to skip. Each query carries a QueryFilter made from the caller's layer
 * mask and trigger choice.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/OverlapQuery.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayQuery.h"
#include "engine/physics/SweepQuery.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

namespace {

using BC = BulletConvert;

// Queries reach this far at most.
constexpr float kFar = 1e5f;

// Infinity and NaN become kFar, as Bullet needs finite end points; a negative distance becomes 0
// and 250000 is cut to 100000.
float Reach(float maxDistance) { return std::isfinite(maxDistance) ? std::clamp(maxDistance, 0.0f, kFar) : kFar; }

// The colliders a probe shape touches at a pose.
std::vector<PhysicsWorld::Entry*> Touching(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter)
{
    // The probe is never added to the world, so it can live on the stack and other queries do not
    // meet it.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    // The query keeps references to the filter and the probe, so both must outlive it. The found
    // list is copied on return.
    OverlapQuery query(filter, probe);
    PhysicsWorld::Get().world().contactTest(&probe, query);
    return query.found();
}

// Keeps the order in which the entries were found. The result holds plain pointers, which do not
// keep the colliders alive.
std::vector<Collider*> Colliders(const std::vector<PhysicsWorld::Entry*>& entries)
{
    std::vector<Collider*> out;
    for (const PhysicsWorld::Entry* e : entries) out.push_back(e->collider);
    return out;
}

// Sweeps a convex shape from a pose along a direction, skipping what it touches at the start.
bool Sweep(btConvexShape& shape, const btTransform& start, glm::vec3 direction, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
           QueryTriggerInteraction triggers)
{
    const float length = glm::length(direction);
    // Rejects a zero direction before the division below, and an infinite or NaN one before it
    // reaches Bullet.
    if (length <= 0.0f || !std::isfinite(length)) return false;
    const float reach = Reach(maxDistance);
    // The direction's length does not affect the reach: (0, 0, 2) with a maximum distance of 5
    // gives a step of (0, 0, 5).
    const btVector3 step = BC::ToBt(direction / length * reach);
    QueryFilter filter(layerMask, triggers);
    // Has to happen before the sweep, which could otherwise report a collider touched at the start
    // as the nearest hit and hide the ones further on. An excluded collider stays out for the
    // whole sweep.
    for (PhysicsWorld::Entry* e : Touching(shape, start, filter)) filter.Exclude(e);
    SweepQuery query(filter, step, reach);
    // Copying the start pose keeps the rotation fixed, so the shape slides without turning.
    btTransform end = start;
    end.setOrigin(start.getOrigin() + step);
    PhysicsWorld::Get().world().convexSweepTest(&shape, start, end, query);
    // On a miss the caller's hit is left as it was.
    if (query.found()) hit = query.hit();
    return query.found();
}

// Pose of a capsule whose end spheres are centred on a and b (Bullet capsules lie along Y).
btTransform CapsulePose(glm::vec3 a, glm::vec3 b)
{
    const glm::vec3 axis = b - a;
    const float length = glm::length(axis);
    // Turns Bullet's Y axis onto the line from a to b. When the centres practically coincide there
    // is no axis to normalise, and no turn is needed because the capsule is then almost a sphere.
    // For a = (0, 0, 0) and b = (0, 0, 2), Y is turned to Z and the centre is (0, 0, 1).
    const glm::quat turn = length > 1e-6f ? glm::rotation(glm::vec3(0, 1, 0), axis / length) : glm::identity<glm::quat>();
    return BC::ToBt((a + b) * 0.5f, turn);
}

// Serves both Raycast overloads and RaycastAll; the all flag tells the query whether to gather
// every collider or just the nearest. An unusable direction gives an empty list, which callers
// treat as a miss.
std::vector<RaycastHit> Ray(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                            QueryTriggerInteraction triggers, bool all)
{
    const float length = glm::length(direction);
    if (length <= 0.0f || !std::isfinite(length)) return {};
    const glm::vec3 unit = direction / length;
    // The start is moved back by kBackOff while the end is measured from the real origin, so the
    // tested segment is longer than the requested reach by that amount.
    const btVector3 from = BC::ToBt(origin - unit * RayQuery::kBackOff);
    const btVector3 to = BC::ToBt(origin + unit * Reach(maxDistance));
    QueryFilter filter(layerMask, triggers);
    RayQuery query(filter, from, to, all);
    PhysicsWorld::Get().world().rayTest(from, to, query);
    return query.Hits();
}

} // namespace

glm::vec3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }

void Physics::SetGravity(glm::vec3 gravity) { PhysicsWorld::Get().SetGravity(gravity); }

bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }

void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().queriesHitTriggers = hit; }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) { PhysicsWorld::Get().SetIgnoreLayers(layerA, layerB, ignore); }

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) { return PhysicsWorld::Get().IgnoresLayers(layerA, layerB); }

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers)
{
    const std::vector<RaycastHit> hits = Ray(origin, direction, maxDistance, layerMask, triggers, false);
    if (hits.empty()) return false;
    // Written only on success, so a miss leaves the caller's value alone.
    hit = hits.front();
    return true;
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers)
{
    // Runs the same nearest-hit query as the other overload and drops the details.
    return !Ray(origin, direction, maxDistance, layerMask, triggers, false).empty();
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers)
{
    return Ray(origin, direction, maxDistance, layerMask, triggers, true);
}

bool Physics::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                         QueryTriggerInteraction triggers)
{
    // A zero or negative radius is raised to 0.0001, so the sphere keeps a positive size. The
    // other sphere and capsule queries do the same.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return Sweep(sphere, BC::ToBt(origin, glm::identity<glm::quat>()), direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::CapsuleCast(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                          std::uint32_t layerMask, QueryTriggerInteraction triggers)
{
    // Bullet's capsule height is the distance between the end sphere centres, not the full length:
    // centres 1 apart with radius 0.5 make a capsule 2 long.
    btCapsuleShape capsule(std::max(radius, 1e-4f), glm::length(point2 - point1));
    return Sweep(capsule, CapsulePose(point1, point2), direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask, QueryTriggerInteraction triggers)
{
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The temporary filter lives until the end of the whole statement, which covers the query's
    // reference to it inside Touching.
    return Colliders(Touching(sphere, BC::ToBt(center, glm::identity<glm::quat>()), QueryFilter(layerMask, triggers)));
}

std::vector<Collider*> Physics::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers)
{
    const std::unique_ptr<btBoxShape> box = BC::Box(halfExtents);
    return Colliders(Touching(*box, BC::ToBt(center, orientation), QueryFilter(layerMask, triggers)));
}

std::vector<Collider*> Physics::OverlapCapsule(glm::vec3 point0, glm::vec3 point1, float radius, std::uint32_t layerMask,
                                               QueryTriggerInteraction triggers)
{
    btCapsuleShape capsule(std::max(radius, 1e-4f), glm::length(point1 - point0));
    // The pose and the height come from the same two points, so the end spheres sit exactly on
    // point0 and point1.
    return Colliders(Touching(capsule, CapsulePose(point0, point1), QueryFilter(layerMask, triggers)));
}

// Unlike the queries above, this reads the collider's current transform and not the physics world,
// so it needs no SyncTransforms after a move.
glm::vec3 Physics::ClosestPoint(glm::vec3 point, const Collider* collider) { return collider ? collider->ClosestPoint(point) : point; }

double Physics::simulationSeconds() { return PhysicsWorld::Get().simulationSeconds(); }

} // namespace engine
