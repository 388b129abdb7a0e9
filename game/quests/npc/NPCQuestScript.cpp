/*
 * Runs one NPC's quest line, from offering a quest through its hand-ins to the claim and the next
 * quest. The line is identified by startingQuestID; TakeCurrentQuest asks QuestManager for its
 * ongoing record and stores the matching definition in _currentQuest, which the other methods work
 * from. QuestManager holds the progress, so after a change there _currentQuest and the markers
 * have to be refreshed. Cutscenes go to the story named by storyID, or to a QuestDialogScript on
 * the same object when there is no story.
 */
#include "game/quests/npc/NPCQuestScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/interface/PlayerNotices.h"
#include "game/player/interaction/OnTriggerGiveItem.h"
#include "game/player/interaction/OnTriggerPayMoney.h"
#include "game/quests/cutscene/QuestDialogScript.h"
#include "game/quests/model/QuestManager.h"
#include "game/quests/model/QuestRewardNotice.h"
#include "game/quests/npc/NPCQuestCanvasScript.h"
#include "game/quests/npc/NPCQuestUtility.h"
#include "game/quests/story/BaseStorySceneInstance.h"
#include "game/quests/story/StoryReferenceManager.h"

void NPCQuestScript::Register()
{
    engine::TypeRegistry::Component<NPCQuestScript>("NPCQuestScript")
        .Field("storyID", &NPCQuestScript::storyID)
        .Field("startingQuestID", &NPCQuestScript::startingQuestID)
        .Field("questUtility", &NPCQuestScript::questUtility)
        .Field("hireNPCAtStart", &NPCQuestScript::hireNPCAtStart)
        .Field("hireNPCAfterFinalQuest", &NPCQuestScript::hireNPCAfterFinalQuest)
        .Field("onFinishQuest", &NPCQuestScript::onFinishQuest)
        .Method("InteractQuestNPC", &NPCQuestScript::InteractQuestNPC)
        .Method("ProgressQuestGiveItem", &NPCQuestScript::ProgressQuestGiveItem)
        .Method("ProgressQuestPayMoney", &NPCQuestScript::ProgressQuestPayMoney)
        .Method("RefreshCurrQuest", &NPCQuestScript::RefreshCurrQuest)
        .Method("RefreshCurrOngoingQuestGiveItem", &NPCQuestScript::RefreshCurrOngoingQuestGiveItem)
        .Method("RefreshCurrOngoingQuestPayMoney", &NPCQuestScript::RefreshCurrOngoingQuestPayMoney);
}

void NPCQuestScript::OnStart()
{
    // The wait can outlast this object, so the callback holds a Ref and tests it before use.
    GameManager::WaitUntilInitialize([self = engine::Ref<NPCQuestScript>(this)] {
        if (self) self->InitQuestState();
    });
}

std::optional<std::string> NPCQuestScript::GetCurrQuestID() const
{
    if (!QuestManager::HasInstance()) return std::nullopt;
    const QuestData* record = QuestManager::Instance()->GetQuestDataOngoingProgress(startingQuestID);
    if (!record) return std::nullopt;
    return record->QuestID;
}

bool NPCQuestScript::IsQuestStarted() const
{
    const std::optional<std::string> id = GetCurrQuestID();
    // An ID exists only if GetCurrQuestID found a manager, so Instance() needs no check of its
    // own.
    return id && QuestManager::Instance()->IsQuestStarted(*id);
}

void NPCQuestScript::InitQuestState()
{
    // Tested apart from the current quest: a mistyped starting ID would otherwise look like a
    // finished line and fire onFinishQuest.
    if (QuestManager::HasInstance() && !QuestManager::Instance()->GetQuestNPC(startingQuestID)) {
        engine::Log::Error("Quest giver '{}': starting quest '{}' has no definition; it gives no quests", gameObject()->name(),
                           startingQuestID);
        _currentQuest.reset();
        HideAll();
        return;
    }
    // No current quest is left, and TakeCurrentQuest has already hidden the pieces; the event and
    // the story are still told.
    if (!TakeCurrentQuest()) {
        onFinishQuest.Invoke();
        InitializeStory({});
        return;
    }
    // A story shows its NPC's pieces when it initialises.
    if (!storyID.empty()) return InitializeStory(_currentQuest->QuestID);
    SetTrigger(true);
    if (IsQuestStarted()) ShowInProgress(_currentQuest->QuestID);
    else ShowAvailable();
}

