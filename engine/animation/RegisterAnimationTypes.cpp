#include "engine/animation/RegisterAnimationTypes.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"

namespace engine {

void RegisterAnimationTypes()
{
    AnimationCurve::Register();
    Animator::Register();
}

} // namespace engine
