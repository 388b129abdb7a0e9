/*
 * Brings a receiving NPC into the scene while a delivery waits for it, and turns the player's
 * hand-over into quest progress. Once the game is ready it looks for a waiting quest and then
 * listens for newly accepted ones; either way leads to SpawnReceiverNPC. The NPC's trigger calls
 * PlayerDeliverItem, which takes the parcel and reaches Deliver directly or through a cutscene.
 * Deliver reports to the manager, and the NPC stays until the quest is claimed or abandoned.
 */
#include "game/quests/mini/NPCDeliveryReceiver.h"

#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/interface/PlayerNotices.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/quests/cutscene/QuestDialogScript.h"
#include "game/quests/mini/DeliveryMiniQuestData.h"
#include "game/quests/mini/MiniQuestCutscene.h"
#include "game/quests/mini/MiniQuestManager.h"
#include "game/quests/model/NPCIconData.h"
#include "game/quests/npc/NPCControllerScript.h"
#include "game/quests/npc/NPCQuestCanvasScript.h"
#include "game/quests/npc/NPCQuestUtility.h"
#include "game/quests/steps/OnTriggerEnterEventQuest.h"

void NPCDeliveryReceiver::Register()
{
    engine::TypeRegistry::Component<NPCDeliveryReceiver>("NPCDeliveryReceiver")
        .Field("npcData", &NPCDeliveryReceiver::npcData)
        .Field("ResourcePrefabSpawn", &NPCDeliveryReceiver::ResourcePrefabSpawn)
        .Method("PlayerDeliverItem", &NPCDeliveryReceiver::PlayerDeliverItem);
}

std::string NPCDeliveryReceiver::ReceiverID() const { return npcData ? npcData->nameStringID : std::string{}; }

void NPCDeliveryReceiver::OnStart()
{
    // The wait can outlast this component, so the callback holds a Ref and tests it instead of
    // capturing the bare pointer.
    GameManager::WaitUntilInitialize([self = engine::Ref<NPCDeliveryReceiver>(this)] {
        if (self) self->InitAfterGameReady();
    });
}

void NPCDeliveryReceiver::OnDestroyed()
{
    // This connection lasts as long as the component, while those in holderJoins_ belong to one
    // quest. Both capture this and must end here.
    acceptedJoin_.Disconnect();
    for (engine::Connection& join : holderJoins_) join.Disconnect();
}

void NPCDeliveryReceiver::InitAfterGameReady()
{
    MiniQuestManager* manager = MiniQuestManager::Instance();
    std::shared_ptr<MiniQuestHolder> holder;
    // Quests restored from a save raise no accepted event, so they have to be looked up here; the
    // connection below covers the later ones.
    if (manager->IsNPCDeliveryReceiverActive(ReceiverID(), holder)) SpawnReceiverNPC(holder);
    acceptedJoin_ = manager->onMiniQuestAccepted.Connect(this, [this](MiniQuestHolder& accepted) {
        if (!accepted.ProgressIDHashSet.contains(ReceiverID())) return;
        std::shared_ptr<MiniQuestHolder> found;
        // Matching the ID is not enough. When two quests name this receiver the manager keeps the
        // first, so the holder it returns must be the very one just accepted.
        if (MiniQuestManager::Instance()->IsNPCDeliveryReceiverActive(ReceiverID(), found) && found.get() == &accepted)
            SpawnReceiverNPC(found);
    });
}

void NPCDeliveryReceiver::SpawnReceiverNPC(const std::shared_ptr<MiniQuestHolder>& holder)
{
    // Has to run before the fields are set, since it resets them all, and it drops the connections
    // to the previous quest.
    Despawn();
    _currOnGoingMiniQuest = holder;
    _deliveryQuestData = std::dynamic_pointer_cast<DeliveryMiniQuestData>(holder->MiniQuestData);
    if (_deliveryQuestData) {
        const int index = _deliveryQuestData->IndexOfReceiver(ReceiverID());
        // Otherwise the index keeps the -1 that Despawn left, and PlayerDeliverItem then does
        // nothing.
        if (index >= 0) _npcDeliveryIDIndex = index;
    }
    for (auto* event : {&holder->onQuestClaimed, &holder->onQuestAbandon})
        holderJoins_.push_back(event->Connect(this, [this](MiniQuestHolder&) { Despawn(); }));
    std::string error;
    const std::shared_ptr<engine::Template> prefab = engine::Assets::LoadTemplate(ResourcePrefabSpawn, error);
    engine::GameObject* made = prefab ? prefab->Instantiate(transform()) : nullptr;
    // Without an NPC there is nothing to wire up. The quest fields and connections stay, and the
    // next Despawn clears them.
    if (!made) {
        engine::Log::Error("NPCDeliveryReceiver '{}': no receiving NPC at '{}' ({})", gameObject()->name(), ResourcePrefabSpawn, error);
        return;
    }
    made->transform()->SetPosition(transform()->position());
    made->transform()->SetRotation(transform()->rotation());
    spawned_ = made;
    engine::Log::Debug("delivery receiver '{}' comes for '{}'", ReceiverID(), holder->QuestID());
    spawnedController_ = made->GetComponent<NPCControllerScript>();
    spawnedDialog_ = made->GetComponent<QuestDialogScript>();
    spawnedUtility_ = made->GetComponent<NPCQuestUtility>();
    // The trigger and the canvas are both reached through this component, so without it the NPC
    // stands there with no interaction from here.
    if (!spawnedUtility_) return;
    if (engine::GameObject* trigger = spawnedUtility_->interactionTrigger.get())
        if (auto* interaction = trigger->GetComponent<OnTriggerEnterEventQuest>())
            interaction->genericEvent.AddListener(this, [this] { PlayerDeliverItem(); });
    if (NPCQuestCanvasScript* canvas = spawnedUtility_->canvas.get()) canvas->SetQuestAvailable();
    spawnedUtility_->SetQuestCanvas(true);
}

