#pragma once
#include "engine/physics/Layers.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Collider;

// The physics world's settings and queries. The world steps once per engine physics step:
// moved transforms are pushed to the bodies first, the simulation steps, then the dynamic bodies'
// poses are written back to their transforms and trigger and contact reports are sent.
// Queries see the world as of the last step or SyncTransforms. Directions need not be normalised;
// a zero direction hits nothing.
class Physics {
public:
    // No distance limit.
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // World gravity (default (0, -9.81, 0)).
    static glm::vec3 gravity();
    // Sets world gravity.
    static void SetGravity(glm::vec3 gravity);
    // Whether queries see triggers by default (QueryTriggerInteraction::UseGlobal); default true.
    static bool queriesHitTriggers();
    // Sets whether queries see triggers by default.
    static void SetQueriesHitTriggers(bool hit);
    // Makes two layers pass through each other (or collide again); their trigger and contact reports stop too.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    // True when the two layers pass through each other.
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Pushes moved transforms to the physics world now (queries right after a teleport see it).
    static void SyncTransforms();

    // The nearest collider along a ray, filling hit; false when nothing is hit.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        std::uint32_t layerMask = Layers::kDefaultRaycast,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // True when a ray hits any collider.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                        std::uint32_t layerMask = Layers::kDefaultRaycast,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along a ray, nearest first (one hit per collider).
    static std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                              std::uint32_t layerMask = Layers::kDefaultRaycast,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Sweeps a sphere along a ray; colliders the sphere already touches at the origin are not reported.
    static bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                           std::uint32_t layerMask = Layers::kDefaultRaycast,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Sweeps a capsule (the centres of its two end spheres and its radius) along a ray; colliders
    // the capsule already touches at the start are not reported.
    static bool CapsuleCast(glm::vec3 point1, glm::vec3 point2, float radius, glm::vec3 direction, RaycastHit& hit,
                            float maxDistance = kInfinity, std::uint32_t layerMask = Layers::kDefaultRaycast,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider touching or inside a sphere.
    static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask = Layers::kAll,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider touching or inside a box (centre, half sizes, rotation).
    static std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation = glm::identity<glm::quat>(),
                                             std::uint32_t layerMask = Layers::kAll,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider touching or inside a capsule (the centres of its end spheres and its radius).
    static std::vector<Collider*> OverlapCapsule(glm::vec3 point0, glm::vec3 point1, float radius, std::uint32_t layerMask = Layers::kAll,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The point of a collider nearest to a world point (the point itself when inside; the point when collider is null).
    static glm::vec3 ClosestPoint(glm::vec3 point, const Collider* collider);

    // Seconds spent inside the simulation step since the run began (for profiling).
    static double simulationSeconds();
};

} // namespace engine
