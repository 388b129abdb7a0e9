/*
 * Drives one story's quests by running the step lists in questExecutions. InitializeStory or
 * InitializeChapter sets currQuestID first; the period hooks then look up the entry of that quest,
 * while the chapter cutscene methods use the quest ID passed to them. Ending a quest goes through
 * StartEndingCutscene, whose base version moves currQuestID to the next quest, and an empty ID
 * means the story is told. Cutscene callbacks hold a checked reference to the story, because they
 * can run after it is gone. The small methods at the end forward to managers and mostly do nothing
 * when the manager has no instance.
 */
#include "game/quests/story/BaseStorySceneInstance.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/daynight/DayNightManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/player/controller/PlayerScript.h"
#include "game/quests/cutscene/QuestDialogScript.h"
#include "game/quests/model/QuestManager.h"
#include "game/quests/model/QuestRewardNotice.h"
#include "game/quests/npc/NPCQuestScript.h"
#include "game/quests/steps/QuestExecutionsExtension.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/ui/UIUtilityManager.h"

#include <algorithm>

namespace {

// The live stories, shared by OnCreate, OnDestroyed and Live. The vector is allocated once and
// never deleted, so a story destroyed during program shutdown can still remove itself from it.
std::vector<engine::Ref<BaseStorySceneInstance>>& LiveList()
{
    static auto* list = new std::vector<engine::Ref<BaseStorySceneInstance>>();
    return *list;
}

} // namespace

// Binds members to the string names under which content finds them, so a string has to stay the
// same even if its C++ member is renamed. dialogScript and npcQuests are left out because
// InitializeStory fills them at run time.
void BaseStorySceneInstance::Register()
{
    engine::TypeRegistry::Object<BaseStorySceneInstance>("BaseStorySceneInstance")
        .Field("storyID", &BaseStorySceneInstance::storyID)
        .Field("levelNotMetExecution", &BaseStorySceneInstance::levelNotMetExecution)
        .Field("questExecutions", &BaseStorySceneInstance::questExecutions)
        .Field("currQuestID", &BaseStorySceneInstance::currQuestID)
        .Method("OnMorningStartEventCallback", &BaseStorySceneInstance::OnMorningStartEventCallback)
        .Method("OnDayStartEventCallback", &BaseStorySceneInstance::OnDayStartEventCallback)
        .Method("OnEveningStartEventCallback", &BaseStorySceneInstance::OnEveningStartEventCallback)
        .Method("OnNightStartEventCallback", &BaseStorySceneInstance::OnNightStartEventCallback)
        .Method("SkipDialogue", &BaseStorySceneInstance::SkipDialogue)
        .Method("ChooseDialogueOption", &BaseStorySceneInstance::ChooseDialogueOption)
        .Method("StartStartingCutscene", &BaseStorySceneInstance::StartStartingCutscene)
        .Method("StartEndingCutscene", &BaseStorySceneInstance::StartEndingCutscene)
        .Method("AddQuestProgress", &BaseStorySceneInstance::AddQuestProgress)
        .Method("AutoCompleteQuest", &BaseStorySceneInstance::AutoCompleteQuest)
        .Method("StartAndAutoCompleteQuest", &BaseStorySceneInstance::StartAndAutoCompleteQuest)
        .Method("StartQuestAndCutscene", &BaseStorySceneInstance::StartQuestAndCutscene)
        .Method("SetPlayerCanMove", &BaseStorySceneInstance::SetPlayerCanMove)
        .Method("TeleportPlayer", &BaseStorySceneInstance::TeleportPlayer)
        .Method("ShowRewardScreen", &BaseStorySceneInstance::ShowRewardScreen)
        .Method("ShowPartCompleteImage", &BaseStorySceneInstance::ShowPartCompleteImage)
        .Method("ShowPopUpNotice", &BaseStorySceneInstance::ShowPopUpNotice)
        .Method("ShowPopUpTutorial", &BaseStorySceneInstance::ShowPopUpTutorial)
        .Method("ShowPopUpNoticeMobileOnly", &BaseStorySceneInstance::ShowPopUpNoticeMobileOnly)
        .Method("ShowPopUpTutorialMobileOnly", &BaseStorySceneInstance::ShowPopUpTutorialMobileOnly)
        .Method("ShowPopUpNoticePCOnly", &BaseStorySceneInstance::ShowPopUpNoticePCOnly)
        .Method("ShowPopUpTutorialPCOnly", &BaseStorySceneInstance::ShowPopUpTutorialPCOnly)
        .Method("PlayBGM", &BaseStorySceneInstance::PlayBGM);
}