// One interaction does one step, chosen by the quest's state: start it, claim it if complete, or
// else try the hand-ins that are switched on. The level is checked only before the start, so a
// quest already under way is not held back by it.
void NPCQuestScript::InteractQuestNPC()
{
    if (!_currentQuest || !QuestManager::HasInstance()) return;
    QuestManager* quests = QuestManager::Instance();
    // Kept as a copy, since a hand-in can lead to ProgressQuestGiveItem, which replaces
    // _currentQuest while the ID is still needed below.
    const std::string id = _currentQuest->QuestID;
    if (!quests->IsQuestStarted(id)) {
        if (!quests->IsQuestLevelRequirementMet(id)) {
            if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddPopupText(kLevelNotMetID, kLevelPopup);
            return;
        }
        quests->StartQuest(id);
        ShowInProgress(id);
        PlayCutscene(id, false);
        return;
    }
    if (quests->IsQuestComplete(id)) {
        // The outcome is read back with IsCompletedQuestClaimed, because a claim can be refused.
        quests->ClaimCompletedQuest(id);
        // Refused for want of bag room (with its banner): the quest stays on offer.
        if (!quests->IsCompletedQuestClaimed(id)) return;
        // Plays with the claimed quest's ID before _currentQuest moves on to the next quest. If
        // none follows, TakeCurrentQuest hides the pieces and nothing is offered.
        PlayCutscene(id, true);
        if (TakeCurrentQuest()) ShowAvailable();
        return;
    }
    if (!questUtility) return;
    // Whether the interaction's object is active tells if the quest is waiting for this kind of
    // hand-in.
    if (OnTriggerGiveItem* give = questUtility->giveItemInteraction.get(); give && give->gameObject()->activeSelf())
        give->CheckAndGiveItem();
    // A hand-in that completed the quest leaves nothing to pay for.
    if (quests->IsQuestComplete(id)) return;
    if (OnTriggerPayMoney* pay = questUtility->payMoneyInteraction.get(); pay && pay->gameObject()->activeSelf()) pay->CheckAndPayMoney();
}

void NPCQuestScript::ProgressQuestGiveItem()
{
    if (!_currentQuest || !IsQuestStarted()) return;
    QuestManager* quests = QuestManager::Instance();
    const std::string id = _currentQuest->QuestID;
    // Each hand-in counts one. With MaxProgress 3, the first two leave give-item on and the
    // trigger off; the third swaps them, so the player can come back to claim.
    quests->AddQuestProgress(id, 1);
    RefreshCurrQuest();
    const bool complete = quests->IsQuestComplete(id);
    // Has to follow RefreshCurrQuest, which turns the trigger on whether or not the quest is
    // complete.
    if (questUtility) questUtility->SetActiveGiveItemInteraction(!complete);
    SetTrigger(complete);
}

void NPCQuestScript::ProgressQuestPayMoney()
{
    if (!_currentQuest || !IsQuestStarted()) return;
    // Adds the whole goal at once, so a single payment completes the quest whatever progress it
    // had.
    QuestManager::Instance()->AddQuestProgress(_currentQuest->QuestID, _currentQuest->MaxProgress);
    if (questUtility) questUtility->SetActivePayMoneyInteraction(false);
    SetTrigger(true);
}

void NPCQuestScript::RefreshCurrQuest()
{
    // When this fails the pieces are already hidden, so there is nothing more to show.
    if (!TakeCurrentQuest()) return;
    SetTrigger(true);
    if (IsQuestStarted()) ShowInProgress(_currentQuest->QuestID);
    else ShowAvailable();
}

