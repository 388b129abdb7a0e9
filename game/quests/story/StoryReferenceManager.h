#pragma once
#include "engine/core/Ref.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/interface/QuestMarkables.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class BaseStorySceneInstance;
class QuestMarkableScript;

// The scene's registry of its stories and of the objects their cutscenes need: objects hidden during
// timelines, the part-complete screen and the quest targets the map points at.
class StoryReferenceManager : public SceneInstance<StoryReferenceManager>, public QuestMarkables {
public:
    // Adds the type to the content registry.
    static void Register();

    // Kept with the content; nothing reads it.
    engine::Ref<engine::Transform> allChaptersStoryStuffParent;
    // Stories named in scene data; the live stories of the scene are searched after them.
    std::vector<engine::Ref<BaseStorySceneInstance>> allStorySceneInstance;
    // Hidden while a timeline plays.
    std::vector<engine::Ref<engine::GameObject>> objectsToDeactivateDuringTimeline;
    // The part-complete screen.
    engine::Ref<engine::GameObject> partCompleteScreen;
    // Seconds the part-complete screen stays.
    float partCompleteScreenDur = 2.0f;
    // The quest targets of the story.
    std::vector<engine::Ref<QuestMarkableScript>> markableTargetsList;

    // The first story with the ID, or null.
    BaseStorySceneInstance* GetStoryInstance(const std::string& storyID) const;
    // The first story that is a T, or null.
    template <class T> T* GetStoryInstance() const
    {
        for (BaseStorySceneInstance* story : Stories())
            if (auto* found = dynamic_cast<T*>(story)) return found;
        return nullptr;
    }
    // Initialises the story with the ID with [questID]; an unknown ID does nothing.
    void SetStoryInitialize(const std::string& storyID, const std::string& questID);
    // The first listed target with the ID whose object is active; else the scene's quest-target list; null when none.
    engine::Transform* GetMarkablePos(MarkableTargetID target) const override;
    // Sets every listed timeline object active or inactive.
    void SetObjectDuringTimeline(bool active);
    // Shows the part-complete screen and, after its duration, fades it away (the flag is not read).
    void ShowPartCompleteImage(bool changeBGM);

protected:
    // Runs at the start of the first frame: joins as the scene's quest targets, after the scene's list.
    void OnStart() override;

private:
    std::vector<BaseStorySceneInstance*> Stories() const;

    Registration<QuestMarkables>::Handle markablesJoin_;
};
