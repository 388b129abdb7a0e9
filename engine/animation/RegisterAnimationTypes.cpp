#include "engine/animation/RegisterAnimationTypes.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"

namespace engine {

void RegisterAnimationTypes()
{
    AnimationCurve::Register();
    AnimatorController::Register();
    AnimatorOverrideController::Register();
    Animator::Register();
}

} // namespace engine
