#include "engine/animation/AnimatorController.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

void AnimatorController::Register()
{
    TypeRegistry::Asset<AnimatorController>("AnimatorController").Field("parameters", &AnimatorController::parameters);
}

} // namespace engine
