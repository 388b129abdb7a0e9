#pragma once
#include "game/data/Chances.h"

#include <memory>
#include <string>
#include <vector>

// A weighted table of item groups from which a reward item is drawn.
class ItemDropChances {
public:
    // Shown in the editor only.
    std::string _totalChancesDisplay;
    // The groups, walked in order.
    std::vector<Chances> itemChances;

    // The sum of the groups' weights.
    float totalChances() const;
    // Draws r from 0 to totalChances and walks the groups: the first whose threshold is at least r
    // gives one of its items (none when it has none); each group passed takes its weight off r.
    std::shared_ptr<BuildSystem::BuildItem> RollItem() const;
    // The walk of RollItem for a drawn r.
    std::shared_ptr<BuildSystem::BuildItem> ItemAt(float r) const;
    // The items of every group, group after group, repeats kept.
    std::vector<std::shared_ptr<BuildSystem::BuildItem>> GetAllItems() const;
    // Adds the record types to the content registry.
    static void Register();
};
