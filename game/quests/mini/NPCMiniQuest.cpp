/*
 * Carries one NPC's mini-quest from offer to claim around a single holder, the quest it currently
 * has. Talking to the NPC either offers a quest, accepted at a marked cutscene line or at once
 * when there is no cutscene, or claims a completed one. The manager decides what can be accepted
 * or claimed; this code keeps the holder, listens to its events and redraws the trigger, canvas
 * and map icon from its state. The steps handed to the cutscene runner hold an engine::Ref to the
 * NPC and test it before use, because they run later.
 */
#include "game/quests/mini/NPCMiniQuest.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/quests/cutscene/QuestDialogScript.h"
#include "game/quests/mini/DeliveryMiniQuestData.h"
#include "game/quests/mini/MiniQuestCutscene.h"
#include "game/quests/mini/MiniQuestManager.h"
#include "game/quests/model/NPCIconData.h"
#include "game/quests/npc/NPCControllerScript.h"
#include "game/quests/npc/NPCQuestCanvasScript.h"
#include "game/quests/npc/NPCQuestUtility.h"
#include "game/ui/rewards/RewardGrant.h"

namespace {

void PlayAcceptSound()
{
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(NPCMiniQuest::kAcceptSound);
}

} // namespace

void NPCMiniQuest::Register()
{
    engine::TypeRegistry::Component<NPCMiniQuest>("NPCMiniQuest")
        .Field("npcData", &NPCMiniQuest::npcData)
        .Field("npcController", &NPCMiniQuest::npcController)
        .Field("dialogScript", &NPCMiniQuest::dialogScript)
        .Field("QuestIDs", &NPCMiniQuest::QuestIDs)
        .Method("InteractMiniQuest", &NPCMiniQuest::InteractMiniQuest)
        .Method("AcceptAvailableQuest", &NPCMiniQuest::AcceptAvailableQuest)
        .Method("ClaimRewardQuestID", &NPCMiniQuest::ClaimRewardQuestID)
        .Method("RefreshQuestMarkers", &NPCMiniQuest::RefreshQuestMarkers);
}

std::string NPCMiniQuest::NPCID() const { return npcData ? npcData->nameStringID : std::string{}; }

void NPCMiniQuest::OnStart()
{
    if (!npcController) npcController = gameObject()->GetComponent<NPCControllerScript>();
    if (!dialogScript) dialogScript = gameObject()->GetComponent<QuestDialogScript>();
    GameManager::WaitUntilInitialize([self = engine::Ref<NPCMiniQuest>(this)] {
        if (self) self->InitAfterGameReady();
    });
}

void NPCMiniQuest::OnDestroyed() { SubscribeHolderEvents(false); }

void NPCMiniQuest::InitAfterGameReady()
{
    std::shared_ptr<MiniQuestHolder> holder;
    // Takes up a quest the manager already holds as active for this NPC, so that talking continues
    // it instead of offering another one.
    if (MiniQuestManager::Instance()->IsNPCMiniQuestActive(NPCID(), holder) && holder) {
        _currOnGoingMiniQuest = holder;
        SubscribeHolderEvents(true);
    }
    RefreshQuestMarkers();
}

void NPCMiniQuest::SubscribeHolderEvents(bool on)
{
    // Earlier joins are cut in both cases, so subscribing twice never leaves two handlers on one
    // event.
    for (engine::Connection& join : holderJoins_) join.Disconnect();
    holderJoins_.clear();
    if (!on || !_currOnGoingMiniQuest) return;
    MiniQuestHolder& holder = *_currOnGoingMiniQuest;
    holderJoins_.push_back(holder.onQuestCompleted.Connect(this, [this](MiniQuestHolder&) { RefreshQuestMarkers(); }));
    // The holder is dropped before the refresh, so the markers fall back to available. Leaving the
    // events comes last because it cuts the connection this handler runs on; it works from the
    // stored joins alone and needs no holder.
    holderJoins_.push_back(holder.onQuestAbandon.Connect(this, [this](MiniQuestHolder&) {
        _currOnGoingMiniQuest.reset();
        RefreshQuestMarkers();
        SubscribeHolderEvents(false);
    }));
}

