/*
 * Describes the battle's number tables to the content registry and looks up the damage factor
 * between two elements. Register names the stat enum, the row records and the asset whose lists
 * hold those rows. GetElementDamageModifier reads the nested element table in two steps: the
 * attacking element picks a row, then the attacked element picks an entry inside it. The lookup
 * changes nothing, and a pair the table leaves out counts as neutral.
 */
#include "game/minigames/battle/MonsterBattleStatsData.h"

#include "engine/content/TypeRegistry.h"

#include <algorithm>

void MonsterBattleStatsData::Register()
{
    engine::TypeRegistry::Enum<BattleStatType>({{"Health", 0}, {"Attack", 1}, {"Speed", 2}, {"Evasion", 3}});
    engine::TypeRegistry::Record<MonsterBattleBaseStats>("MonsterBattleBaseStats")
        .Field("tier", &MonsterBattleBaseStats::tier)
        .Field("health", &MonsterBattleBaseStats::health)
        .Field("atk", &MonsterBattleBaseStats::atk)
        .Field("speed", &MonsterBattleBaseStats::speed)
        .Field("evasion", &MonsterBattleBaseStats::evasion);
    engine::TypeRegistry::Record<MonsterBattleFactionBonus>("MonsterBattleFactionBonus")
        .Field("faction", &MonsterBattleFactionBonus::faction)
        .Field("bonusStatType", &MonsterBattleFactionBonus::bonusStatType)
        .Field("bonusStatPercentage", &MonsterBattleFactionBonus::bonusStatPercentage);
    engine::TypeRegistry::Record<MonsterBattleAttackedElementDmgModifier>("MonsterBattleAttackedElementDmgModifier")
        .Field("attackedElement", &MonsterBattleAttackedElementDmgModifier::attackedElement)
        .Field("dmgModifier", &MonsterBattleAttackedElementDmgModifier::dmgModifier);
    engine::TypeRegistry::Record<MonsterBattleAttackingElementDmgModifier>("MonsterBattleAttackingElementDmgModifier")
        .Field("attackingElement", &MonsterBattleAttackingElementDmgModifier::attackingElement)
        .Field("attackedElements", &MonsterBattleAttackingElementDmgModifier::attackedElements);
    engine::TypeRegistry::Asset<MonsterBattleStatsData>("MonsterBattleStatsData")
        .Field("monsterBaseStats", &MonsterBattleStatsData::monsterBaseStats)
        .Field("monsterFactionBonuses", &MonsterBattleStatsData::monsterFactionBonuses)
        .Field("legendarySkillChance", &MonsterBattleStatsData::legendarySkillChance)
        .Field("legendarySkillDamageMultiplier", &MonsterBattleStatsData::legendarySkillDamageMultiplier)
        .Field("elementAttackDmgModifiers", &MonsterBattleStatsData::elementAttackDmgModifiers);
}

float MonsterBattleStatsData::GetElementDamageModifier(MonsterElement attacking, MonsterElement attacked) const
{
    // The search runs in list order and stops at the first match, so a second row for the same
    // attacking element is not reached, even when the first one lacks the attacked element.
    auto row = std::find_if(elementAttackDmgModifiers.begin(), elementAttackDmgModifiers.end(),
                            [&](const MonsterBattleAttackingElementDmgModifier& r) { return r.attackingElement == attacking; });
    if (row == elementAttackDmgModifiers.end()) return 1.0f;
    auto entry = std::find_if(row->attackedElements.begin(), row->attackedElements.end(),
                              [&](const MonsterBattleAttackedElementDmgModifier& e) { return e.attackedElement == attacked; });
    // With entries (A, 1.5) and (B, 0.5) in the row, an attack on B gives 0.5 and one on an
    // unlisted C gives 1, which leaves a damage product unchanged.
    return entry == row->attackedElements.end() ? 1.0f : entry->dmgModifier;
}
