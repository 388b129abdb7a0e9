#pragma once
#include "engine/content/ContentValue.h"
#include "engine/content/LoadContext.h"
#include "game/data/ProbabilityMonsterSummonGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace BuildSystem {
class BuildItem;
}

// One summoning recipe: the items laid on the altar (the first is the jar whose template holds the
// result) and the weighted groups the monster is drawn from.
class CombinationItemPrice {
public:
    // The recipe's items; the first is the jar item.
    std::vector<std::shared_ptr<BuildSystem::BuildItem>> combinationItems;
    // The weighted groups, walked in order.
    std::vector<ProbabilityMonsterSummonGroup> ListSummons;

    // The sum of the groups' weights.
    float TotalProbability() const;
    // Draws r from 0 to the total and walks the groups: the first whose weight is at least r gives a
    // uniformly drawn monster, each group passed takes its weight off r; a walk that passes every group
    // (rounding at the top end) takes the last one. Null only for a recipe without groups or monsters.
    std::shared_ptr<MonsterDataItem> RollMonster() const;
    // The walk of RollMonster for a drawn r: the group r falls in gives a uniformly drawn monster.
    std::shared_ptr<MonsterDataItem> MonsterAt(float r) const;
    // The chance from 0 to 1 that a draw gives this monster.
    float ChanceOf(const std::string& monsterID) const;
    // Adds the record types to the content registry.
    static void Register();
};

// Reads a recipe from content and refuses one without groups.
void ReadField(CombinationItemPrice& out, const engine::ContentValue& j, engine::LoadContext& c);
