#pragma once
#include "engine/content/ContentValue.h"
#include "engine/content/LoadContext.h"

#include <memory>
#include <string>
#include <vector>

namespace BuildSystem {
class BuildItem;
}

// One weighted group of a drop table.
struct Chances {
    // The group's items, one drawn uniformly when the group is hit.
    std::vector<std::shared_ptr<BuildSystem::BuildItem>> item;
    // Threshold of the group in the table's walk.
    int chance = 0;
    // Weight of the group.
    float trueChance = 0.0f;
    // Shown in the editor only.
    std::string chanceVal;
    // Shown in the editor only.
    float cachedFishChance = 0.0f;
};

// Reads a group from content and refuses one whose threshold and weight differ (the walk compares
// the one and subtracts the other, so only equal values draw by weight).
void ReadField(Chances& out, const engine::ContentValue& j, engine::LoadContext& c);
