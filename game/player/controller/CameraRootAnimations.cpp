/*
 * Watches the animator's speed, which CameraBobAnims sets, and fades the four offsets to zero when
 * it stops.
 */
#include "game/player/controller/CameraRootAnimations.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "game/player/controller/GameUtils.h"

#include <algorithm>

namespace Trekkor {

void CameraRootAnimations::OnCreate() { animator_ = GetComponent<engine::Animator>(); }

void CameraRootAnimations::OnUpdate()
{
    if (!animator_) return;
    if (!Utils::GameUtils::IsNearlyZero(animator_->speed)) {
        // Switched back on here because a stop in an earlier frame may have disabled it.
        animator_->SetEnabled(true);
        return;
    }
    // A disabled animator no longer writes the offsets, so the fade below is not overwritten.
    animator_->SetEnabled(false);
    // At revertSpeed 1 and 0.02 s, 98% of each offset remains; the clamp keeps a long frame from
    // pushing it past zero.
    const float f = std::clamp(revertSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    for (glm::vec3* offset : {&camPosAnim, &camAngleAnim, &weapPosAnim, &weapAngleAnim}) *offset *= 1.0f - f;
}

void CameraRootAnimations::Register()
{
    engine::TypeRegistry::Component<CameraRootAnimations>("Trekkor::CameraRootAnimations")
        .Field("camPosAnim", &CameraRootAnimations::camPosAnim)
        .Field("camAngleAnim", &CameraRootAnimations::camAngleAnim)
        .Field("weapPosAnim", &CameraRootAnimations::weapPosAnim)
        .Field("weapAngleAnim", &CameraRootAnimations::weapAngleAnim)
        .Field("revertSpeed", &CameraRootAnimations::revertSpeed);
}

} // namespace Trekkor