// Drops references that no longer point to a story before handing out the list. The result is the
// shared vector itself, not a copy, so creating or destroying a story while looping over it
// invalidates the loop.
const std::vector<engine::Ref<BaseStorySceneInstance>>& BaseStorySceneInstance::Live()
{
    auto& list = LiveList();
    std::erase_if(list, [](const engine::Ref<BaseStorySceneInstance>& story) { return !story; });
    return list;
}

void BaseStorySceneInstance::OnCreate() { LiveList().emplace_back(this); }

void BaseStorySceneInstance::OnDestroyed()
{
    std::erase_if(LiveList(), [this](const engine::Ref<BaseStorySceneInstance>& story) { return !story || story.get() == this; });
    // The period listeners capture a raw this, so they must be disconnected before the story's
    // memory goes away.
    for (engine::Connection& period : periods_) period.Disconnect();
}

void BaseStorySceneInstance::InitializeStory(const Args& args)
{
    // No arguments give an empty quest ID, which the rest of the class reads as a finished story.
    currQuestID = args.empty() ? std::string() : args[0];
    dialogScript = GetComponent<QuestDialogScript>();
    if (dialogScript) dialogScript->storyID = storyID;
    // Cleared first so that a repeated initialisation does not list the same giver twice.
    npcQuests.clear();
    for (NPCQuestScript* giver : gameObject()->GetComponentsInChildren<NPCQuestScript>(false)) npcQuests.emplace_back(giver);
}

// Walks the entries in story order and returns at the first unclaimed one. With quests A, B and C
// where only A and C are claimed, just A's list runs. Without a quest manager nothing counts as
// claimed, so no list runs.
void BaseStorySceneInstance::DoQuestPersistentExecutions()
{
    const QuestManager* quests = QuestManager::HasInstance() ? QuestManager::Instance() : nullptr;
    for (const QuestExecutions& entry : questExecutions) {
        if (!quests || !quests->IsCompletedQuestClaimed(entry.questID)) return;
        Run(entry.persistentAfterFinishExecution, currQuestID);
    }
}

void BaseStorySceneInstance::InitializeChapter(const Args& args,
                                               const std::vector<engine::Ref<engine::GameObject>>& objectsToDeactivateOnInitialize)
{
    // The flag is set before any work, so a nested or later call returns here and neither the
    // lists nor the event subscriptions are repeated.
    if (isInitialized) return;
    isInitialized = true;
    BeforeInitialize();
    // The qualified call skips virtual dispatch: the base part runs here even when a story
    // overrides InitializeStory. It has to come before the givers are switched off, since it
    // collects active ones only.
    BaseStorySceneInstance::InitializeStory(args);
    for (const auto& giver : npcQuests)
        if (giver) giver->gameObject()->SetActive(false);
    // Objects are switched off before any step list runs, so a step that switches one on again has
    // the last word.
    for (const auto& object : objectsToDeactivateOnInitialize)
        if (object) object->SetActive(false);
    SubscribePeriods();
    // A told story applies the lasting results of every quest, without asking the quest manager
    // which were claimed.
    if (currQuestID.empty()) {
        for (const QuestExecutions& entry : questExecutions) Run(entry.persistentAfterFinishExecution, {});
        return;
    }
    const auto found = std::find_if(questExecutions.begin(), questExecutions.end(),
                                    [this](const QuestExecutions& entry) { return entry.questID == currQuestID; });
    // The current quest has no entry here, so its position is unknown; the claimed state decides
    // which persistent lists run instead.
    if (found == questExecutions.end()) {
        DoQuestPersistentExecutions();
        return;
    }
    // Entries before the current quest count as done by position alone. With entries q1, q2, q3
    // and current quest q3, the persistent lists of q1 and q2 run, then q3's initializeQuest; q3's
    // own persistent list waits for its ending.
    for (auto it = questExecutions.begin(); it != found; ++it) Run(it->persistentAfterFinishExecution, currQuestID);
    Run(found->initializeQuest, currQuestID);
}

void BaseStorySceneInstance::SubscribePeriods()
{
    if (!DayNightManager::HasInstance()) return;
    DayNightManager* clock = DayNightManager::Instance();
    // The array is indexed by Period, so its order must match the enum: Morning, Noon, Evening,
    // Night.
    engine::EventList<>* events[PeriodCount] = {&clock->OnMorningStartEvent, &clock->OnNoonStartEvent, &clock->OnEveningStartEvent,
                                                &clock->OnNightStartEvent};
    for (int period = 0; period < PeriodCount; ++period) {
        // Dropping the old connection first keeps a second call from leaving two listeners on one
        // event.
        periods_[period].Disconnect();
        periods_[period] = events[period]->AddListener(gameObject(), [this, period] { OnPeriod(static_cast<Period>(period)); });
    }
}

