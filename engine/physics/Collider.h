#pragma once
#include "engine/content/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsMaterial.h"

#include <memory>

#include <glm/vec3.hpp>

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Base of the collider shapes. A collider on an object with a Rigidbody, or below one, moves with
// that body; other colliders are static. Switching it off removes it from the physics world.
class Collider : public Behaviour {
public:
    // True when the collider is a trigger volume: it reports overlaps and takes no contacts.
    bool isTrigger() const { return isTrigger_; }
    // Makes the collider a trigger or a solid.
    void SetIsTrigger(bool trigger);
    // The surface material (null: friction 0.6, bounciness 0, average combine).
    const std::shared_ptr<PhysicsMaterial>& material() const { return material_; }
    // Swaps the surface material; contacts that begin afterwards use it.
    void SetMaterial(std::shared_ptr<PhysicsMaterial> material);
    // The rigidbody this collider moves with; null for a static collider or one that is switched off.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the collider.
    Bounds bounds() const;
    // The point of the collider nearest to a world point (the point itself when inside).
    glm::vec3 ClosestPoint(glm::vec3 point) const;
    // Registers the serialised fields of this base on a derived type.
    template <class T> static void Describe(TypeBuilder<T>& type)
    {
        type.Field("isTrigger", &Collider::isTrigger_).Field("material", &Collider::material_);
    }

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Tells the physics world that the shape's size changed.
    void ShapeChanged();
    // Sets a member that shapes the collider, then rebuilds the shape.
    template <class V> void Reshape(V& member, V value)
    {
        member = value;
        ShapeChanged();
    }
    // Builds the shape in the collider's own space, scaled by the object's world scale.
    virtual std::unique_ptr<btCollisionShape> BuildShape(glm::vec3 scale) const = 0;
    // Offset of the shape's centre in the object's local space.
    virtual glm::vec3 shapeCenter() const = 0;
    // The point of the shape nearest to p; both in the shape's frame (its centre, the object's rotation, scaled).
    virtual glm::vec3 ClosestPointOnShape(glm::vec3 p, glm::vec3 scale) const = 0;

private:
    // World position of the shape's centre for the given world scale.
    glm::vec3 ShapeOrigin(glm::vec3 scale) const;

    bool isTrigger_ = false;
    std::shared_ptr<PhysicsMaterial> material_;

    friend class PhysicsWorld;
};

} // namespace engine
