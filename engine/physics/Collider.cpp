/*
 * Connects a collider component to the shared PhysicsWorld: enabling registers it, disabling
 * removes it, and trigger or shape changes are passed on at once. The attached body and the bounds
 * are looked up in the world's entry for the collider, so they depend on it being registered,
 * while ClosestPoint works from the transform alone.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(this); }

void Collider::OnDisable() { PhysicsWorld::Get().RemoveCollider(this); }

void Collider::SetIsTrigger(bool trigger)
{
    // Setting the same value again returns early and spares the world a needless re-add.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    PhysicsWorld::Get().Readd(this);
}

void Collider::SetMaterial(std::shared_ptr<PhysicsMaterial> material) { material_ = std::move(material); }

void Collider::ShapeChanged() { PhysicsWorld::Get().ShapeChanged(this); }

Rigidbody* Collider::attachedRigidbody() const
{
    const PhysicsWorld::Entry* e = PhysicsWorld::Get().Find(this);
    return e && e->body ? e->body->rigidbody : nullptr;
}

glm::vec3 Collider::ShapeOrigin(glm::vec3 scale) const
{
    // The offset is scaled before it is rotated: with scale (2, 1, 1), a centre of (1, 0, 0) lands
    // 2 units along the object's rotated X axis.
    return transform()->position() + transform()->rotation() * (shapeCenter() * scale);
}

Bounds Collider::bounds() const
{
    const PhysicsWorld::Entry* e = PhysicsWorld::Get().Find(this);
    // With no entry or no built shape, the box shrinks to zero size at the object's position.
    if (!e || !e->shape) return Bounds{transform()->position(), glm::vec3(0.0f)};
    btVector3 lo, hi;
    e->shape->getAabb(BulletConvert::ToBt(ShapeOrigin(e->scale), transform()->rotation()), lo, hi);
    return Bounds{BulletConvert::ToGlm((lo + hi) * 0.5f), BulletConvert::ToGlm((hi - lo) * 0.5f)};
}

glm::vec3 Collider::ClosestPoint(glm::vec3 point) const
{
    const glm::vec3 scale = transform()->lossyScale();
    const glm::vec3 origin = ShapeOrigin(scale);
    const glm::quat rotation = transform()->rotation();
    // Only translation and rotation are undone here; scale stays in, so lengths in the shape's
    // frame equal world lengths.
    return origin + rotation * ClosestPointOnShape(glm::inverse(rotation) * (point - origin), scale);
}

} // namespace engine
