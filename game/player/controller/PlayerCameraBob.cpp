/*
 * Sways its object around a resting local position while the player moves on the ground. Each
 * frame the speed becomes a share from 0 to 1 of the sprint speed, the bob follows that share
 * gradually, and the offset is added to the position stored at start, so it cannot drift.
 */
#include "game/player/controller/PlayerCameraBob.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/player/controller/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Trekkor {

void PlayerCameraBob::OnStart() { basePosition_ = transform()->localPosition(); }

void PlayerCameraBob::OnUpdate()
{
    const float dt = engine::Time::deltaTime();
    float target = 0.0f;
    if (playerController && playerController->grounded() && playerController->sprintSpeed > 0.0f)
        target = std::clamp(glm::length(playerController->velocity()) / playerController->sprintSpeed, 0.0f, 1.0f);
    // The clamp keeps a long frame from overshooting: at sharpness 10, a frame of 0.1 s or more
    // lands exactly on the target.
    bobFactor_ += (target - bobFactor_) * std::clamp(bobSharpness * dt, 0.0f, 1.0f);
    const float t = static_cast<float>(engine::Time::realtimeSinceStartup());
    const float amount = bobFactor_ * bobAmount;
    // Height runs at twice the sideways frequency, two rises per sway. At full bob with bobAmount
    // 0.03, x spans -0.03 to 0.03 and y spans 0 to 0.03.
    offset_ = glm::vec3(amount * std::sin(t * bobFrequency), std::abs(amount * (std::sin(2.0f * t * bobFrequency) * 0.5f + 0.5f)), 0.0f);
    transform()->SetLocalPosition(basePosition_ + offset_);
}

void PlayerCameraBob::Register()
{
    engine::TypeRegistry::Component<PlayerCameraBob>("Trekkor::PlayerCameraBob")
        .Field("bobFrequency", &PlayerCameraBob::bobFrequency)
        .Field("bobSharpness", &PlayerCameraBob::bobSharpness)
        .Field("bobAmount", &PlayerCameraBob::bobAmount)
        .Field("playerController", &PlayerCameraBob::playerController);
}

} // namespace Trekkor
