/*
 * Registers the reward list as a content asset with one field, rewards.
 */
#include "game/data/RewardDataList.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void RewardDataList::Register()
{
    engine::TypeRegistry::Asset<RewardDataList>("RewardDataList").Field("rewards", &RewardDataList::rewards);
}
