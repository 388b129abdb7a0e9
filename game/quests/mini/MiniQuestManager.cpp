/*
 * Keeps the accepted mini-quests in four linked tables: by key, in order of registration, by
 * giving NPC and by waiting receiver. RegisterHolder and UnregisterHolder change them together,
 * and new and loaded quests both enter through the former. Progress reports go round the ordered
 * list, and each holder decides whether the ID concerns it. Claiming or abandoning lets the holder
 * run its own callbacks first and then takes it out of the tables. Saving writes out whatever is
 * registered at that moment.
 */
#include "game/quests/mini/MiniQuestManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/interface/GameSignals.h"
#include "game/quests/daily/DailyQuestManager.h"
#include "game/quests/mini/BountyMiniQuestData.h"
#include "game/quests/mini/DeliveryMiniQuestData.h"

#include <algorithm>

namespace {

// Gives null while there is no DataManager too, so callers have one case to handle.
std::shared_ptr<BaseMiniQuestData> DataOf(const std::string& questID)
{
    return DataManager::HasInstance() ? DataManager::Instance()->GetMiniQuestData<BaseMiniQuestData>(questID) : nullptr;
}

} // namespace

const std::vector<std::string>& MiniQuestManager::ClaimAchievementIDs()
{
    static const std::vector<std::string> ids{"achievement-miniquest-1", "achievement-miniquest-2", "achievement-miniquest-3"};
    return ids;
}

void MiniQuestManager::Register()
{
    engine::TypeRegistry::Component<MiniQuestManager>("MiniQuestManager").Method("ClaimMiniQuest", &MiniQuestManager::ClaimMiniQuest);
}

void MiniQuestManager::OnCreate()
{
    SceneInstance<MiniQuestManager>::OnCreate();
    saveJoin_.Join(SaveParticipantKey::MiniQuests, this);
    // An obtained monster becomes an ordinary progress report under the ID form that bounties use,
    // so no separate path for monsters is needed below.
    GameSignals::monsterObtained.Connect(this, [this](const std::string& monsterID, int amount) {
        AddProgressMiniQuest(BountyMiniQuestData::MonsterProgressID(monsterID), static_cast<float>(amount));
    });
}

bool MiniQuestManager::IsMiniQuestAcceptable(const std::string& questID, const std::string& npcID, const Args& args) const
{
    const std::shared_ptr<BaseMiniQuestData> data = DataOf(questID);
    if (!data || !data->IsAcceptable(args)) return false;
    // The giving NPC is part of the key, so "q1|npcA" and "q1|npcB" can be active side by side.
    return !activeQuests.contains(MakeQuestKey(questID, npcID));
}

MiniQuestManager::Holder MiniQuestManager::AddMiniQuest(const std::string& questID, const std::string& npcID, const Args& args)
{
    std::shared_ptr<BaseMiniQuestData> data = DataOf(questID);
    if (!data) {
        engine::Log::Warning("MiniQuestManager: no mini-quest data for '{}'", questID);
        return nullptr;
    }
    auto holder = std::make_shared<MiniQuestHolder>();
    // The holder is new and has no listeners yet, so a quest whose counters start out full
    // completes here without anyone hearing onQuestCompleted. Its state still shows it.
    holder->StartQuest(data, npcID, args);
    data->OnAccepted(args);
    RegisterHolder(questID, npcID, holder);
    // Raised after registration because listeners look the quest up again: NPCDeliveryReceiver
    // searches deliveryReceivers for it and would find nothing if the event came earlier.
    onMiniQuestAccepted.Raise(*holder);
    return holder;
}

MiniQuestManager::Holder MiniQuestManager::GetActiveMiniQuest(const std::string& questID, const std::string& npcID) const
{
    const auto found = activeQuests.find(MakeQuestKey(questID, npcID));
    return found == activeQuests.end() ? nullptr : found->second;
}

bool MiniQuestManager::IsNPCMiniQuestActive(const std::string& npcID, Holder& holder) const
{
    // Cleared first so that a false result never leaves the caller with a holder from an earlier
    // call.
    holder = nullptr;
    if (!npcsWithActiveQuest.contains(npcID)) return false;
    // The list is in order of registration, so the NPC's oldest active quest is found. The map
    // would give the order of the keys instead.
    const auto found =
        std::find_if(TEMP_ACTIVEQUESTHOLDER.begin(), TEMP_ACTIVEQUESTHOLDER.end(), [&npcID](const Holder& h) { return h->NPCID == npcID; });
    if (found != TEMP_ACTIVEQUESTHOLDER.end()) holder = *found;
    return true;
}

