#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere collider; a non-uniform scale uses its largest axis.
class SphereCollider final : public Collider {
public:
    // Adds the type to the content registry.
    static void Register();
    // Radius in the object's local space.
    float radius() const { return radius_; }
    // Sets the radius.
    void SetRadius(float radius);
    // Centre in the object's local space.
    glm::vec3 center() const { return center_; }
    // Sets the centre.
    void SetCenter(glm::vec3 center);

private:
    std::unique_ptr<btCollisionShape> BuildShape(glm::vec3 scale) const override;
    glm::vec3 ClosestPointOnShape(glm::vec3 p, glm::vec3 scale) const override;
    glm::vec3 shapeCenter() const override { return center_; }

    float radius_ = 0.5f;
    glm::vec3 center_{0.0f};
};

} // namespace engine
