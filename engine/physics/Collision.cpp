/*
 * Describes the other side of a contact through a reference that can become null, in which case
 * the lookups through it give null.
 */
#include "engine/physics/Collision.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace engine {

Collision::Collision(Collider* other, std::vector<ContactPoint> contacts) : collider_(other), contacts_(std::move(contacts)) {}

Rigidbody* Collision::rigidbody() const { return collider_ ? collider_->attachedRigidbody() : nullptr; }

GameObject* Collision::gameObject() const { return collider_ ? collider_->gameObject() : nullptr; }

Transform* Collision::transform() const { return collider_ ? collider_->transform() : nullptr; }

ContactPoint Collision::GetContact(int index) const
{
    // Has to come before the clamp, whose upper bound would be -1 here, below its lower bound,
    // which std::clamp does not allow.
    if (contacts_.empty()) return {};
    return contacts_[static_cast<std::size_t>(std::clamp(index, 0, contactCount() - 1))];
}

} // namespace engine
