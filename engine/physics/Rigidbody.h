#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class PhysicsWorld;

// Makes its object a simulated body. The colliders on the object and below it (down to another
// rigidbody) form its shape. A kinematic body is moved by its transform; its velocity is derived
// from that motion each physics step, so riders can read it. The body's centre of mass is its
// object's position.
class Rigidbody final : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // Mass in kilograms (at least 1e-7).
    float mass() const { return mass_; }
    // Sets the mass.
    void SetMass(float mass);
    // Linear drag: the velocity falls by the factor e^-drag per second.
    float drag() const { return drag_; }
    // Sets the linear drag (0 and up).
    void SetDrag(float drag);
    // Angular drag, as drag for the angular velocity.
    float angularDrag() const { return angularDrag_; }
    // Sets the angular drag (0 and up).
    void SetAngularDrag(float drag);
    // True when world gravity pulls the body.
    bool useGravity() const { return useGravity_; }
    // Switches gravity for this body.
    void SetUseGravity(bool use);
    // True when the body is moved by its transform rather than by the simulation.
    bool isKinematic() const { return isKinematic_; }
    // Makes the body kinematic or dynamic.
    void SetIsKinematic(bool kinematic);
    // The frozen axes.
    RigidbodyConstraints constraints() const { return constraints_; }
    // Sets the frozen axes.
    void SetConstraints(RigidbodyConstraints constraints);

    // Linear velocity in world units per second (a kinematic body's derived velocity).
    glm::vec3 velocity() const;
    // Sets the linear velocity and wakes the body (ignored for a kinematic body).
    void SetVelocity(glm::vec3 velocity);
    // Angular velocity in radians per second about the world axes.
    glm::vec3 angularVelocity() const;
    // Sets the angular velocity and wakes the body (ignored for a kinematic body).
    void SetAngularVelocity(glm::vec3 velocity);
    // Applies a force at the centre of mass (ignored for a kinematic body).
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    // Applies a force at a world point, which also turns the body (ignored for a kinematic body).
    void AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::Force);
    // The body's position (its object's world position).
    glm::vec3 position() const;
    // The body's rotation (its object's world rotation).
    glm::quat rotation() const;
    // Moves the body to a world position: a kinematic body gets the matching velocity, a dynamic body is placed there.
    void MovePosition(glm::vec3 position);
    // Turns the body to a world rotation, as MovePosition.
    void MoveRotation(glm::quat rotation);
    // The world centre of mass.
    glm::vec3 worldCenterOfMass() const { return position(); }
    // Puts the body to sleep until something wakes it.
    void Sleep();
    // Wakes the body.
    void WakeUp();
    // True while the body sleeps.
    bool IsSleeping() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Changed();
    // Sets the linear or angular velocity, in the world or in the values kept outside it.
    void SetMotion(glm::vec3 value, bool angular);

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    // Motion kept while the body is outside the physics world.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    bool sleeping_ = false;

    friend class PhysicsWorld;
};

} // namespace engine
