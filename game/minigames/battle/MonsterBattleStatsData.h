#pragma once
#include "engine/content/DataAsset.h"
#include "game/minigames/battle/MonsterBattleAttackingElementDmgModifier.h"
#include "game/minigames/battle/MonsterBattleBaseStats.h"
#include "game/minigames/battle/MonsterBattleFactionBonus.h"

#include <vector>

// The numbers every fighter is made from: base stats per tier, faction bonuses, the legendary
// skill and the element damage table.
class MonsterBattleStatsData : public engine::DataAsset {
public:
    // Adds the type and its row types to the content registry.
    static void Register();

    // One row per tier, in tier order.
    std::vector<MonsterBattleBaseStats> monsterBaseStats;
    // Faction bonus rows.
    std::vector<MonsterBattleFactionBonus> monsterFactionBonuses;
    // Percent chance that a legendary monster's attack is its legendary skill.
    float legendarySkillChance = 10.0f;
    // Damage factor of a legendary skill.
    float legendarySkillDamageMultiplier = 2.0f;
    // The element damage table.
    std::vector<MonsterBattleAttackingElementDmgModifier> elementAttackDmgModifiers;

    // The factor of the first entry for the attacked element in the first row of the attacking one; 1 when either is missing.
    float GetElementDamageModifier(MonsterElement attacking, MonsterElement attacked) const;
};
