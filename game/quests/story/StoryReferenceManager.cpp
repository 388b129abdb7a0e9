/*
 * Finds stories and markable targets for other code and switches scene objects around cutscenes
 * and part endings. Story lookups go through Stories(), which joins the assigned list with the
 * live stories, so a story missing from the list can still be found. The part-complete screen is
 * shown at once and later hidden behind a StoryFade.
 */
#include "game/quests/story/StoryReferenceManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/quests/npc/QuestMarkableListScript.h"
#include "game/quests/npc/QuestMarkableScript.h"
#include "game/quests/story/BaseStorySceneInstance.h"
#include "game/quests/story/StoryFade.h"

#include <algorithm>

void StoryReferenceManager::Register()
{
    engine::TypeRegistry::Component<StoryReferenceManager>("StoryReferenceManager")
        .Field("allChaptersStoryStuffParent", &StoryReferenceManager::allChaptersStoryStuffParent)
        .Field("allStorySceneInstance", &StoryReferenceManager::allStorySceneInstance)
        .Field("objectsToDeactivateDuringTimeline", &StoryReferenceManager::objectsToDeactivateDuringTimeline)
        .Field("partCompleteScreen", &StoryReferenceManager::partCompleteScreen)
        .Field("partCompleteScreenDur", &StoryReferenceManager::partCompleteScreenDur)
        .Field("markableTargetsList", &StoryReferenceManager::markableTargetsList)
        .Method("SetStoryInitialize", &StoryReferenceManager::SetStoryInitialize)
        .Method("SetObjectDuringTimeline", &StoryReferenceManager::SetObjectDuringTimeline)
        .Method("ShowPartCompleteImage", &StoryReferenceManager::ShowPartCompleteImage);
}

void StoryReferenceManager::OnStart()
{
    markablesJoin_.Join(this);
    GameManager::WaitUntilInitialize([] {});
}

// Assigned stories come first in list order, then live ones not yet included: assigned {A, unset,
// B} and live {B, C} give A, B, C. The list is built anew on each call and its raw pointers own
// nothing, so don't keep them.
std::vector<BaseStorySceneInstance*> StoryReferenceManager::Stories() const
{
    std::vector<BaseStorySceneInstance*> out;
    for (const auto& story : allStorySceneInstance)
        if (story) out.push_back(story.get());
    for (const auto& story : BaseStorySceneInstance::Live())
        if (story && std::find(out.begin(), out.end(), story.get()) == out.end()) out.push_back(story.get());
    return out;
}

BaseStorySceneInstance* StoryReferenceManager::GetStoryInstance(const std::string& storyID) const
{
    for (BaseStorySceneInstance* story : Stories())
        if (story->IsStoryIDMatch(storyID)) return story;
    return nullptr;
}

void StoryReferenceManager::SetStoryInitialize(const std::string& storyID, const std::string& questID)
{
    BaseStorySceneInstance* story = GetStoryInstance(storyID);
    if (!story) {
        // A missing story is only logged; nothing is initialised and the caller gets no result to
        // check.
        engine::Log::Warning("No story '{}' in the scene to initialise", storyID);
        return;
    }
    story->InitializeStory({questID});
}

engine::Transform* StoryReferenceManager::GetMarkablePos(MarkableTargetID target) const
{
    // A markable that is switched off is passed over, so the search can go on to another with the
    // same ID.
    for (const auto& markable : markableTargetsList)
        if (markable && markable->markableIDEnum == target && markable->gameObject()->activeSelf()) return markable->transform();
    // Falls back to the shared markable list, and gives null when that doesn't exist either, so
    // callers must check the result.
    return QuestMarkableListScript::HasInstance() ? QuestMarkableListScript::Instance()->GetMarkablePos(target) : nullptr;
}

void StoryReferenceManager::SetObjectDuringTimeline(bool active)
{
    // true activates every set object, including those that were already off before the timeline.
    for (const auto& object : objectsToDeactivateDuringTimeline)
        if (object) object->SetActive(active);
}

void StoryReferenceManager::ShowPartCompleteImage(bool /*changeBGM*/)
{
    if (!partCompleteScreen) return;
    partCompleteScreen->SetActive(true);
    // With a duration of 3 s the fade starts at 3 s and the screen is hidden at full black, about
    // 3.5 s in, so the player doesn't see it vanish.
    engine::Tween::DelayedCall(gameObject(), partCompleteScreenDur, [self = engine::Ref<StoryReferenceManager>(this)] {
        StoryFade::Run([self] {
            // Checked again because the manager or the screen may have gone during the delay or
            // the fade.
            if (self && self->partCompleteScreen) self->partCompleteScreen->SetActive(false);
        });
    });
}
