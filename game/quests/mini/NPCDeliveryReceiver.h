#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/quests/mini/MiniQuestHolder.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class DeliveryMiniQuestData;
class NPCControllerScript;
class NPCIconData;
class NPCQuestUtility;
class QuestDialogScript;

// The place where a delivery is handed over: while a delivery quest waits for this receiver it spawns
// the receiving NPC here, takes the parcel from the player and reports the delivery; the NPC leaves
// when the quest is claimed or abandoned.
class NPCDeliveryReceiver : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The banner of a delivery without its parcel in the bag.
    static constexpr const char* kNoParcelID = "miniquest-delivery-no-parcel";

    // The receiver's identity; its nameStringID is the receiver ID of deliveries.
    std::shared_ptr<NPCIconData> npcData;
    // Template path of the receiving NPC.
    std::string ResourcePrefabSpawn;

    // The receiver ID; empty without identity.
    std::string ReceiverID() const;
    // The spawned NPC, or none.
    engine::GameObject* SpawnedNPC() const { return spawned_.get(); }
    // Spawns the receiving NPC for the quest, in place of an earlier one.
    void SpawnReceiverNPC(const std::shared_ptr<MiniQuestHolder>& holder);
    // Runs when the player talks to the spawned NPC: takes the parcel and reports the delivery, in the
    // delivered cutscene when the quest has one.
    void PlayerDeliverItem();

protected:
    // Runs at the start of the first frame: waits for the game to be ready.
    void OnStart() override;
    // Runs when the receiver is destroyed: leaves the manager's and the quest's events.
    void OnDestroyed() override;

private:
    void InitAfterGameReady();
    void Deliver();
    void Despawn();
    bool Delivered() const;

    std::shared_ptr<MiniQuestHolder> _currOnGoingMiniQuest;
    std::shared_ptr<DeliveryMiniQuestData> _deliveryQuestData;
    int _npcDeliveryIDIndex = -1;
    engine::Ref<NPCControllerScript> spawnedController_;
    engine::Ref<NPCQuestUtility> spawnedUtility_;
    engine::Ref<QuestDialogScript> spawnedDialog_;
    engine::Ref<engine::GameObject> spawned_;
    engine::Connection acceptedJoin_;
    std::vector<engine::Connection> holderJoins_;
};
