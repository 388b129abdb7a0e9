#pragma once
#include "game/quests/mini/BaseMiniQuestData.h"
#include "game/quests/mini/BountyTier.h"
#include "game/quests/mini/BountyType.h"

// A bounty: one counter per listed enemy bounty, each with a random target, advanced by the monsters
// the player obtains, filling the counters in their order.
class BountyMiniQuestData : public BaseMiniQuestData {
public:
    // Adds the type and its enums to the content registry.
    static void Register();
    // The start of the progress ID of an obtained monster; the monster ID follows.
    static constexpr const char* kMonsterProgressPrefix = "monster:";

    // One enemy bounty.
    struct EnemyBounty {
        // The range of the target: x included, y excluded.
        glm::vec2 RandBountyAmount{0.0f, 0.0f};
    };

    // Kept with the content; not read.
    BountyType _bountyType = BountyType::BiomeNatural;
    // Kept with the content; not read.
    BountyTier _tier = BountyTier::Tier1;
    // Kept with the content; not read.
    BountyTier _levelTier = BountyTier::Tier1;
    // The enemy bounties, one counter each.
    std::vector<EnemyBounty> _enemyBounties;

    // The enemy bounties.
    const std::vector<EnemyBounty>& EnemyBounties() const { return _enemyBounties; }
    // The progress ID that reports an obtained monster.
    static std::string MonsterProgressID(const std::string& monsterID) { return kMonsterProgressPrefix + monsterID; }

    // One counter per enemy bounty at 0, each target drawn from its range.
    InitializeMiniQuestData CreateProgress(const Args& args) const override;
    // Empty: listens to every ID.
    std::set<std::string> GetProgressIDs(const Args& args) const override;
    // For an obtained monster, the amount spread over the counters in order, each up to its target;
    // zeros for any other report.
    std::vector<float> ComputeProgressDelta(const std::string& progressID, const std::vector<float>& current,
                                            const std::vector<float>& maximum, float amount, const Args& args) const override;
};