bool MiniQuestManager::IsNPCDeliveryReceiverActive(const std::string& receiverID, Holder& holder) const
{
    const auto found = deliveryReceivers.find(receiverID);
    holder = found == deliveryReceivers.end() ? nullptr : found->second;
    return holder != nullptr;
}

void MiniQuestManager::RemoveNPCDeliveryReceiver(const std::string& receiverID) { deliveryReceivers.erase(receiverID); }

void MiniQuestManager::AddProgressMiniQuest(const std::string& progressID, float amount, const Args& args)
{
    // A copy: a completion may claim or abandon a quest while the reports go round.
    const std::vector<Holder> holders = TEMP_ACTIVEQUESTHOLDER;
    // The copied pointers also keep each holder alive until its call returns, even when a listener
    // unregisters it meanwhile.
    for (const Holder& holder : holders) holder->AddProgress(progressID, amount, args);
}

bool MiniQuestManager::IsMiniQuestClaimable(const std::string& questID, const std::string& npcID, int& code, const Args& args) const
{
    const Holder holder = GetActiveMiniQuest(questID, npcID);
    if (!holder) {
        WarnMissing(questID, npcID);
        code = 404;
        return false;
    }
    return holder->IsClaimable(code, args);
}

void MiniQuestManager::WarnMissing(const std::string& questID, const std::string& npcID)
{
    engine::Log::Debug("Mini Quest with QuestID: '{}' and NPCID: '{}' doesn't exists!", questID, npcID);
}

void MiniQuestManager::ClaimMiniQuest(const std::string& questID, const std::string& npcID)
{
    const Holder holder = GetActiveMiniQuest(questID, npcID);
    if (!holder) {
        WarnMissing(questID, npcID);
        return;
    }
    // The holder raises its event while the quest is still registered, so listeners can look it up
    // by key. The local pointer keeps it alive after it leaves the tables.
    holder->Claim();
    // The data is used without a null test because AddMiniQuest and MiniQuestLoadData both turn
    // away a quest without data before it is registered.
    if (DailyQuestManager::HasInstance())
        DailyQuestManager::Instance()->AddDailyQuestProgress(holder->MiniQuestData->markableTargetIDEnum, 1);
    // This has to come before the save. CollectInto writes every registered quest, and the saved
    // form has no Claimed state, so a quest still listed would come back after loading as
    // completed and unclaimed.
    UnregisterHolder(questID, npcID);
    if (!OfflineDataManager::HasInstance()) return;
    OfflineDataManager* store = OfflineDataManager::Instance();
    // Counted before the save below so that the new total is there when the record is written.
    ++store->miniQuestCompleted;
    for (const std::string& id : ClaimAchievementIDs()) GameSignals::achievementProgress.Raise(id, 1);
    store->SaveAllData(true, false, false);
}

void MiniQuestManager::AbandonMiniQuest(const std::string& questID, const std::string& npcID, const Args& args)
{
    const Holder holder = GetActiveMiniQuest(questID, npcID);
    if (!holder) {
        WarnMissing(questID, npcID);
        return;
    }
    holder->Abandon(args);
    UnregisterHolder(questID, npcID);
}

void MiniQuestManager::RegisterHolder(const std::string& questID, const std::string& npcID, const Holder& holder)
{
    const std::string key = MakeQuestKey(questID, npcID);
    // The first holder of a key stays. Returning here also keeps the ordered list free of a second
    // entry for the same key.
    if (activeQuests.contains(key)) return;
    activeQuests[key] = holder;
    TEMP_ACTIVEQUESTHOLDER.push_back(holder);
    npcsWithActiveQuest.insert(npcID);
    const auto delivery = std::dynamic_pointer_cast<DeliveryMiniQuestData>(holder->MiniQuestData);
    if (!delivery) return;
    const auto& deliveries = delivery->DeliveryDatas();
    for (std::size_t i = 0; i < deliveries.size(); ++i) {
        // A delivery already made needs no receiver. A restored quest with current {1, 0} and
        // targets {1, 1} therefore registers its second receiver alone.
        if (i < holder->CurrentProgress.size() && i < holder->MaxProgress.size() && holder->CurrentProgress[i] >= holder->MaxProgress[i])
            continue;
        const std::string receiver = deliveries[i].ReceiverID();
        // A receiver waits for one quest at a time, and the one registered first keeps it.
        if (deliveryReceivers.contains(receiver)) engine::Log::Warning("There's a duplicate for NPC Delivery with ID: {}", receiver);
        else deliveryReceivers[receiver] = holder;
    }
}

