/*
 * Makes AchievementData known to the content registry as an asset, so achievements can be written
 * as data with an id, a goal and rewards.
 */
#include "game/museum/achievements/AchievementData.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void AchievementData::Register()
{
    engine::TypeRegistry::Asset<AchievementData>("AchievementData")
        .Field("achievementID", &AchievementData::achievementID)
        .Field("achievementDescriptionID", &AchievementData::achievementDescriptionID)
        .Field("achievementMax", &AchievementData::achievementMax)
        .Field("rewards", &AchievementData::rewards)
        .Field("isHidden", &AchievementData::isHidden);
}
