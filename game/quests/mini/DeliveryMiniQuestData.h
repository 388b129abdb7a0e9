#pragma once
#include "game/quests/mini/BaseMiniQuestData.h"
#include "game/quests/model/NPCIconData.h"

#include <memory>

// A delivery: one counter per receiving NPC, target 1, advanced when the player hands the parcel to
// that receiver. The giver puts the parcels into the bag when the quest is accepted.
class DeliveryMiniQuestData : public BaseMiniQuestData {
public:
    // Adds the type to the content registry.
    static void Register();

    // One receiver of the delivery.
    struct SingleDeliveryData {
        // The receiving NPC; its nameStringID is the receiver ID.
        std::shared_ptr<NPCIconData> npcReceiverData;
        // Localisation id of the journal line of this delivery.
        std::string descStringID;
        // Item ID of the parcel handed to this receiver; empty hands nothing over.
        std::string itemID;

        // The receiver ID; empty without receiver data.
        std::string ReceiverID() const { return npcReceiverData ? npcReceiverData->nameStringID : std::string{}; }
    };

    // The receivers, one counter each.
    std::vector<SingleDeliveryData> _deliveryDatas;
    // Played at a receiver when the parcel is handed over, by the receiver's index.
    std::vector<MultiNPCCutsceneStuff> OnDeliveredCutscenes;

    // The receivers.
    const std::vector<SingleDeliveryData>& DeliveryDatas() const { return _deliveryDatas; }
    // The index of the first delivery to the receiver; -1 when none.
    int IndexOfReceiver(const std::string& receiverID) const;

    // One counter per delivery, target 1.
    InitializeMiniQuestData CreateProgress(const Args& args) const override;
    // The receiver ID of every delivery.
    std::set<std::string> GetProgressIDs(const Args& args) const override;
    // The amount on the first open delivery to the receiver with the progress ID; zeros otherwise.
    std::vector<float> ComputeProgressDelta(const std::string& progressID, const std::vector<float>& current,
                                            const std::vector<float>& maximum, float amount, const Args& args) const override;
    // Runs when the NPC has accepted the quest: the parcels go into the bag.
    void OnDeliveryAccepted();
    // The parcels of the deliveries, as rewards of one item each.
    std::vector<RewardData> Parcels() const;
};
