#pragma once
#include "engine/content/ContentValue.h"
#include "engine/content/LoadContext.h"

#include <memory>
#include <string>
#include <vector>

class MonsterDataItem;

// One weighted group of a summoning recipe: a monster is drawn uniformly from it when it is hit.
struct ProbabilityMonsterSummonGroup {
    // The group's monsters.
    std::vector<std::shared_ptr<MonsterDataItem>> ListMonsterSummons;
    // Shown in the editor only.
    int probability = 0;
    // The group's weight in the draw.
    float trueProbability = 0.0f;
    // Shown in the editor only.
    std::string trueProbabilityDisplay;
    // Used by the editor only.
    int cachedProbabilityForInternalEditorUse = 0;
};

// Reads a group from content and refuses one without monsters or without a positive weight.
void ReadField(ProbabilityMonsterSummonGroup& out, const engine::ContentValue& j, engine::LoadContext& c);
