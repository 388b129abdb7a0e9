/*
 * Hands the dialogue trigger the course's reward list, asked of the linked system on each call, so
 * it follows the layouts the system holds; with no system linked the list is empty.
 */
#include "game/minigames/obstacle/ObstacleCourseDialogInteraction.h"

#include "engine/content/TypeRegistry.h"
#include "game/minigames/obstacle/ObstacleCourseSystem.h"

void ObstacleCourseDialogInteraction::Register()
{
    engine::TypeRegistry::Component<ObstacleCourseDialogInteraction>("ObstacleCourseDialogInteraction")
        .Base<OnTriggerEnterEventQuest>()
        .Field("system", &ObstacleCourseDialogInteraction::system);
}

std::vector<std::shared_ptr<BuildSystem::BuildItem>> ObstacleCourseDialogInteraction::RewardList() const
{
    return system ? system->GetRewardList() : std::vector<std::shared_ptr<BuildSystem::BuildItem>>{};
}
