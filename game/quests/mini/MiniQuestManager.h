#pragma once
#include "engine/core/Event.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/data/MiniQuestSaveData.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"
#include "game/quests/mini/MiniQuestHolder.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The scene's accepted mini-quests, keyed by quest and giving NPC, and the delivery receivers that
// still wait; they travel in the saved record, so a scene change or a restart keeps them.
class MiniQuestManager : public SceneInstance<MiniQuestManager>, public SaveParticipant {
public:
    using Args = BaseMiniQuestData::Args;
    using Holder = std::shared_ptr<MiniQuestHolder>;
    // The achievements a claim adds to.
    static const std::vector<std::string>& ClaimAchievementIDs();

    // Adds the type to the content registry.
    static void Register();

    // Every active holder in the order of registration.
    std::vector<Holder> TEMP_ACTIVEQUESTHOLDER;
    // The active mini-quests by quest key.
    std::map<std::string, Holder> activeQuests;
    // NPC IDs with an active mini-quest.
    std::set<std::string> npcsWithActiveQuest;
    // Receivers that still wait for a delivery, with the quest they wait for.
    std::map<std::string, Holder> deliveryReceivers;
    // Raised when a quest is accepted.
    engine::Event<MiniQuestHolder&> onMiniQuestAccepted;

    // "quest ID|NPC ID".
    static std::string MakeQuestKey(const std::string& questID, const std::string& npcID) { return questID + "|" + npcID; }
    // True when the quest has data that accepts now and the NPC does not hold it already.
    bool IsMiniQuestAcceptable(const std::string& questID, const std::string& npcID, const Args& args = {}) const;
    // Accepts the quest from the NPC; null for a quest without data.
    Holder AddMiniQuest(const std::string& questID, const std::string& npcID, const Args& args = {});
    // The active holder of the key, or null.
    Holder GetActiveMiniQuest(const std::string& questID, const std::string& npcID) const;
    // True when the NPC has an active quest; holder is then its first one.
    bool IsNPCMiniQuestActive(const std::string& npcID, Holder& holder) const;
    // True when the receiver waits for a delivery; holder is then the quest.
    bool IsNPCDeliveryReceiverActive(const std::string& receiverID, Holder& holder) const;
    // Forgets the receiver.
    void RemoveNPCDeliveryReceiver(const std::string& receiverID);
    // Reports progress of the ID to every active quest.
    void AddProgressMiniQuest(const std::string& progressID, float amount, const Args& args = {});
    // True (code 0) when the quest can be claimed; -1 while not completed, 404 when not active, -11 for a full bag.
    bool IsMiniQuestClaimable(const std::string& questID, const std::string& npcID, int& code, const Args& args = {}) const;
    // Claims the quest: rewards, daily quest and achievements credited, the claim counted and saved.
    void ClaimMiniQuest(const std::string& questID, const std::string& npcID);
    // Gives the quest up and forgets it.
    void AbandonMiniQuest(const std::string& questID, const std::string& npcID, const Args& args = {});
    // The saved form of every active quest.
    std::vector<::MiniQuestSaveData> MiniQuestSaveData() const;
    // Rebuilds the active quests from their saved forms.
    void MiniQuestLoadData(const std::vector<::MiniQuestSaveData>& saved);
    // Takes the active mini-quests of the record.
    void LoadFrom(const SavedModel& model) override;
    // Puts the active mini-quests back into the record.
    void CollectInto(SavedModel& model) override;

protected:
    // Runs when created: joins the save and listens to obtained monsters.
    void OnCreate() override;

private:
    void RegisterHolder(const std::string& questID, const std::string& npcID, const Holder& holder);
    void UnregisterHolder(const std::string& questID, const std::string& npcID);
    static void WarnMissing(const std::string& questID, const std::string& npcID);

    SaveParticipants::Handle saveJoin_;
};
