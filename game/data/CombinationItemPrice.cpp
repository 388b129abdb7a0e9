/*
 * Loads summoning recipes and draws monsters from them by weight. The ReadField functions fill the
 * records and report groups or recipes that could not give a monster. RollMonster sums the
 * trueProbability weights, draws a number up to that sum and passes it to MonsterAt, which finds
 * the group and leaves the second, uniform draw inside it to DrawFrom. ChanceOf works out the odds
 * of the same two steps without drawing.
 */
#include "game/data/CombinationItemPrice.h"

#include "engine/content/FieldCodec.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"
#include "game/data/BuildItem.h"
#include "game/data/MonsterDataItem.h"

#include <algorithm>

void ReadField(ProbabilityMonsterSummonGroup& out, const engine::ContentValue& j, engine::LoadContext& c)
{
    engine::FieldCodec::ReadRecord(&out, typeid(ProbabilityMonsterSummonGroup), j, c);
    if (out.ListMonsterSummons.empty()) c.Fail("a summoning group lists no monsters; every group must be able to give one");
    // The negated comparison also refuses a NaN weight, which a plain "<= 0" test would let
    // through.
    if (!(out.trueProbability > 0.0f))
        c.Fail("trueProbability " + std::to_string(out.trueProbability) + " is not positive; a group's weight must be above 0");
}

void ReadField(CombinationItemPrice& out, const engine::ContentValue& j, engine::LoadContext& c)
{
    engine::FieldCodec::ReadRecord(&out, typeid(CombinationItemPrice), j, c);
    if (out.ListSummons.empty()) c.Fail("a summoning recipe has no groups; it could never give a monster");
}

float CombinationItemPrice::TotalProbability() const
{
    float total = 0.0f;
    for (const ProbabilityMonsterSummonGroup& group : ListSummons) total += group.trueProbability;
    return total;
}

namespace {

std::shared_ptr<MonsterDataItem> DrawFrom(const ProbabilityMonsterSummonGroup& group)
{
    if (group.ListMonsterSummons.empty()) return nullptr;
    const int count = static_cast<int>(group.ListMonsterSummons.size());
    // The upper bound has to be exclusive, since count itself is one past the last index.
    return group.ListMonsterSummons[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

} // namespace

std::shared_ptr<MonsterDataItem> CombinationItemPrice::RollMonster() const
{
    if (ListSummons.empty()) return nullptr;
    return MonsterAt(engine::Random::Range(0.0f, TotalProbability()));
}

std::shared_ptr<MonsterDataItem> CombinationItemPrice::MonsterAt(float r) const
{
    if (ListSummons.empty()) return nullptr;
    // With weights 70, 25 and 5, r = 80 passes the first group, drops to 10 and stops in the
    // second because 10 <= 25. A value on the edge, such as 70, still belongs to the first group.
    for (const ProbabilityMonsterSummonGroup& group : ListSummons) {
        if (r <= group.trueProbability) return DrawFrom(group);
        r -= group.trueProbability;
    }
    return DrawFrom(ListSummons.back());
}

float CombinationItemPrice::ChanceOf(const std::string& monsterID) const
{
    const float total = TotalProbability();
    // Guards the division below: a recipe without groups, or with a total of zero or NaN, gives 0.
    if (!(total > 0.0f)) return 0.0f;
    float chance = 0.0f;
    for (const ProbabilityMonsterSummonGroup& group : ListSummons) {
        // An empty group adds no chance, but its weight stays in the total, because a draw that
        // lands there gives no monster.
        if (group.ListMonsterSummons.empty()) continue;
        const auto hits = std::count_if(group.ListMonsterSummons.begin(), group.ListMonsterSummons.end(),
                                        [&monsterID](const auto& monster) { return monster && monster->itemID == monsterID; });
        // Repeated entries count each time: a group of weight 25 out of 100 that lists the monster
        // in 2 of its 4 entries adds 0.25 * 2 / 4 = 0.125. Null entries match no ID yet still
        // count in the size, as DrawFrom can land on them.
        chance += group.trueProbability / total * static_cast<float>(hits) / static_cast<float>(group.ListMonsterSummons.size());
    }
    return chance;
}

void CombinationItemPrice::Register()
{
    engine::TypeRegistry::Record<ProbabilityMonsterSummonGroup>("ProbabilityMonsterSummonGroup")
        .Field("ListMonsterSummons", &ProbabilityMonsterSummonGroup::ListMonsterSummons)
        .Field("probability", &ProbabilityMonsterSummonGroup::probability)
        .Field("trueProbability", &ProbabilityMonsterSummonGroup::trueProbability)
        .Field("trueProbabilityDisplay", &ProbabilityMonsterSummonGroup::trueProbabilityDisplay)
        .Field("cachedProbabilityForInternalEditorUse", &ProbabilityMonsterSummonGroup::cachedProbabilityForInternalEditorUse);
    engine::TypeRegistry::Record<CombinationItemPrice>("CombinationItemPrice")
        .Field("combinationItems", &CombinationItemPrice::combinationItems)
        .Field("ListSummons", &CombinationItemPrice::ListSummons);
}
