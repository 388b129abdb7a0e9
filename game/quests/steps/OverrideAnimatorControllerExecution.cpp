/*
 * Swaps the controller an animator plays, with the override taking precedence over the plain
 * controller.
 */
#include "game/quests/steps/OverrideAnimatorControllerExecution.h"

#include "engine/content/TypeRegistry.h"

void OverrideAnimatorControllerExecution::Execute(const Args&)
{
    if (!animator) return;
    // With both set, animatorController is ignored; with neither set, the else branch assigns
    // null, so the step doesn't keep the animator's former controller.
    if (overrideController) animator->runtimeAnimatorController = overrideController;
    else animator->runtimeAnimatorController = animatorController;
}

void OverrideAnimatorControllerExecution::Register()
{
    engine::TypeRegistry::Record<OverrideAnimatorControllerExecution>("OverrideAnimatorControllerExecution")
        .Base<BaseQuestExecution>()
        .Field("animator", &OverrideAnimatorControllerExecution::animator)
        .Field("overrideController", &OverrideAnimatorControllerExecution::overrideController)
        .Field("animatorController", &OverrideAnimatorControllerExecution::animatorController);
}
