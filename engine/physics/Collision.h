#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/ContactPoint.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A contact between two colliders as reported to one of them: the other side and the contact points.
class Collision {
public:
    Collision() = default;
    // A contact with the other collider and its points.
    Collision(Collider* other, std::vector<ContactPoint> contacts);

    // The other collider (null once destroyed).
    Collider* collider() const { return collider_.get(); }
    // The rigidbody the other collider is attached to, or null.
    Rigidbody* rigidbody() const;
    // The other collider's object, or null.
    GameObject* gameObject() const;
    // The other collider's transform, or null.
    Transform* transform() const;
    // The contact points (empty in an exit report).
    const std::vector<ContactPoint>& contacts() const { return contacts_; }
    // Number of contact points.
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    // The contact point at index (clamped; a default point when there is none).
    ContactPoint GetContact(int index) const;

private:
    Ref<Collider> collider_;
    std::vector<ContactPoint> contacts_;
};

} // namespace engine
