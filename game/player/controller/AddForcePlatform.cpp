/*
 * Turns trigger callbacks into pushes on the player's rigidbody. Entry resets the ramp and the
 * event flag, then pushes once unless the platform is continuous; a continuous platform pushes
 * from the stay callback instead, with a growing share of the force. Both paths find the body
 * through MovementOf and apply the same optional direction test.
 */
#include "game/player/controller/AddForcePlatform.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/controller/PlayerMovement.h"

namespace Trekkor::Extras {

using engine::Mathf;

// Gives null for a null collider, an object without PlayerMovement or a movement without a
// rigidbody, so callers can use rigidbody() after one check.
PlayerMovement* AddForcePlatform::MovementOf(engine::Collider* other)
{
    PlayerMovement* movement = other ? other->gameObject()->GetComponent<PlayerMovement>() : nullptr;
    return movement && movement->rigidbody() ? movement : nullptr;
}

bool AddForcePlatform::DirectionMatches(const PlayerMovement& movement) const
{
    // The comparison is strict: with a limit of 80, an angle of 79 passes and 80 does not.
    return Mathf::Angle(movement.rigidbody()->velocity(), transform()->TransformDirection(force)) < matchMaxAngle;
}

void AddForcePlatform::OnTriggerEnter(engine::Collider* other)
{
    PlayerMovement* movement = MovementOf(other);
    if (!movement || !isActiveAndEnabled()) return;
    // Reset ahead of the continuous test, so that a continuous platform starts its ramp from zero
    // on entry.
    rampFactor_ = 0.0f;
    forceEventRaised_ = false;
    if (continuous || (matchDirection && !DirectionMatches(*movement))) return;
    movement->rigidbody()->AddForce(transform()->TransformDirection(force), mode);
    OnAddForce.Invoke();
}

void AddForcePlatform::OnTriggerStay(engine::Collider* other)
{
    PlayerMovement* movement = MovementOf(other);
    if (!movement || !continuous || !isActiveAndEnabled()) return;
    if (matchDirection && !DirectionMatches(*movement)) {
        // Losing the direction counts as ending the push: the ramp restarts and the event can be
        // raised again within the same stay.
        rampFactor_ = 0.0f;
        forceEventRaised_ = false;
        return;
    }
    // With smoothSpeed 1 and a step of 0.02 s the first push has 2% of the force, and the full
    // force comes after 50 steps.
    rampFactor_ = Mathf::MoveTowards(rampFactor_, 1.0f, smoothSpeed * engine::Time::deltaTime());
    movement->rigidbody()->AddForce(transform()->TransformDirection(force) * rampFactor_, mode);
    if (!forceEventRaised_) {
        forceEventRaised_ = true;
        OnAddForce.Invoke();
    }
}

void AddForcePlatform::Register()
{
    engine::TypeRegistry::Component<AddForcePlatform>("Trekkor::Extras::AddForcePlatform")
        .Field("mode", &AddForcePlatform::mode)
        .Field("force", &AddForcePlatform::force)
        .Field("continuous", &AddForcePlatform::continuous)
        .Field("smooth", &AddForcePlatform::smooth)
        .Field("smoothSpeed", &AddForcePlatform::smoothSpeed)
        .Field("matchDirection", &AddForcePlatform::matchDirection)
        .Field("matchMaxAngle", &AddForcePlatform::matchMaxAngle)
        .Field("OnAddForce", &AddForcePlatform::OnAddForce);
}

} // namespace Trekkor::Extras
