/*
 * Describes the box to the content registry and derives both the Bullet shape and the closest
 * point from its size times the world scale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/physics/BulletConvert.h"

#include <glm/common.hpp>

namespace engine {

void BoxCollider::Register()
{
    auto type = TypeRegistry::Component<BoxCollider>("BoxCollider");
    Collider::Describe(type);
    type.Field("size", &BoxCollider::size_).Field("center", &BoxCollider::center_);
}

void BoxCollider::SetSize(glm::vec3 size) { Reshape(size_, size); }

void BoxCollider::SetCenter(glm::vec3 center) { Reshape(center_, center); }

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(glm::vec3 scale) const { return BulletConvert::Box(size_ * scale * 0.5f); }

glm::vec3 BoxCollider::ClosestPointOnShape(glm::vec3 p, glm::vec3 scale) const
{
    // A mirrored scale would put the lower limit above the upper: size 2 at scale -3 must give 3,
    // not -3.
    const glm::vec3 half = glm::abs(size_ * scale) * 0.5f;
    return glm::clamp(p, -half, half);
}

} // namespace engine
