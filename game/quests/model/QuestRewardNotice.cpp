/*
 * Looks up the claimed quest's definition and sends its rewards to one of two displays, the reward
 * screen or the feed.
 */
#include "game/quests/model/QuestRewardNotice.h"

#include "game/quests/model/QuestManager.h"
#include "game/ui/rewards/RewardGrant.h"
#include "game/ui/screens/GameUIScreensManager.h"

void QuestRewardNotice::Show(const std::string& questID)
{
    const QuestNPC* definition = QuestManager::HasInstance() ? QuestManager::Instance()->GetQuestNPC(questID) : nullptr;
    if (!definition || definition->rewards.empty()) return;
    if (definition->useClaimRewardScreen) {
        if (GameUIScreensManager::HasInstance())
            GameUIScreensManager::Instance()->OpenRewardScreen(definition->rewards, {}, definition->playRewardSFX);
        // Leaves even when there is no screens manager, so these rewards do not fall through to
        // the feed.
        return;
    }
    for (const RewardData& reward : definition->rewards) RewardGrant::ShowObtainNotification(reward);
}
