#include "engine/animation/AnimatorOverrideController.h"

#include "engine/content/FieldCodec.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

const std::vector<std::string>& AnimatorOverrideController::Parameters() const
{
    static const std::vector<std::string> none;
    return runtimeAnimatorController ? runtimeAnimatorController->parameters : none;
}

void AnimatorOverrideController::Register()
{
    TypeRegistry::Asset<AnimatorOverrideController>("AnimatorOverrideController")
        .Field("runtimeAnimatorController", &AnimatorOverrideController::runtimeAnimatorController);
}

} // namespace engine
