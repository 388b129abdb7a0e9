/*
 * Switches between three marker objects and, for a quest, listens to the quest manager so that the
 * finished marker appears without another call. Mini-quests drop that listener and show their
 * state as of the call.
 */
#include "game/quests/npc/QuestMarkerSet.h"

#include "game/quests/mini/MiniQuestHolder.h"
#include "game/quests/model/QuestManager.h"

void QuestMarkerSet::SetQuestAvailable() { Show(availableQuestMarker); }

void QuestMarkerSet::SetQuestOnProgress(const std::string& questID)
{
    Show(onProgressQuestMarker);
    trackedQuestID = questID;
    // Dropped before the manager check, so the previous quest's listener is gone even when there
    // is no manager.
    finishJoin_.Disconnect();
    if (!QuestManager::HasInstance()) return;
    QuestManager* quests = QuestManager::Instance();
    // A quest that is already complete is tested here rather than left to the listener.
    if (quests->IsQuestComplete(questID)) Show(finishedQuestMarker);
    finishJoin_ = quests->OnQuestFinish.AddListener(owner_, [this](const std::string& id) { OnQuestFinished(id); });
}

void QuestMarkerSet::SetMiniQuestOnProgress(const MiniQuestHolder& holder)
{
    trackedQuestID.clear();
    finishJoin_.Disconnect();
    Show(holder.MiniQuestState == MiniQuestState::Completed ? finishedQuestMarker : onProgressQuestMarker);
}

void QuestMarkerSet::SetMiniQuestCompleted()
{
    trackedQuestID.clear();
    finishJoin_.Disconnect();
    Show(finishedQuestMarker);
}

void QuestMarkerSet::OnQuestFinished(const std::string& questID)
{
    if (questID == trackedQuestID) Show(finishedQuestMarker);
}

void QuestMarkerSet::Show(const engine::Ref<engine::GameObject>& marker)
{
    // Unassigned markers are skipped; showing one leaves the others hidden.
    for (const auto* each : {&availableQuestMarker, &onProgressQuestMarker, &finishedQuestMarker})
        if (*each) (*each)->SetActive(*each == marker);
}
