/*
 * Registers the reward kinds as named enum values, then the reward record that uses them.
 */
#include "game/data/RewardData.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void RewardData::Register()
{
    // The leading :: is needed because inside the class RewardType names the data member.
    engine::TypeRegistry::Enum<::RewardType>({{"Lp", 0}, {"Crsytal", 1}, {"Item", 2}, {"Monster", 3}});
    engine::TypeRegistry::Record<RewardData>("RewardData")
        .Field("RewardType", &RewardData::RewardType)
        .Field("RewardAmount", &RewardData::RewardAmount)
        .Field("RewardID", &RewardData::RewardID);
}
