/*
 * Works out what an exhibited monster is worth from tables edited as content. GetMonsterValue
 * joins the lookups: the rarity, element, origin and faction values are summed, and the tier
 * multiplier scales the whole sum. Lookups are linear and stop at the first match, so row order
 * matters only when a key appears twice.
 */
#include "game/museum/cases/DisplayCaseMonsterValueData.h"

#include "engine/content/TypeRegistry.h"
#include "game/data/MonsterDataItem.h"

#include <algorithm>

namespace {

// The value of the first row whose key is the given one; 0 without one.
template <class Row, class Key> float FirstValue(const std::vector<Row>& rows, Key Row::*key, Key wanted)
{
    // The member pointer names the key column, which lets one search serve the element, origin and
    // faction tables.
    auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.*key == wanted; });
    return found == rows.end() ? 0.0f : found->value;
}

} // namespace

void DisplayCaseMonsterValueData::Register()
{
    engine::TypeRegistry::Record<MonsterTierValueMultiplier>("MonsterTierValueMultiplier")
        .Field("tier", &MonsterTierValueMultiplier::tier)
        .Field("multiplier", &MonsterTierValueMultiplier::multiplier);
    engine::TypeRegistry::Record<MonsterRarityValue>("MonsterRarityValue")
        .Field("rarity", &MonsterRarityValue::rarity)
        .Field("value", &MonsterRarityValue::value)
        .Field("tierMultipliers", &MonsterRarityValue::tierMultipliers);
    engine::TypeRegistry::Record<MonsterElementValue>("MonsterElementValue")
        .Field("element", &MonsterElementValue::element)
        .Field("value", &MonsterElementValue::value);
    engine::TypeRegistry::Record<MonsterOriginValue>("MonsterOriginValue")
        .Field("origin", &MonsterOriginValue::origin)
        .Field("value", &MonsterOriginValue::value);
    engine::TypeRegistry::Record<MonsterFactionValue>("MonsterFactionValue")
        .Field("faction", &MonsterFactionValue::faction)
        .Field("value", &MonsterFactionValue::value);
    engine::TypeRegistry::Asset<DisplayCaseMonsterValueData>("DisplayCaseMonsterValueData")
        .Field("rarityValues", &DisplayCaseMonsterValueData::rarityValues)
        .Field("elementValues", &DisplayCaseMonsterValueData::elementValues)
        .Field("originValues", &DisplayCaseMonsterValueData::originValues)
        .Field("factionValues", &DisplayCaseMonsterValueData::factionValues);
}

std::pair<float, float> DisplayCaseMonsterValueData::GetRarityTierValue(ItemRarity rarity, int tier) const
{
    auto row = std::find_if(rarityValues.begin(), rarityValues.end(), [&](const MonsterRarityValue& r) { return r.rarity == rarity; });
    // The multiplier falls back to 1 and not 0, so the other three values still count for a rarity
    // without a row.
    if (row == rarityValues.end()) return {0.0f, 1.0f};
    const auto& tiers = row->tierMultipliers;
    auto step = std::find_if(tiers.begin(), tiers.end(), [&](const MonsterTierValueMultiplier& t) { return t.tier == tier; });
    // A missing tier drops the rarity value as well. If a rarity is worth 10 and has rows for
    // tiers 1 and 2, asking for tier 3 gives (0, 1), not (10, 1).
    if (step == tiers.end()) return {0.0f, 1.0f};
    return {row->value, step->multiplier};
}

float DisplayCaseMonsterValueData::GetElementValue(MonsterElement element) const
{
    return FirstValue(elementValues, &MonsterElementValue::element, element);
}

float DisplayCaseMonsterValueData::GetOriginValue(MonsterOrigin origin) const
{
    return FirstValue(originValues, &MonsterOriginValue::origin, origin);
}

float DisplayCaseMonsterValueData::GetFactionValue(MonsterFaction faction) const
{
    return FirstValue(factionValues, &MonsterFactionValue::faction, faction);
}

float DisplayCaseMonsterValueData::GetMonsterValue(const MonsterDataItem& monster, int tier) const
{
    // Example: rarity 10, multiplier 2, element 3, origin 1 and no faction row give 2 * (10 + 3 +
    // 1 + 0) = 28. Without a row for the tier, the same monster gives 1 * (0 + 3 + 1 + 0) = 4.
    const auto [rarityValue, multiplier] = GetRarityTierValue(monster.GetItemRarity(), tier);
    return multiplier *
           (rarityValue + GetElementValue(monster.Element()) + GetOriginValue(monster.Origin()) + GetFactionValue(monster.Faction()));
}