void NPCMiniQuest::InteractMiniQuest()
{
    // A holder without its data counts as no quest. A quest that is still running matches neither
    // branch, so talking does nothing.
    if (!_currOnGoingMiniQuest || !_currOnGoingMiniQuest->MiniQuestData) AcceptAvailableQuest();
    else if (_currOnGoingMiniQuest->MiniQuestState == MiniQuestState::Completed) ClaimRewardQuestID();
}

void NPCMiniQuest::AcceptAvailableQuest()
{
    // Cleared for each offer, because AfterOffer reads it to tell an accepted offer from one that
    // ended without acceptance.
    accepted_ = false;
    if (_currOnGoingMiniQuest && _currOnGoingMiniQuest->MiniQuestData) {
        engine::Log::Debug("There's already an ongoing Mini Quest!");
        return;
    }
    MiniQuestManager* manager = MiniQuestManager::Instance();
    std::vector<std::string> candidates;
    // The IDs are not made unique: with A, A and B all acceptable, A stands in the list twice.
    for (const std::string& id : QuestIDs)
        if (manager->IsMiniQuestAcceptable(id, NPCID())) candidates.push_back(id);
    if (candidates.empty()) {
        engine::Log::Debug("No Available Quest!");
        return;
    }
    // The result is used as an index, so the upper bound has to be exclusive: three candidates
    // give 0, 1 or 2. The ID is kept in a member because the accept step may run much later, in
    // the middle of the cutscene.
    chosenQuestID_ = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    if (!manager->IsMiniQuestAcceptable(chosenQuestID_, NPCID())) return;
    const auto data = DataManager::Instance()->GetMiniQuestData<BaseMiniQuestData>(chosenQuestID_);
    // With no lines or no runner, no marked line could trigger the accept step, so the quest is
    // accepted on the spot.
    if (data->startingQuestMultiNPCCutscene.dialogues.empty() || !dialogScript) {
        AcceptSelectedMiniQuest();
        RefreshQuestMarkers();
        PlayAcceptSound();
        return;
    }
    NPCQuestUtility* utility = npcController ? npcController->questUtility.get() : nullptr;
    MultiNPCCutsceneStuff scene = MiniQuestCutscene::Cast(data->startingQuestMultiNPCCutscene, chosenQuestID_, npcController.get(), npcData,
                                                          utility ? utility->cameraLookTarget.get() : nullptr);
    // Binding only prepares the scene, so it has to happen before the scene is moved into the
    // runner below. If no marked line is reached, accepted_ stays false and the NPC has no new
    // quest.
    MiniQuestCutscene::BindAcceptMarks(scene, [self = engine::Ref<NPCMiniQuest>(this)] {
        if (self) self->AcceptSelectedMiniQuest();
    });
    dialogScript->startingQuestMultiNPCCutscenes = {std::move(scene)};
    auto after = [self = engine::Ref<NPCMiniQuest>(this)] {
        if (self) self->AfterOffer();
    };
    // Both callback slots get the same closing step, so the markers are refreshed whichever of
    // them the runner calls.
    dialogScript->StartStartingCutscene(chosenQuestID_, {}, after, after);
}

void NPCMiniQuest::AcceptSelectedMiniQuest()
{
    // A line marked twice accepts once.
    if (accepted_) return;
    // A null result leaves accepted_ false, so another marked line in the same offer can try
    // again.
    _currOnGoingMiniQuest = MiniQuestManager::Instance()->AddMiniQuest(chosenQuestID_, NPCID());
    if (!_currOnGoingMiniQuest) return;
    OfflineDataManager* store = OfflineDataManager::HasInstance() ? OfflineDataManager::Instance() : nullptr;
    // A delivery runs its own accept step before the save, so what that step changes is included,
    // and it asks for the wider save. Other mini-quests save only the quests.
    if (auto delivery = std::dynamic_pointer_cast<DeliveryMiniQuestData>(_currOnGoingMiniQuest->MiniQuestData)) {
        delivery->OnDeliveryAccepted();
        if (store) store->SaveAllData(true, false, false);
    } else if (store) {
        store->SaveQuests(false, false);
    }
    SubscribeHolderEvents(true);
    accepted_ = true;
}

