/*
 * Draws reward items from a weighted table and registers the table's record types. RollItem picks
 * a number up to the sum of the weights, and ItemAt walks the groups with it and makes a second,
 * uniform draw inside the group it hits. The walk relies on the check ReadField makes at load.
 */
#include "game/data/ItemDropChances.h"

#include "engine/content/FieldCodec.h"
#include "engine/core/Random.h"
#include "game/data/BuildItem.h"
#include "game/data/SpecialItemDropChances.h"

#include <cmath>

void ReadField(Chances& out, const engine::ContentValue& j, engine::LoadContext& c)
{
    engine::FieldCodec::ReadRecord(&out, typeid(Chances), j, c);
    // The comparison is exact and chance is an int, so a fractional weight such as 2.5 is refused
    // whatever its threshold.
    if (static_cast<float>(out.chance) != out.trueChance)
        c.Fail("chance " + std::to_string(out.chance) + " and trueChance " + std::to_string(out.trueChance) +
               " differ; a group's threshold and weight must be equal");
}

float ItemDropChances::totalChances() const
{
    float total = 0.0f;
    for (const Chances& group : itemChances) total += group.trueChance;
    return total;
}

std::shared_ptr<BuildSystem::BuildItem> ItemDropChances::RollItem() const { return ItemAt(engine::Random::Range(0.0f, totalChances())); }

std::shared_ptr<BuildSystem::BuildItem> ItemDropChances::ItemAt(float r) const
{
    // With groups of 60, 30 and 10, r = 75 passes the first, drops to 15 and stops in the second
    // because 15 <= 30.
    for (const Chances& group : itemChances) {
        if (r <= static_cast<float>(group.chance)) {
            // An empty group ends the walk instead of passing the roll on, so its weight acts as
            // the chance of getting nothing.
            if (group.item.empty()) return nullptr;
            return group.item[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(group.item.size())))];
        }
        r -= group.trueChance;
    }
    // Reached for a table without groups, or when r is still above the last threshold; unlike
    // CombinationItemPrice::MonsterAt, this walk does not fall back to the last group.
    return nullptr;
}

std::vector<std::shared_ptr<BuildSystem::BuildItem>> ItemDropChances::GetAllItems() const
{
    std::vector<std::shared_ptr<BuildSystem::BuildItem>> all;
    for (const Chances& group : itemChances) all.insert(all.end(), group.item.begin(), group.item.end());
    return all;
}

void ItemDropChances::Register()
{
    engine::TypeRegistry::Record<Chances>("Chances")
        .Field("item", &Chances::item)
        .Field("chance", &Chances::chance)
        .Field("trueChance", &Chances::trueChance)
        .Field("chanceVal", &Chances::chanceVal)
        .Field("cachedFishChance", &Chances::cachedFishChance);
    engine::TypeRegistry::Record<ItemDropChances>("ItemDropChances")
        .Field("_totalChancesDisplay", &ItemDropChances::_totalChancesDisplay)
        .Field("itemChances", &ItemDropChances::itemChances);
    engine::TypeRegistry::Record<SpecialItemDropChances>("SpecialItemDropChances")
        .Base<ItemDropChances>()
        .Field("chances", &SpecialItemDropChances::chances);
}
