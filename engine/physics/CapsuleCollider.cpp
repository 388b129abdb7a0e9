/*
 * Describes the capsule to the content registry and answers shape and closest-point requests. Both
 * go through Scaled, so the collision shape and the distance query agree on the dimensions.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/content/TypeRegistry.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

namespace {

// Radius and length of the straight part once the world scale is applied.
struct Dimensions {
    float radius;
    float halfLength;
};

// The larger of the two cross scales sets the radius, as a capsule stays round. Radius 0.5, height
// 2 along Y at scale (1, 2, 3): the radius is 1.5 and the half length 2 - 1.5 = 0.5. When the caps
// use up the height, the half length stops at 0 and a sphere remains.
Dimensions Scaled(float radius, float height, int axis, glm::vec3 scale)
{
    const glm::vec3 s = glm::abs(scale);
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float r = std::max(radius * across, 1e-4f);
    return {r, std::max(height * s[axis] * 0.5f - r, 0.0f)};
}

} // namespace

void CapsuleCollider::Register()
{
    auto type = TypeRegistry::Component<CapsuleCollider>("CapsuleCollider");
    Collider::Describe(type);
    type.Field("radius", &CapsuleCollider::radius_)
        .Field("height", &CapsuleCollider::height_)
        .Field("center", &CapsuleCollider::center_)
        .Field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::SetRadius(float radius) { Reshape(radius_, radius); }

void CapsuleCollider::SetHeight(float height) { Reshape(height_, height); }

void CapsuleCollider::SetCenter(glm::vec3 center) { Reshape(center_, center); }

void CapsuleCollider::SetDirection(int axis) { Reshape(direction_, std::clamp(axis, 0, 2)); }

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(glm::vec3 scale) const
{
    // The registry is given the field itself, not SetDirection, so the range is enforced again
    // before it is used as an index.
    const int axis = std::clamp(direction_, 0, 2);
    const Dimensions d = Scaled(radius_, height_, axis, scale);
    // Bullet takes the length of the straight part, without the caps.
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(d.radius, d.halfLength * 2.0f);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(d.radius, d.halfLength * 2.0f);
    return std::make_unique<btCapsuleShape>(d.radius, d.halfLength * 2.0f);
}

glm::vec3 CapsuleCollider::ClosestPointOnShape(glm::vec3 p, glm::vec3 scale) const
{
    const int axis = std::clamp(direction_, 0, 2);
    const Dimensions d = Scaled(radius_, height_, axis, scale);
    glm::vec3 onAxis(0.0f);
    onAxis[axis] = std::clamp(p[axis], -d.halfLength, d.halfLength);
    const glm::vec3 out = p - onAxis;
    const float length = glm::length(out);
    // The division happens only when length exceeds the radius, which is at least 1e-4, so it
    // cannot divide by zero. With radius 0.5, the point (2, 0, 0) moves to (0.5, 0, 0); a point
    // inside comes back unchanged.
    return length <= d.radius ? p : onAxis + out * (d.radius / length);
}

} // namespace engine
