/*
 * Registers Difficulty as a plain record rather than a component, binding each value to the name
 * by which the content registry knows it.
 */
#include "game/minigames/treasure/Difficulty.h"

#include "engine/content/TypeRegistry.h"

void Difficulty::Register()
{
    engine::TypeRegistry::Record<Difficulty>("Difficulty")
        .Field("playCost", &Difficulty::playCost)
        .Field("treasureCount", &Difficulty::treasureCount)
        .Field("playtimeDuration", &Difficulty::playtimeDuration)
        .Field("maxRewardAmount", &Difficulty::maxRewardAmount)
        .Field("completeReward", &Difficulty::completeReward)
        .Field("specialReward", &Difficulty::specialReward);
}
