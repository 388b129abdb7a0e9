#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/quests/steps/QuestExecutions.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class NPCQuestScript;
class QuestDialogScript;

// One story of the scene (a chapter or a side story): the step lists of its quests, its cutscene
// runner and quest givers, and its current quest. It runs the right lists when it is initialised,
// when a quest starts or ends and when the time of day changes. Live stories are listed for the
// scene's story references.
class BaseStorySceneInstance : public engine::Behaviour {
public:
    // Adds the base's fields and hooks to the content registry; each story registers itself on top.
    static void Register();
    // The arguments of InitializeStory: element 0 is the quest ID.
    using Args = std::vector<std::string>;

    // The story's ID.
    std::string storyID;
    // Kept with the content; nothing reads it.
    BaseQuestExecution::List levelNotMetExecution;
    // One entry per quest of the story, in story order.
    std::vector<QuestExecutions> questExecutions;
    // The story's current quest; empty when the story is told.
    std::string currQuestID;
    // The cutscene runner on the same object, found at initialisation.
    engine::Ref<QuestDialogScript> dialogScript;
    // The quest givers on the story's object and its active descendants, found at initialisation.
    std::vector<engine::Ref<NPCQuestScript>> npcQuests;
    // Set by the first initialisation of a concrete story.
    bool isInitialized = false;

    // Every live story, in creation order.
    static const std::vector<engine::Ref<BaseStorySceneInstance>>& Live();

    // True when the ID is the story's.
    bool IsStoryIDMatch(const std::string& id) const { return id == storyID; }
    // Takes the current quest from args[0], finds the runner and the quest givers.
    virtual void InitializeStory(const Args& args);
    // Runs the persistent lists of the leading claimed quests, stopping at the first unclaimed one.
    virtual void DoQuestPersistentExecutions();
    // Runs when the morning begins: the current quest's morning list, or detaches itself without one.
    virtual void OnMorningStartEventCallback();
    // Runs when the noon period begins: the current quest's day list, or detaches itself without one.
    virtual void OnDayStartEventCallback();
    // Runs when the evening begins: the current quest's evening list, or detaches itself without one.
    virtual void OnEveningStartEventCallback();
    // Runs when the night begins: the current quest's night list, or detaches itself without one.
    virtual void OnNightStartEventCallback();
    // Advances the running cutscene.
    virtual void SkipDialogue();
    // Answers the running cutscene with the option.
    virtual void ChooseDialogueOption(int option);
    // Runs when a quest of the story starts; the base does nothing.
    virtual void StartStartingCutscene(const std::string& questID);
    // Runs when a quest of the story is claimed; the base moves the current quest on (the flag is not read).
    virtual void StartEndingCutscene(const std::string& questID, bool autoCompleted);

    // Adds one progress to the quest.
    void AddQuestProgress(const std::string& questID);
    // Completes and claims a started quest, then plays its ending; skipped before the start and once the quest is claimed.
    void AutoCompleteQuest(const std::string& questID);
    // Starts, completes and claims the quest, then plays its ending; skipped once the quest is claimed.
    void StartAndAutoCompleteQuest(const std::string& questID);
    // Starts the quest, plays its starting cutscene and saves the quests.
    void StartQuestAndCutscene(const std::string& questID);
    // Lets the player move or stops them.
    void SetPlayerCanMove(bool canMove);
    // Puts the player at the transform's position and angles.
    void TeleportPlayer(engine::Transform* target);
    // Shows the quest's rewards (already granted by the claim); a quest without rewards shows nothing.
    void ShowRewardScreen(const std::string& questID);
    // Shows the scene's part-complete screen.
    void ShowPartCompleteImage();
    // Shows a one-page notice popup of the text.
    void ShowPopUpNotice(const std::string& textID);
    // Shows a one-page tutorial popup of the text.
    void ShowPopUpTutorial(const std::string& textID);
    // Phone-only notice: nothing on this build.
    void ShowPopUpNoticeMobileOnly(const std::string& textID);
    // Phone-only tutorial popup: nothing on this build.
    void ShowPopUpTutorialMobileOnly(const std::string& textID);
    // PC-only notice: shown on this build.
    void ShowPopUpNoticePCOnly(const std::string& textID);
    // PC-only tutorial popup: shown on this build.
    void ShowPopUpTutorialPCOnly(const std::string& textID);
    // Plays the music with a fade of 1.
    void PlayBGM(const std::string& musicName);

protected:
    // Runs when the story is created: joins the live stories.
    void OnCreate() override;
    // Runs when the story is destroyed: leaves the live stories and the day/night events.
    void OnDestroyed() override;

    // The chapter flow's initialisation: once per scene life; the step before the base part, the base
    // part, the quest givers and objects switched off, the period events joined, then the lists up
    // to the current quest.
    void InitializeChapter(const Args& args, const std::vector<engine::Ref<engine::GameObject>>& objectsToDeactivateOnInitialize);
    // Runs in the chapter flow's initialisation before the base part; nothing by default.
    virtual void BeforeInitialize() {}
    // The chapter flow's start: the starting cutscene, then the start list and the start sound.
    void StartChapterStartingCutscene(const std::string& questID);
    // The chapter flow's end: without a cutscene the lists, the next quest, then the rewards; after one the rewards first.
    void StartChapterEndingCutscene(const std::string& questID);
    // The entry of the quest, or null.
    const QuestExecutions* EntryOf(const std::string& questID) const;
    // Runs a list with (storyID, questID).
    void Run(const BaseQuestExecution::List& list, const std::string& questID) const;

private:
    enum Period { Morning, Noon, Evening, Night, PeriodCount };
    void SubscribePeriods();
    void OnPeriod(Period period);
    // The current quest's list of the period, or, without a current quest, the period's listener leaves.
    void RunPeriod(Period period, BaseQuestExecution::List QuestExecutions::*list);
    void ShowPopUp(bool tutorial, const std::string& textID);

    engine::Connection periods_[PeriodCount];
};