void NPCQuestScript::RefreshCurrOngoingQuestGiveItem() { RefreshCurrOngoingQuest(true); }

void NPCQuestScript::RefreshCurrOngoingQuestPayMoney() { RefreshCurrOngoingQuest(false); }

// Sets up a quest already under way so that either the trigger or the chosen hand-in is on: the
// trigger if the quest is complete, the hand-in if not. The other kind of hand-in is not touched.
void NPCQuestScript::RefreshCurrOngoingQuest(bool giveItem)
{
    if (!TakeCurrentQuest()) return;
    const std::string id = _currentQuest->QuestID;
    const bool complete = QuestManager::Instance()->IsQuestComplete(id);
    SetTrigger(complete);
    if (questUtility) {
        if (giveItem) questUtility->SetActiveGiveItemInteraction(!complete);
        else questUtility->SetActivePayMoneyInteraction(!complete);
    }
    ShowInProgress(id);
}

// A record whose quest has no definition is treated like no record at all. Returning false also
// clears _currentQuest and hides the pieces, so callers can simply leave.
bool NPCQuestScript::TakeCurrentQuest()
{
    const QuestData* record =
        QuestManager::HasInstance() ? QuestManager::Instance()->GetQuestDataOngoingProgress(startingQuestID) : nullptr;
    const QuestNPC* definition = record ? QuestManager::Instance()->GetQuestNPC(record->QuestID) : nullptr;
    if (definition) {
        _currentQuest = *definition;
        return true;
    }
    _currentQuest.reset();
    HideAll();
    return false;
}

void NPCQuestScript::ShowAvailable()
{
    if (!questUtility) return;
    // The marker is chosen before the canvas is switched on.
    if (questUtility->canvas) questUtility->canvas->SetQuestAvailable();
    questUtility->SetQuestCanvas(true);
    questUtility->SetMapIconAvailable();
}

void NPCQuestScript::ShowInProgress(const std::string& questID)
{
    if (!questUtility) return;
    if (questUtility->canvas) questUtility->canvas->SetQuestOnProgress(questID);
    questUtility->SetQuestCanvas(true);
    questUtility->SetMapIconInProgress(questID);
}

void NPCQuestScript::HideAll()
{
    SetTrigger(false);
    if (!questUtility) return;
    questUtility->SetQuestCanvas(false);
    questUtility->SetMapIconInactive();
}

void NPCQuestScript::SetTrigger(bool on)
{
    if (questUtility && questUtility->interactionTrigger) questUtility->interactionTrigger->SetActive(on);
}

void NPCQuestScript::InitializeStory(const std::string& questID) const
{
    if (!storyID.empty()) StoryReferenceManager::Instance()->SetStoryInitialize(storyID, questID);
}

void NPCQuestScript::PlayCutscene(const std::string& questID, bool ending)
{
    // A giver with a storyID leaves in this branch even when the story is not found; then only the
    // warning is logged, and neither the reward notice nor the dialogue script runs.
    if (!storyID.empty()) {
        BaseStorySceneInstance* story = StoryReferenceManager::Instance()->GetStoryInstance(storyID);
        if (!story) engine::Log::Warning("Quest giver '{}': no story '{}' plays its cutscenes", gameObject()->name(), storyID);
        else if (ending) story->StartEndingCutscene(questID, false);
        else story->StartStartingCutscene(questID);
        return;
    }
    // A quest outside the stories shows its rewards itself; a story shows them with its ending.
    if (ending) QuestRewardNotice::Show(questID);
    // Looked up after the notice, so a giver without a dialogue script still shows its rewards.
    QuestDialogScript* dialogs = GetComponent<QuestDialogScript>();
    if (!dialogs) return;
    if (ending) dialogs->StartEndingCutscene(questID);
    else dialogs->StartStartingCutscene(questID);
}
