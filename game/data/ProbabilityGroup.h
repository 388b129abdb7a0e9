#pragma once
#include "engine/content/ContentValue.h"
#include "engine/content/LoadContext.h"
#include "game/data/ItemRarity.h"

#include <memory>
#include <string>
#include <vector>

class ItemData;

namespace Brimlode::Spinvault::Probability {

// One weighted group of a lootbox case: when the draw hits it, one of its items is taken uniformly.
struct ProbabilityGroup {
    // Adds the type to the content registry.
    static void Register();

    // The group's items; each item appears in one group of a case, once.
    std::vector<std::shared_ptr<ItemData>> items;
    // The group's weight in the draw.
    int probability = 0;
    // The group's chance in per cent as prepared for display; copied to its items.
    float trueProbability = 0.0f;
    // Editor display of the chance.
    std::string trueProbabilityDisplay;
    // Used by the editor only.
    int cachedProbabilityForInternalEditorUse = 0;
    // Rarity of the group.
    ItemRarity rarity = ItemRarity::Common;
};

// Reads a case's groups and refuses a list that could not draw: no group of positive weight, a
// negative weight, a group of positive weight without items, an empty entry, an item that is not a
// bag item, or an item listed twice.
void ReadField(std::vector<ProbabilityGroup>& out, const engine::ContentValue& j, engine::LoadContext& c);

} // namespace Brimlode::Spinvault::Probability
