#include "game/quests/mini/BaseMiniQuestData.h"

#include "game/ui/rewards/RewardGrant.h"

bool BaseMiniQuestData::IsAcceptable(const Args&) const { return true; }

void BaseMiniQuestData::OnAccepted(const Args&) {}

void BaseMiniQuestData::OnCompleted() {}

bool BaseMiniQuestData::IsClaimable(int& code, const Args&) const
{
    // Rewards are granted whole, so a claim the bag cannot hold would lose them.
    code = RewardGrant::HasRoomFor(_rewards) ? 0 : kBagFullCode;
    return code == 0;
}

void BaseMiniQuestData::OnClaimed() { GiveRewards(); }

void BaseMiniQuestData::GiveRewards() const
{
    for (const RewardData& reward : _rewards) RewardGrant::GrantReward(reward, false);
}

void BaseMiniQuestData::OnAbandoned(const Args&) {}
