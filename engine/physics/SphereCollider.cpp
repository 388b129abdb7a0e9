/*
 * Builds a Bullet sphere from a local radius and the object's scale, and answers closest-point
 * questions about it. Both go through ScaledRadius, so the simulated shape and the computed
 * surface agree.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/content/TypeRegistry.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

namespace {

// Mirrored axes count by size: radius 0.5 with scale (1, -3, 2) gives 1.5. The floor keeps the
// radius positive when the scale or radius is zero.
float ScaledRadius(float radius, glm::vec3 scale)
{
    const glm::vec3 s = glm::abs(scale);
    return std::max(radius * std::max({s.x, s.y, s.z}), 1e-4f);
}

} // namespace

void SphereCollider::Register()
{
    auto type = TypeRegistry::Component<SphereCollider>("SphereCollider");
    Collider::Describe(type);
    type.Field("radius", &SphereCollider::radius_).Field("center", &SphereCollider::center_);
}

void SphereCollider::SetRadius(float radius) { Reshape(radius_, radius); }

void SphereCollider::SetCenter(glm::vec3 center) { Reshape(center_, center); }

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(glm::vec3 scale) const
{
    return std::make_unique<btSphereShape>(ScaledRadius(radius_, scale));
}

glm::vec3 SphereCollider::ClosestPointOnShape(glm::vec3 p, glm::vec3 scale) const
{
    const float r = ScaledRadius(radius_, scale);
    const float d = glm::length(p);
    // The point is relative to the sphere's centre. Inside points return unchanged, which also
    // keeps d = 0 out of the division.
    return d <= r ? p : p * (r / d);
}

} // namespace engine