void MiniQuestManager::UnregisterHolder(const std::string& questID, const std::string& npcID)
{
    const auto found = activeQuests.find(MakeQuestKey(questID, npcID));
    if (found == activeQuests.end()) return;
    // The pointer is copied before the erase, which destroys the map's own and leaves the iterator
    // unusable; the steps below still need the holder.
    const Holder holder = found->second;
    activeQuests.erase(found);
    // Compares pointers, so other holders of the same quest data stay in the list.
    std::erase(TEMP_ACTIVEQUESTHOLDER, holder);
    // Another quest of the NPC keeps it in the set.
    if (std::none_of(TEMP_ACTIVEQUESTHOLDER.begin(), TEMP_ACTIVEQUESTHOLDER.end(), [&npcID](const Holder& h) { return h->NPCID == npcID; }))
        npcsWithActiveQuest.erase(npcID);
    const auto delivery = std::dynamic_pointer_cast<DeliveryMiniQuestData>(holder->MiniQuestData);
    if (!delivery) return;
    for (const auto& entry : delivery->DeliveryDatas()) {
        const auto receiver = deliveryReceivers.find(entry.ReceiverID());
        // Only this quest's receivers go; one that another quest holds stays with it.
        if (receiver != deliveryReceivers.end() && receiver->second == holder) deliveryReceivers.erase(receiver);
    }
}

std::vector<MiniQuestSaveData> MiniQuestManager::MiniQuestSaveData() const
{
    // Inside the class the method hides the type of the same name, so the type needs the leading
    // colons. The records keep the order of registration, and loading them in that order gives
    // contested receivers to the same quests again.
    std::vector<::MiniQuestSaveData> saved;
    for (const Holder& holder : TEMP_ACTIVEQUESTHOLDER) saved.push_back(holder->ToSaveData());
    return saved;
}

// Adds to the quests already registered and does not clear them. A record whose key is active
// already leaves the present holder in place.
void MiniQuestManager::MiniQuestLoadData(const std::vector<::MiniQuestSaveData>& saved)
{
    for (const ::MiniQuestSaveData& record : saved) {
        // A record without counters is read as one counter at 0 with a target of 1. Left empty, it
        // would pass the completion check at once.
        std::vector<float> current = record.Progress.empty() ? std::vector<float>{0.0f} : record.Progress;
        std::vector<float> maximum = record.MaxProgress.empty() ? std::vector<float>{1.0f} : record.MaxProgress;
        const std::shared_ptr<BaseMiniQuestData> data = DataOf(record.QuestID);
        if (!data) {
            engine::Log::Warning("MiniQuestManager: the saved mini-quest '{}' has no data; it is dropped", record.QuestID);
            continue;
        }
        if (const auto bounty = std::dynamic_pointer_cast<BountyMiniQuestData>(data)) {
            // Surplus counters are cut to the number of bounties: a saved {2, 1, 0} with two
            // bounties becomes {2, 1}. Completion waits for each counter, so an open one left over
            // would hold the quest back. Shorter lists are not filled up.
            const std::size_t count = bounty->EnemyBounties().size();
            if (current.size() > count) current.resize(count);
            if (maximum.size() > count) maximum.resize(count);
        }
        auto holder = std::make_shared<MiniQuestHolder>();
        // Loading calls neither OnAccepted nor onMiniQuestAccepted, so what happens on acceptance
        // is not repeated. Code that waits for the event has to look up restored quests itself.
        holder->RestoreQuest(data, record.NPCID, std::move(current), std::move(maximum));
        RegisterHolder(record.QuestID, record.NPCID, holder);
    }
}

void MiniQuestManager::LoadFrom(const SavedModel& model) { MiniQuestLoadData(model.activeMiniQuestList); }

void MiniQuestManager::CollectInto(SavedModel& model) { model.activeMiniQuestList = MiniQuestSaveData(); }
