/*
 * Turns an authored list of receivers into the counters, progress IDs and parcels of a delivery
 * quest. A position in _deliveryDatas is also the position of its counter and of its entry in
 * OnDeliveredCutscenes, so the order of the list ties them together.
 */
#include "game/quests/mini/DeliveryMiniQuestData.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "game/ui/rewards/RewardGrant.h"

void DeliveryMiniQuestData::Register()
{
    engine::TypeRegistry::Record<SingleDeliveryData>("DeliveryMiniQuestData.SingleDeliveryData")
        .Field("npcReceiverData", &SingleDeliveryData::npcReceiverData)
        .Field("descStringID", &SingleDeliveryData::descStringID)
        .Field("itemID", &SingleDeliveryData::itemID);
    auto type = engine::TypeRegistry::Asset<DeliveryMiniQuestData>("DeliveryMiniQuestData");
    Describe(type);
    type.Field("_deliveryDatas", &DeliveryMiniQuestData::_deliveryDatas)
        .Field("OnDeliveredCutscenes", &DeliveryMiniQuestData::OnDeliveredCutscenes);
}

int DeliveryMiniQuestData::IndexOfReceiver(const std::string& receiverID) const
{
    for (std::size_t i = 0; i < _deliveryDatas.size(); ++i)
        if (_deliveryDatas[i].ReceiverID() == receiverID) return static_cast<int>(i);
    return -1;
}

BaseMiniQuestData::InitializeMiniQuestData DeliveryMiniQuestData::CreateProgress(const Args&) const
{
    // Three deliveries give the targets {1, 1, 1}; an empty list gives no counters at all.
    return InitializeMiniQuestData(std::vector<float>(_deliveryDatas.size(), 1.0f));
}

std::set<std::string> DeliveryMiniQuestData::GetProgressIDs(const Args&) const
{
    std::set<std::string> ids;
    // Two deliveries to one receiver leave a single ID here, so the set can be smaller than the
    // list of counters.
    for (const SingleDeliveryData& delivery : _deliveryDatas) ids.insert(delivery.ReceiverID());
    return ids;
}

std::vector<float> DeliveryMiniQuestData::ComputeProgressDelta(const std::string& progressID, const std::vector<float>& current,
                                                               const std::vector<float>& maximum, float amount, const Args&) const
{
    std::vector<float> deltas(_deliveryDatas.size(), 0.0f);
    // The extra bounds keep the loop inside counters that came from a save and are shorter than
    // the list.
    for (std::size_t i = 0; i < deltas.size() && i < current.size() && i < maximum.size(); ++i) {
        // Full counters are passed over so that a second delivery to the same receiver gets its
        // turn: with that receiver at 0 and 2, current {1, 0, 0} and targets {1, 1, 1} give {0, 0,
        // amount}.
        if (_deliveryDatas[i].ReceiverID() != progressID || current[i] >= maximum[i]) continue;
        deltas[i] = amount;
        break;
    }
    return deltas;
}

std::vector<RewardData> DeliveryMiniQuestData::Parcels() const
{
    std::vector<RewardData> parcels;
    // Deliveries without an item are left out, so a position in the result need not match a
    // delivery index.
    for (const SingleDeliveryData& delivery : _deliveryDatas)
        if (!delivery.itemID.empty()) parcels.push_back(RewardData{RewardType::Item, 1.0f, delivery.itemID});
    return parcels;
}

void DeliveryMiniQuestData::OnDeliveryAccepted() { RewardGrant::GrantRewards(Parcels(), false); }
