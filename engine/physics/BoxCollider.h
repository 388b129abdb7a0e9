#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box collider.
class BoxCollider final : public Collider {
public:
    // Adds the type to the content registry.
    static void Register();
    // Size of the box in the object's local space.
    glm::vec3 size() const { return size_; }
    // Sets the size of the box.
    void SetSize(glm::vec3 size);
    // Centre of the box in the object's local space.
    glm::vec3 center() const { return center_; }
    // Sets the centre of the box.
    void SetCenter(glm::vec3 center);

private:
    std::unique_ptr<btCollisionShape> BuildShape(glm::vec3 scale) const override;
    glm::vec3 ClosestPointOnShape(glm::vec3 p, glm::vec3 scale) const override;
    glm::vec3 shapeCenter() const override { return center_; }

    glm::vec3 size_{1.0f};
    glm::vec3 center_{0.0f};
};

} // namespace engine