bool NPCDeliveryReceiver::Delivered() const
{
    // The caller must have checked the holder for null. An index beyond the counters counts as
    // delivered, so nothing is taken for a counter that does not exist; a -1 turns into a huge
    // unsigned value and ends the same way.
    const auto index = static_cast<std::size_t>(_npcDeliveryIDIndex);
    const MiniQuestHolder& holder = *_currOnGoingMiniQuest;
    return index >= holder.CurrentProgress.size() || index >= holder.MaxProgress.size() ||
           holder.CurrentProgress[index] >= holder.MaxProgress[index];
}

void NPCDeliveryReceiver::PlayerDeliverItem()
{
    // Delivered comes last because it dereferences the holder tested first.
    if (!_currOnGoingMiniQuest || !_deliveryQuestData || _npcDeliveryIDIndex < 0 || Delivered()) return;
    const auto index = static_cast<std::size_t>(_npcDeliveryIDIndex);
    const std::string& parcel = _deliveryQuestData->DeliveryDatas()[index].itemID;
    if (!parcel.empty()) {
        InventoryManager* bag = InventoryManager::Instance();
        // Checked before anything changes, so a player without the parcel sees a banner and can
        // come back with it later.
        if (!bag || !bag->HasItem(parcel)) {
            if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddBanner(kNoParcelID, "", true, {}, 3.0f);
            return;
        }
        // The parcel goes before Deliver reports the progress, because that report triggers a save
        // and the bag should already be without it.
        bag->DestroyItem(parcel);
    }
    const auto& cutscenes = _deliveryQuestData->OnDeliveredCutscenes;
    // With no lines to play or no dialog component the delivery counts at once.
    if (index >= cutscenes.size() || cutscenes[index].dialogues.empty() || !spawnedDialog_) {
        Deliver();
        return;
    }
    const std::string id = _deliveryQuestData->QuestID() + "|" + ReceiverID();
    engine::Transform* look = spawnedUtility_ ? spawnedUtility_->cameraLookTarget.get() : nullptr;
    spawnedDialog_->startingQuestMultiNPCCutscenes = {
        MiniQuestCutscene::Cast(cutscenes[index], id, spawnedController_.get(), npcData, look)};
    // The delivery counts as the cutscene begins, so ending it early loses nothing.
    auto deliver = [self = engine::Ref<NPCDeliveryReceiver>(this)] {
        if (self) self->Deliver();
    };
    spawnedDialog_->StartStartingCutscene(id, deliver, deliver, {});
}

void NPCDeliveryReceiver::Deliver()
{
    // The interaction is switched off before the report, since a claim that follows from it would
    // run Despawn and clear these references.
    if (spawnedUtility_) {
        if (spawnedUtility_->interactionTrigger) spawnedUtility_->interactionTrigger->SetActive(false);
        spawnedUtility_->SetQuestCanvas(false);
    }
    MiniQuestManager* manager = MiniQuestManager::Instance();
    std::shared_ptr<MiniQuestHolder> waiting;
    // Another quest may hold this receiver by now, and its entry must stay. Removing ours before
    // the report means that listeners to the progress no longer find it waiting.
    if (manager->IsNPCDeliveryReceiverActive(ReceiverID(), waiting) && waiting == _currOnGoingMiniQuest)
        manager->RemoveNPCDeliveryReceiver(ReceiverID());
    // The report goes to every active quest that listens to this ID, not just the one shown here.
    // It comes last because its listeners may end the quest and reset the fields used above.
    manager->AddProgressMiniQuest(ReceiverID(), 1.0f);
}

void NPCDeliveryReceiver::Despawn()
{
    // Disconnected first so that no event of the old quest can reach this component once its
    // fields are cleared.
    for (engine::Connection& join : holderJoins_) join.Disconnect();
    holderJoins_.clear();
    // Can be empty when spawning failed or nothing was spawned yet; the resets below are needed in
    // either case.
    if (spawned_) {
        engine::Log::Debug("delivery receiver '{}' leaves", ReceiverID());
        engine::Object::Destroy(spawned_.get());
    }
    spawned_.Reset();
    spawnedController_.Reset();
    spawnedUtility_.Reset();
    spawnedDialog_.Reset();
    _currOnGoingMiniQuest.reset();
    _deliveryQuestData.reset();
    _npcDeliveryIDIndex = -1;
}
