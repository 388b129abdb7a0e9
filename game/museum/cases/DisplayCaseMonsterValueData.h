#pragma once
#include "engine/content/DataAsset.h"
#include "game/museum/cases/MonsterElementValue.h"
#include "game/museum/cases/MonsterFactionValue.h"
#include "game/museum/cases/MonsterOriginValue.h"
#include "game/museum/cases/MonsterRarityValue.h"

#include <utility>
#include <vector>

class MonsterDataItem;

// The value tables of exhibited monsters: tier multiplier times the sum of the rarity, element,
// origin and faction values. The first row of a key counts; a missing row counts 0.
class DisplayCaseMonsterValueData : public engine::DataAsset {
public:
    // Adds the type and its row types to the content registry.
    static void Register();

    // Value and tier multipliers per rarity.
    std::vector<MonsterRarityValue> rarityValues;
    // Value per element.
    std::vector<MonsterElementValue> elementValues;
    // Value per origin.
    std::vector<MonsterOriginValue> originValues;
    // Value per faction.
    std::vector<MonsterFactionValue> factionValues;

    // (rarity value, tier multiplier); (0, 1) when the rarity or its tier has no row.
    std::pair<float, float> GetRarityTierValue(ItemRarity rarity, int tier) const;
    // The element's value; 0 without a row.
    float GetElementValue(MonsterElement element) const;
    // The origin's value; 0 without a row.
    float GetOriginValue(MonsterOrigin origin) const;
    // The faction's value; 0 without a row.
    float GetFactionValue(MonsterFaction faction) const;
    // The value of the monster at the tier.
    float GetMonsterValue(const MonsterDataItem& monster, int tier) const;
};
