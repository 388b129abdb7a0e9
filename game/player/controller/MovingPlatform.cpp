/*
 * Moves a kinematic rigid body back and forth between its start position and that position plus
 * moveOffset, and spins it when rotate is set. The two ends are fixed once at start. Each physics
 * step then derives the position from the clock alone, so no error builds up from step to step.
 */
#include "game/player/controller/MovingPlatform.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Trekkor::Extras {

using engine::Mathf;

void MovingPlatform::OnStart()
{
    body_ = GetComponent<engine::Rigidbody>();
    if (!body_) {
        engine::Log::Warning("moving platform '{}' has no rigid body; it stays where it is", name());
        SetEnabled(false);
        return;
    }
    body_->SetUseGravity(false);
    body_->SetIsKinematic(true);
    startPosition_ = transform()->position();
    endPosition_ = startPosition_ + moveOffset;
}

void MovingPlatform::OnPhysicsStep()
{
    if (speed > 0.0f && moveOffset != glm::vec3(0.0f)) {
        // leg is the one-way travel time and x a triangle wave over it, which the cosine eases at
        // both ends. With an offset 4 units long and speed 2, leg is 2 s; at 3 s, x is 1 and f is
        // 0.5, halfway back.
        const double leg = glm::distance(endPosition_, startPosition_) / std::max(speed, 0.0001f);
        const double s = std::fmod(engine::Time::time(), 2.0 * leg);
        const double x = leg - std::abs(s - leg);
        const float f = std::clamp(static_cast<float>((1.0 - std::cos(M_PI * x / leg)) / 2.0), 0.0f, 1.0f);
        currentPosition_ = startPosition_ + (endPosition_ - startPosition_) * f;
        body_->MovePosition(currentPosition_);
    }
    if (rotate != glm::vec3(0.0f)) body_->MoveRotation(body_->rotation() * Mathf::FromEuler(rotate * engine::Time::deltaTime()));
}

void MovingPlatform::Register()
{
    engine::TypeRegistry::Component<MovingPlatform>("Trekkor::Extras::MovingPlatform")
        .Field("speed", &MovingPlatform::speed)
        .Field("moveOffset", &MovingPlatform::moveOffset)
        .Field("rotate", &MovingPlatform::rotate);
}

} // namespace Trekkor::Extras
