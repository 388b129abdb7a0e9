/*
 * Carries one quest from OnProgress through Completed to Claimed. Starting and restoring both fill
 * the counters and then check for completion at once. Later reports go through AddProgress, which
 * asks the quest data for the increments, applies them, tells the listeners and checks again
 * before it saves.
 */
#include "game/quests/mini/MiniQuestHolder.h"

#include "game/core/save/OfflineDataManager.h"
#include "game/quests/mini/DeliveryMiniQuestData.h"

#include <algorithm>

void MiniQuestHolder::StartQuest(std::shared_ptr<BaseMiniQuestData> data, const std::string& npcID, const Args& args)
{
    MiniQuestData = std::move(data);
    NPCID = npcID;
    BaseMiniQuestData::InitializeMiniQuestData progress = MiniQuestData->CreateProgress(args);
    ProgressIDHashSet = MiniQuestData->GetProgressIDs(args);
    CurrentProgress = std::move(progress.current);
    MaxProgress = std::move(progress.maximum);
    // The state must be set before the check, which returns at once in any other state. A quest
    // without counters completes right here.
    MiniQuestState = ::MiniQuestState::OnProgress;
    CheckCompleted();
}

void MiniQuestHolder::RestoreQuest(std::shared_ptr<BaseMiniQuestData> data, const std::string& npcID, std::vector<float> current,
                                   std::vector<float> maximum)
{
    MiniQuestData = std::move(data);
    NPCID = npcID;
    // The saved form holds neither the progress IDs nor the state. The IDs are asked for again
    // with empty arguments, and the check below works the state out from the counters, so a saved
    // 3 of 3 is Completed again and runs OnCompleted again.
    ProgressIDHashSet = MiniQuestData->GetProgressIDs({});
    CurrentProgress = std::move(current);
    MaxProgress = std::move(maximum);
    MiniQuestState = ::MiniQuestState::OnProgress;
    CheckCompleted();
}

void MiniQuestHolder::AddProgress(const std::string& progressID, float amount, const Args& args)
{
    if (!MiniQuestData || MiniQuestState == ::MiniQuestState::Completed || MiniQuestState == ::MiniQuestState::Claimed) return;
    if (!ProgressIDHashSet.empty() && !ProgressIDHashSet.contains(progressID)) return;
    const std::vector<float> deltas = MiniQuestData->ComputeProgressDelta(progressID, CurrentProgress, MaxProgress, amount, args);
    bool changed = false;
    for (std::size_t i = 0; i < CurrentProgress.size() && i < MaxProgress.size() && i < deltas.size(); ++i) {
        // A counter stops at its target: 4 plus 3 with a target of 5 gives 5.
        CurrentProgress[i] = std::min(CurrentProgress[i] + deltas[i], MaxProgress[i]);
        changed = changed || deltas[i] != 0.0f;
    }
    if (!changed) return;
    onQuestProgressChange.Raise(*this);
    CheckCompleted();
    if (!OfflineDataManager::HasInstance()) return;
    // A delivery is reported after its parcel has left the bag, so more than the quest counters
    // has changed by then.
    if (std::dynamic_pointer_cast<DeliveryMiniQuestData>(MiniQuestData)) OfflineDataManager::Instance()->SaveAllData(true, false, false);
    else OfflineDataManager::Instance()->SaveQuests(false, false);
}

void MiniQuestHolder::CheckCompleted()
{
    if (MiniQuestState != ::MiniQuestState::OnProgress) return;
    // A counter without a matching target counts as still open and holds completion back.
    for (std::size_t i = 0; i < CurrentProgress.size(); ++i)
        if (i >= MaxProgress.size() || CurrentProgress[i] < MaxProgress[i]) return;
    // The state changes before the callbacks run, so a progress report made from one of them is
    // turned away by AddProgress and the quest cannot complete twice.
    MiniQuestState = ::MiniQuestState::Completed;
    MiniQuestData->OnCompleted();
    onQuestCompleted.Raise(*this);
}

bool MiniQuestHolder::IsClaimable(int& code, const Args& args) const
{
    // A quest that is already claimed gets -1 as well, not just one in progress.
    if (MiniQuestState != ::MiniQuestState::Completed || !MiniQuestData) {
        code = -1;
        return false;
    }
    return MiniQuestData->IsClaimable(code, args);
}

void MiniQuestHolder::Claim()
{
    MiniQuestState = ::MiniQuestState::Claimed;
    if (MiniQuestData) MiniQuestData->OnClaimed();
    onQuestClaimed.Raise(*this);
}

void MiniQuestHolder::Abandon(const Args& args)
{
    // Listeners hear of it before the data does, the reverse of Claim. The state stays as it was;
    // the quest ends when the manager unregisters its holder.
    onQuestAbandon.Raise(*this);
    if (MiniQuestData) MiniQuestData->OnAbandoned(args);
}

MiniQuestSaveData MiniQuestHolder::ToSaveData() const { return MiniQuestSaveData{QuestID(), NPCID, CurrentProgress, MaxProgress}; }
