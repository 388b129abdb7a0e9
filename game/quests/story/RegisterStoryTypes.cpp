/*
 * Gathers the story types' registrations in one call, so each type's names reach the content
 * registry together.
 */
#include "game/quests/story/RegisterStoryTypes.h"

#include "game/quests/story/BaseStorySceneInstance.h"
#include "game/quests/story/ItemRequiredToCheckOnQuest.h"
#include "game/quests/story/ObjectsActivateDeactivateAfterQuest.h"
#include "game/quests/story/SideQuestTokoCat.h"
#include "game/quests/story/SideQuestUnlockArtifact.h"
#include "game/quests/story/SideQuestUnlockFurniture.h"
#include "game/quests/story/SideQuestWitch.h"
#include "game/quests/story/SideStorySceneInstance.h"
#include "game/quests/story/StoryCh0SceneInstance.h"
#include "game/quests/story/StoryCh1SceneInstance.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/quests/story/TriggerDetectorSummonAreaCh0.h"

// Keep the order when adding a type: SideStorySceneInstance is registered before SideQuestTokoCat,
// SideQuestUnlockArtifact and SideQuestUnlockFurniture, which name it as their base. A new story
// type needs its own Register call here to be included.
void RegisterStoryTypes()
{
    ObjectsActivateDeactivateAfterQuest::Register();
    ItemRequiredToCheckOnQuest::Register();
    BaseStorySceneInstance::Register();
    StoryReferenceManager::Register();
    StoryCh0SceneInstance::Register();
    StoryCh1SceneInstance::Register();
    SideStorySceneInstance::Register();
    SideQuestTokoCat::Register();
    SideQuestUnlockArtifact::Register();
    SideQuestUnlockFurniture::Register();
    SideQuestWitch::Register();
    TriggerDetectorSummonAreaCh0::Register();
}
