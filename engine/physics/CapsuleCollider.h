#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule collider: a cylinder with half spheres at both ends, along one local axis.
class CapsuleCollider final : public Collider {
public:
    // Adds the type to the content registry.
    static void Register();
    // Radius in the object's local space.
    float radius() const { return radius_; }
    // Sets the radius.
    void SetRadius(float radius);
    // Full height including both caps (never less than twice the radius in effect).
    float height() const { return height_; }
    // Sets the full height.
    void SetHeight(float height);
    // Centre in the object's local space.
    glm::vec3 center() const { return center_; }
    // Sets the centre.
    void SetCenter(glm::vec3 center);
    // Axis of the capsule: 0 = X, 1 = Y (default), 2 = Z.
    int direction() const { return direction_; }
    // Sets the axis (clamped to 0..2).
    void SetDirection(int axis);

private:
    std::unique_ptr<btCollisionShape> BuildShape(glm::vec3 scale) const override;
    glm::vec3 ClosestPointOnShape(glm::vec3 p, glm::vec3 scale) const override;
    glm::vec3 shapeCenter() const override { return center_; }

    float radius_ = 0.5f;
    float height_ = 2.0f;
    glm::vec3 center_{0.0f};
    int direction_ = 1;
};

} // namespace engine
