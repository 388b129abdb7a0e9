#pragma once
#include "game/data/BuildItem.h"
#include "game/data/ItemDropChances.h"

#include <memory>

// A seed: a build item that grows on a farm plot for growDuration seconds and is harvested by a roll over its drop table.
class SeedItem : public BuildSystem::BuildItem {
public:
    // Adds the type to the content registry.
    static void Register();

    // Seconds from planting to ripe.
    float growDuration = 60.0f;
    // The harvest's drop table.
    ItemDropChances harvestItem;

    // Draws r from 0 to 100 and walks the groups: the first whose chance is at least r gives one of its
    // items drawn uniformly (none when it has none); each group passed takes its weight off r; past the last, none.
    std::shared_ptr<BuildSystem::BuildItem> RollHarvest() const;
};