// Calls the virtual hooks, so a story's override is reached from the clock event. Noon maps to the
// hook named for the day, and Night is taken by the default case.
void BaseStorySceneInstance::OnPeriod(Period period)
{
    switch (period) {
    case Morning: OnMorningStartEventCallback(); break;
    case Noon: OnDayStartEventCallback(); break;
    case Evening: OnEveningStartEventCallback(); break;
    default: OnNightStartEventCallback(); break;
    }
}

// The list is chosen by a pointer to member: the night hook passes Night and
// onNightStartExecution, for example. currQuestID is read when the event fires, so the listeners
// follow the story from quest to quest without subscribing again.
void BaseStorySceneInstance::RunPeriod(Period period, BaseQuestExecution::List QuestExecutions::*list)
{
    // Only this period's listener leaves; each of the others leaves when its own event next fires.
    // A quest ID without an entry runs nothing but stays subscribed.
    if (currQuestID.empty()) return periods_[period].Disconnect();
    if (const QuestExecutions* entry = EntryOf(currQuestID)) Run(entry->*list, currQuestID);
}

void BaseStorySceneInstance::OnMorningStartEventCallback() { RunPeriod(Morning, &QuestExecutions::onMorningStartExecution); }

void BaseStorySceneInstance::OnDayStartEventCallback() { RunPeriod(Noon, &QuestExecutions::onDayStartExecution); }

void BaseStorySceneInstance::OnEveningStartEventCallback() { RunPeriod(Evening, &QuestExecutions::onEveningStartExecution); }

void BaseStorySceneInstance::OnNightStartEventCallback() { RunPeriod(Night, &QuestExecutions::onNightStartExecution); }

void BaseStorySceneInstance::SkipDialogue()
{
    if (dialogScript) dialogScript->SkipDialogue();
}

void BaseStorySceneInstance::ChooseDialogueOption(int option)
{
    if (dialogScript) dialogScript->ChooseDialogueOption(option);
}

void BaseStorySceneInstance::StartStartingCutscene(const std::string& /*questID*/) {}

// The next quest is looked up from the argument, and currQuestID is overwritten whatever it held.
// Without a quest manager it becomes empty.
void BaseStorySceneInstance::StartEndingCutscene(const std::string& questID, bool /*autoCompleted*/)
{
    currQuestID = QuestManager::HasInstance() ? QuestManager::Instance()->GetQuestNext(questID) : std::string();
}

void BaseStorySceneInstance::StartChapterStartingCutscene(const std::string& questID)
{
    // The cutscene may end after the story is destroyed, so the callback tests this reference
    // instead of using a bare this.
    const engine::Ref<BaseStorySceneInstance> self(this);
    auto begin = [self, questID] {
        if (!self) return;
        if (const QuestExecutions* entry = self->EntryOf(questID)) self->Run(entry->startQuest, questID);
        if (QuestManager::HasInstance()) QuestManager::Instance()->PlayQuestStartSFX(questID);
    };
    // The same callback fills both slots, so the start list and sound follow whether or not a
    // cutscene was found. Without a runner it is called at once.
    if (dialogScript) dialogScript->StartStartingCutscene(questID, {}, begin, begin);
    else begin();
}

void BaseStorySceneInstance::StartChapterEndingCutscene(const std::string& questID)
{
    const engine::Ref<BaseStorySceneInstance> self(this);
    // Shared by both endings. The finish list runs before the persistent one, and currQuestID
    // moves on only after both; a quest without an entry still moves on.
    auto finishLists = [self, questID] {
        if (!self) return;
        if (const QuestExecutions* entry = self->EntryOf(questID)) {
            self->Run(entry->finishQuest, questID);
            self->Run(entry->persistentAfterFinishExecution, questID);
        }
        // Qualified so that the base step runs: a virtual call would recurse in a story whose
        // StartEndingCutscene leads back to this method.
        self->BaseStorySceneInstance::StartEndingCutscene(questID, true);
    };
    auto notFound = [self, questID, finishLists] {
        finishLists();
        // Tested again because a step in the lists may have destroyed the story.
        if (self) self->ShowRewardScreen(questID);
    };
    auto done = [self, questID, finishLists] {
        if (!self) return;
        self->ShowRewardScreen(questID);
        finishLists();
    };
    if (dialogScript) dialogScript->StartEndingCutscene(questID, {}, notFound, done);
    else notFound();
}

