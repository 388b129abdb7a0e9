#pragma once
#include "engine/content/TypeBuilder.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Object;
}
class MiniQuestHolder;

// The three quest markers of an NPC (available, in progress, finished) and the quest they follow;
// exactly one marker shows after each change. Base of the floating quest canvas and of the map icon.
class QuestMarkerSet {
public:
    // Shown while the NPC's quest is not started.
    engine::Ref<engine::GameObject> availableQuestMarker;
    // Shown while the followed quest runs.
    engine::Ref<engine::GameObject> onProgressQuestMarker;
    // Shown once the followed quest is complete.
    engine::Ref<engine::GameObject> finishedQuestMarker;
    // The quest followed for its finish.
    std::string trackedQuestID;

    // Shows the available marker.
    void SetQuestAvailable();
    // Shows the in-progress marker (the finished one for a quest already complete) and follows the
    // quest: its finish on the quest manager switches to the finished marker.
    void SetQuestOnProgress(const std::string& questID);
    // Shows the in-progress marker for a mini-quest (the finished one once it is completed); the
    // quest manager does not follow mini-quests.
    void SetMiniQuestOnProgress(const MiniQuestHolder& holder);
    // Shows the finished marker for a completed mini-quest.
    void SetMiniQuestCompleted();
    // Runs when a quest finishes: the followed one shows the finished marker.
    void OnQuestFinished(const std::string& questID);

    // Registers the marker fields on a derived component type.
    template <class T> static void Describe(engine::TypeBuilder<T>& type)
    {
        type.Field("availableQuestMarker", &QuestMarkerSet::availableQuestMarker)
            .Field("onProgressQuestMarker", &QuestMarkerSet::onProgressQuestMarker)
            .Field("finishedQuestMarker", &QuestMarkerSet::finishedQuestMarker)
            .Field("trackedQuestID", &QuestMarkerSet::trackedQuestID)
            .Method("SetQuestAvailable", &QuestMarkerSet::SetQuestAvailable)
            .Method("SetQuestOnProgress", &QuestMarkerSet::SetQuestOnProgress)
            .Method("OnQuestFinished", &QuestMarkerSet::OnQuestFinished);
    }

protected:
    // Markers of the owner, whose destruction removes the finish listener.
    explicit QuestMarkerSet(const engine::Object* owner) : owner_(owner) {}

private:
    // Shows the one marker and hides the two others.
    void Show(const engine::Ref<engine::GameObject>& marker);

    const engine::Object* owner_;
    // The listener on the quest manager's finished quests.
    engine::Connection finishJoin_;
};
