/*
 * Registers the reward widgets as one group, which RegisterGameUiTypes runs before its own list of
 * types.
 */
#include "game/ui/RegisterGameUiTypes.h"
#include "game/ui/rewards/ClaimRewardScript.h"
#include "game/ui/rewards/RewardIconPrefab.h"
#include "game/ui/rewards/UIClaimRewardPrefab.h"
#include "game/ui/rewards/UIMinigameRewardInfo.h"

void RegisterRewardTypes()
{
    UIClaimRewardPrefab::Register();
    ClaimRewardScript::Register();
    RewardIconPrefab::Register();
    UIMinigameRewardInfo::Register();
}
