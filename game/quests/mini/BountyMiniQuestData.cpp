/*
 * Creates a bounty's counters and works out how far a report advances them. Entry i of
 * _enemyBounties, target i and increment i belong together, so their order must stay the same
 * while a quest runs. The current counts are passed in and the increments returned; nothing here
 * stores progress.
 */
#include "game/quests/mini/BountyMiniQuestData.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "game/core/utility/VectorExtensions.h"

#include <algorithm>

void BountyMiniQuestData::Register()
{
    engine::TypeRegistry::Enum<BountyType>({{"BiomeNatural", 0}, {"BiomeSpawn", 1}, {"DetectiveNatural", 2}, {"DetectiveSpawn", 3}});
    engine::TypeRegistry::Enum<BountyTier>({{"Tier1", 0},
                                            {"Tier2", 1},
                                            {"Tier3", 2},
                                            {"Tier4", 3},
                                            {"Tier5", 4},
                                            {"Tier6", 5},
                                            {"Tier7", 6},
                                            {"Tier8", 7},
                                            {"Tier9", 8},
                                            {"Tier10", 9}});
    engine::TypeRegistry::Record<EnemyBounty>("BountyMiniQuestData.EnemyBounty").Field("RandBountyAmount", &EnemyBounty::RandBountyAmount);
    auto type = engine::TypeRegistry::Asset<BountyMiniQuestData>("BountyMiniQuestData");
    Describe(type);
    type.Field("_bountyType", &BountyMiniQuestData::_bountyType)
        .Field("_tier", &BountyMiniQuestData::_tier)
        .Field("_levelTier", &BountyMiniQuestData::_levelTier)
        .Field("_enemyBounties", &BountyMiniQuestData::_enemyBounties);
}

BaseMiniQuestData::InitializeMiniQuestData BountyMiniQuestData::CreateProgress(const Args&) const
{
    std::vector<float> targets;
    for (const EnemyBounty& bounty : _enemyBounties)
        targets.push_back(static_cast<float>(VectorExtensions::RandomIntInRange(bounty.RandBountyAmount)));
    return InitializeMiniQuestData(std::move(targets));
}

// Each monster has its own progress ID, so the quest hears every report and ComputeProgressDelta
// filters by prefix.
std::set<std::string> BountyMiniQuestData::GetProgressIDs(const Args&) const { return {}; }

std::vector<float> BountyMiniQuestData::ComputeProgressDelta(const std::string& progressID, const std::vector<float>& current,
                                                             const std::vector<float>& maximum, float amount, const Args&) const
{
    std::vector<float> deltas(_enemyBounties.size(), 0.0f);
    // Written as a negated comparison so that a NaN amount is turned away along with zero and
    // negative ones.
    if (!progressID.starts_with(kMonsterProgressPrefix) || !(amount > 0.0f)) return deltas;
    float left = amount;
    // With amount 5, counts {2, 0} and targets {4, 10}, the first counter takes 2 and the second
    // 3. Counters beyond the shortest array keep a zero increment, and any amount left after the
    // last counter is dropped.
    for (std::size_t i = 0; i < deltas.size() && i < current.size() && i < maximum.size() && left > 0.0f; ++i) {
        // The floor of 0 keeps a counter already past its target from giving a negative increment.
        const float taken = std::min(left, std::max(0.0f, maximum[i] - current[i]));
        deltas[i] = taken;
        left -= taken;
    }
    return deltas;
}
