/*
 * Holds a body's settings and passes motion requests on to Bullet. Setters store a value and then
 * notify PhysicsWorld, which owns the link from this component to a btRigidBody. Motion has two
 * homes: the Bullet body while PhysicsWorld has one for this component, and the stored fields
 * otherwise, so methods that touch velocity or sleep look the body up first and handle null.
 * Position and rotation live in the transform alone.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {

namespace {
using BC = BulletConvert;
} // namespace

void Rigidbody::Register()
{
    TypeRegistry::Enum<ForceMode>({{"Force", 0}, {"Impulse", 1}, {"VelocityChange", 2}, {"Acceleration", 3}});
    // The numbers must match the enum's bits, and the combined names are sums: FreezePosition is 2
    // + 4 + 8 = 14, FreezeRotation is 16 + 32 + 64 = 112, and FreezeAll is 14 + 112 = 126.
    TypeRegistry::Enum<RigidbodyConstraints>({{"None", 0},
                                              {"FreezePositionX", 2},
                                              {"FreezePositionY", 4},
                                              {"FreezePositionZ", 8},
                                              {"FreezeRotationX", 16},
                                              {"FreezeRotationY", 32},
                                              {"FreezeRotationZ", 64},
                                              {"FreezePosition", 14},
                                              {"FreezeRotation", 112},
                                              {"FreezeAll", 126}});
    TypeRegistry::Component<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass_)
        .Field("drag", &Rigidbody::drag_)
        .Field("angularDrag", &Rigidbody::angularDrag_)
        .Field("useGravity", &Rigidbody::useGravity_)
        .Field("isKinematic", &Rigidbody::isKinematic_)
        .Field("constraints", &Rigidbody::constraints_)
        .Method("Sleep", &Rigidbody::Sleep)
        .Method("WakeUp", &Rigidbody::WakeUp);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(this); }

void Rigidbody::OnDisable() { PhysicsWorld::Get().RemoveBody(this); }

// Setters call this after storing the new value, because PhysicsWorld is handed the component
// itself and not the value that changed.
void Rigidbody::Changed() { PhysicsWorld::Get().BodyChanged(this); }

void Rigidbody::SetMass(float mass)
{
    // The floor keeps the mass above zero, which the division in AddForceAtPosition relies on.
    mass_ = std::max(mass, 1e-7f);
    Changed();
}

void Rigidbody::SetDrag(float drag)
{
    drag_ = std::max(drag, 0.0f);
    Changed();
}

void Rigidbody::SetAngularDrag(float drag)
{
    angularDrag_ = std::max(drag, 0.0f);
    Changed();
}

void Rigidbody::SetUseGravity(bool use)
{
    useGravity_ = use;
    Changed();
}

void Rigidbody::SetIsKinematic(bool kinematic)
{
    // Without this return, setting the current mode again would wipe the stored velocities.
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    // Stored motion from the old mode is cleared before PhysicsWorld is told of the switch.
    velocity_ = angularVelocity_ = glm::vec3(0.0f);
    Changed();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints)
{
    constraints_ = constraints;
    Changed();
}

glm::vec3 Rigidbody::velocity() const
{
    const btRigidBody* body = PhysicsWorld::Get().BulletBody(this);
    return body ? BC::ToGlm(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(glm::vec3 velocity) { SetMotion(velocity, false); }

glm::vec3 Rigidbody::angularVelocity() const
{
    const btRigidBody* body = PhysicsWorld::Get().BulletBody(this);
    return body ? BC::ToGlm(body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(glm::vec3 velocity) { SetMotion(velocity, true); }

// Shared by both velocity setters; the flag picks the angular or the linear value.
void Rigidbody::SetMotion(glm::vec3 value, bool angular)
{
    if (isKinematic_) return;
    btRigidBody* body = PhysicsWorld::Get().BulletBody(this);
    if (!body) {
        (angular ? angularVelocity_ : velocity_) = value;
        return;
    }
    // Bullet's factors are per axis, and a factor of 0 cancels that axis: (3, 4, 0) with a factor
    // of (1, 0, 1) becomes (3, 0, 0).
    if (angular) body->setAngularVelocity(BC::ToBt(value) * body->getAngularFactor());
    else body->setLinearVelocity(BC::ToBt(value) * body->getLinearFactor());
    // Setting a velocity does not wake a Bullet body, and a sleeping one would not move.
    body->activate(true);
}

// Acting at the body's own position makes the offset zero, so no torque arises.
void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) { AddForceAtPosition(force, position(), mode); }

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 at, ForceMode mode)
{
    if (isKinematic_) return;
    btRigidBody* body = PhysicsWorld::Get().BulletBody(this);
    if (!body) {
        // With no body there is no step for Force or Acceleration to act over, so those modes do
        // nothing here. The instant modes add to the stored linear velocity and ignore the point:
        // an impulse of 10 on mass 2 adds 5.
        if (mode == ForceMode::VelocityChange) velocity_ += force;
        if (mode == ForceMode::Impulse) velocity_ += force / mass_;
        return;
    }
    const btVector3 f = BC::ToBt(force);
    // Bullet expects the point relative to the centre of mass, in world axes.
    const btVector3 offset = BC::ToBt(at - position());
    // Forces gather until the next simulation step, while impulses change the velocity at once.
    // Bullet divides both by the mass, so the two modes that should not depend on mass multiply by
    // it first: a VelocityChange of 3 on mass 2 is an impulse of 6, which again adds 3.
    switch (mode) {
    case ForceMode::Force: body->applyForce(f, offset); break;
    case ForceMode::Acceleration: body->applyForce(f * mass_, offset); break;
    case ForceMode::Impulse: body->applyImpulse(f, offset); break;
    case ForceMode::VelocityChange: body->applyImpulse(f * mass_, offset); break;
    }
    body->activate(true);
}

glm::vec3 Rigidbody::position() const { return transform()->position(); }

glm::quat Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::MovePosition(glm::vec3 position) { transform()->SetPosition(position); }

void Rigidbody::MoveRotation(glm::quat rotation) { transform()->SetRotation(rotation); }

void Rigidbody::Sleep()
{
    btRigidBody* body = PhysicsWorld::Get().BulletBody(this);
    if (isKinematic_ || !body) {
        // A kinematic body is never recorded as sleeping, even if it had the flag before.
        sleeping_ = !isKinematic_;
        return;
    }
    // Motion is cleared first so that the body does not resume its old velocity when woken.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp()
{
    // Cleared even when a Bullet body exists, so an old request to sleep does not linger in the
    // stored flag.
    sleeping_ = false;
    if (btRigidBody* body = PhysicsWorld::Get().BulletBody(this)) body->activate(true);
}

bool Rigidbody::IsSleeping() const
{
    const btRigidBody* body = PhysicsWorld::Get().BulletBody(this);
    return body ? body->getActivationState() == ISLAND_SLEEPING : sleeping_;
}

} // namespace engine
