/*
 * Registers the seed's fields on top of BuildItem's and rolls its harvest from the drop table.
 */
#include "game/data/SeedItem.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"

void SeedItem::Register()
{
    engine::TypeRegistry::Asset<SeedItem>("SeedItem")
        .Base<BuildSystem::BuildItem>()
        .Field("growDuration", &SeedItem::growDuration)
        .Field("harvestItem", &SeedItem::harvestItem);
}

std::shared_ptr<BuildSystem::BuildItem> SeedItem::RollHarvest() const
{
    float r = engine::Random::Range(0.0f, 100.0f);
    for (const Chances& group : harvestItem.itemChances) {
        const int count = static_cast<int>(group.item.size());
        const int index = count > 0 ? engine::Random::Range(0, count) : -1;
        // With r at 50, a group of chance 30 and trueChance 30 is passed, leaving 20, and a
        // following group of chance 25 is hit.
        if (r <= static_cast<float>(group.chance)) return index >= 0 ? group.item[static_cast<std::size_t>(index)] : nullptr;
        r -= group.trueChance;
    }
    return nullptr;
}