void NPCMiniQuest::AfterOffer()
{
    // In a cutscene offer the sound waits for this closing step instead of playing at the marked
    // line.
    if (accepted_) PlayAcceptSound();
    RefreshQuestMarkers();
}

void NPCMiniQuest::ClaimRewardQuestID()
{
    if (!_currOnGoingMiniQuest || !_currOnGoingMiniQuest->MiniQuestData) return;
    const std::string questID = _currOnGoingMiniQuest->QuestID();
    int code = 0;
    // On refusal the manager fills in the code. Only a full bag gets a visible answer; the other
    // known codes are just logged, and the quest stays with the NPC for another try.
    if (!MiniQuestManager::Instance()->IsMiniQuestClaimable(questID, NPCID(), code)) {
        if (code == BaseMiniQuestData::kBagFullCode) {
            engine::Log::Debug("Inventory Full");
            RewardGrant::RefuseForRoom();
        } else if (code == 404) {
            engine::Log::Debug("404 QuestID not found");
        } else if (code == -1) {
            engine::Log::Debug("Not Yet Completed");
        }
        return;
    }
    // Refers into the holder's quest data, so the scene has to be built from it before a claim
    // releases the holder.
    const MultiNPCCutsceneStuff& finish = _currOnGoingMiniQuest->MiniQuestData->finishQuestMultiNPCCutscene;
    if (finish.dialogues.empty() || !dialogScript) {
        ClaimWithoutCutscene();
        return;
    }
    NPCQuestUtility* utility = npcController ? npcController->questUtility.get() : nullptr;
    dialogScript->finishQuestMultiNPCCutscenes = {
        MiniQuestCutscene::Cast(finish, questID, npcController.get(), npcData, utility ? utility->cameraLookTarget.get() : nullptr)};
    const engine::Ref<NPCMiniQuest> self(this);
    // Two of these callbacks claim. The first to run releases the holder, so the other finds none
    // and returns, and the quest is claimed once. The last one only redraws the markers.
    dialogScript->StartEndingCutscene(
        questID,
        [self] {
            if (self) self->ClaimWithoutCutscene();
        },
        [self] {
            if (!self) return;
            self->RefreshQuestMarkers();
            self->ClaimWithoutCutscene();
        },
        [self] {
            if (self) self->RefreshQuestMarkers();
        });
}

void NPCMiniQuest::ClaimWithoutCutscene()
{
    if (!_currOnGoingMiniQuest) return;
    const std::string questID = _currOnGoingMiniQuest->QuestID();
    // Leaves the events before the claim, so nothing the holder raises while being claimed reaches
    // these handlers.
    SubscribeHolderEvents(false);
    MiniQuestManager::Instance()->ClaimMiniQuest(questID, NPCID());
    // The refresh has to follow the release; with the holder still set, the markers would be drawn
    // from the old quest.
    _currOnGoingMiniQuest.reset();
    RefreshQuestMarkers();
}

void NPCMiniQuest::RefreshQuestMarkers()
{
    NPCQuestUtility* utility = npcController ? npcController->questUtility.get() : nullptr;
    if (!utility) return;
    // No holder, a holder without data and a holder in any other state all end in the available
    // look below.
    const MiniQuestHolder* holder = _currOnGoingMiniQuest && _currOnGoingMiniQuest->MiniQuestData ? _currOnGoingMiniQuest.get() : nullptr;
    const bool running = holder && holder->MiniQuestState == MiniQuestState::OnProgress;
    const bool completed = holder && holder->MiniQuestState == MiniQuestState::Completed;
    // The trigger is off only while the quest runs and returns on completion, since handing in
    // needs another talk.
    if (utility->interactionTrigger) utility->interactionTrigger->SetActive(!running);
    if (NPCQuestCanvasScript* canvas = utility->canvas.get()) {
        if (running) canvas->SetMiniQuestOnProgress(*holder);
        else if (completed) canvas->SetMiniQuestCompleted();
        else canvas->SetQuestAvailable();
    }
    utility->SetQuestCanvas(true);
    if (running) utility->SetMapIconInProgress("", holder);
    else if (completed) utility->SetMapIconFinished("", holder);
    else utility->SetMapIconAvailable();
}
