/*
 * Builds a fresh growth record; a seed that grows for 120 s starts with 120 s remaining.
 */
#include "game/items/farming/LandData.h"

#include "game/data/SeedItem.h"

std::shared_ptr<LandData> LandData::Make(const std::string& landID, const std::shared_ptr<SeedItem>& seed)
{
    const float duration = seed ? seed->growDuration : 0.0f;
    return std::make_shared<LandData>(LandData{landID, duration, duration, seed});
}