// The first entry wins if an ID occurs twice. The pointer refers into questExecutions and is valid
// only until that vector changes.
const QuestExecutions* BaseStorySceneInstance::EntryOf(const std::string& questID) const
{
    for (const QuestExecutions& entry : questExecutions)
        if (entry.questID == questID) return &entry;
    return nullptr;
}

void BaseStorySceneInstance::Run(const BaseQuestExecution::List& list, const std::string& questID) const
{
    QuestExecutionsExtension::ExecuteAll(list, storyID, questID);
}

void BaseStorySceneInstance::AddQuestProgress(const std::string& questID)
{
    if (QuestManager::HasInstance()) QuestManager::Instance()->AddQuestProgress(questID, 1);
}

void BaseStorySceneInstance::AutoCompleteQuest(const std::string& questID)
{
    if (!QuestManager::HasInstance()) return;
    QuestManager* quests = QuestManager::Instance();
    // A quest not started yet (or claimed already) is not the player's to complete.
    if (!quests->IsQuestStarted(questID) || quests->IsCompletedQuestClaimed(questID)) return;
    quests->AddQuestProgress(questID, 1);
    // Whether the claim went through is read back from the quest's state below.
    quests->ClaimCompletedQuest(questID);
    // A claim refused (bag full, not complete) leaves the ending for a later call.
    if (!quests->IsCompletedQuestClaimed(questID)) return;
    // A virtual call, so a story's own ending plays here rather than just the base step.
    StartEndingCutscene(questID, true);
}

// The claimed test comes first so that a finished quest is not started again. AutoCompleteQuest
// checks the started state itself, so if the start did not take effect nothing is claimed.
void BaseStorySceneInstance::StartAndAutoCompleteQuest(const std::string& questID)
{
    if (!QuestManager::HasInstance()) return;
    QuestManager* quests = QuestManager::Instance();
    if (quests->IsCompletedQuestClaimed(questID)) return;
    quests->StartQuest(questID);
    AutoCompleteQuest(questID);
}

void BaseStorySceneInstance::StartQuestAndCutscene(const std::string& questID)
{
    if (!QuestManager::HasInstance()) return;
    QuestManager::Instance()->StartQuest(questID);
    StartStartingCutscene(questID);
    // Saved after StartQuest, so the saved state includes the new start.
    if (OfflineDataManager::HasInstance()) OfflineDataManager::Instance()->SaveQuests(false, false);
}

void BaseStorySceneInstance::SetPlayerCanMove(bool canMove)
{
    if (PlayerScript::HasInstance()) PlayerScript::Instance()->SetPlayerCanMove(canMove);
}

void BaseStorySceneInstance::TeleportPlayer(engine::Transform* target)
{
    if (!target || !PlayerScript::HasInstance()) return;
    PlayerScript::Instance()->TeleportPlayer(target->position(), target->eulerAngles(), true, false);
}

void BaseStorySceneInstance::ShowRewardScreen(const std::string& questID) { QuestRewardNotice::Show(questID); }

void BaseStorySceneInstance::ShowPartCompleteImage()
{
    if (StoryReferenceManager::HasInstance()) StoryReferenceManager::Instance()->ShowPartCompleteImage(false);
}

// Common body of the notice and tutorial popups: the flag picks the window type, and the content
// is a single text page.
void BaseStorySceneInstance::ShowPopUp(bool tutorial, const std::string& textID)
{
    if (!UIUtilityManager::HasInstance()) return;
    UIUtilityManager::Instance()->ShowPopUpWindow(tutorial ? PopUpWindowType::Tutorial : PopUpWindowType::Notice,
                                                  {PopUpWindowContent(PopUpPageType::TextOnly, textID)}, {}, true, false);
}

void BaseStorySceneInstance::ShowPopUpNotice(const std::string& textID) { ShowPopUp(false, textID); }

void BaseStorySceneInstance::ShowPopUpTutorial(const std::string& textID) { ShowPopUp(true, textID); }

// Empty but still registered, so content that names this method finds it.
void BaseStorySceneInstance::ShowPopUpNoticeMobileOnly(const std::string& /*textID*/) {}

void BaseStorySceneInstance::ShowPopUpTutorialMobileOnly(const std::string& /*textID*/) {}

void BaseStorySceneInstance::ShowPopUpNoticePCOnly(const std::string& textID) { ShowPopUp(false, textID); }

void BaseStorySceneInstance::ShowPopUpTutorialPCOnly(const std::string& textID) { ShowPopUp(true, textID); }

void BaseStorySceneInstance::PlayBGM(const std::string& musicName)
{
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlayBGM(musicName, 1.0f);
}
