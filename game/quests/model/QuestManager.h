#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Connection.h"
#include "engine/ui/Sprite.h"
#include "game/core/SingletonSceneSpecific.h"
#include "game/data/Quest_Data.h"
#include "game/interface/QuestClaims.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"
#include "game/interface/TutorialState.h"
#include "game/quests/model/QuestDataHolder.h"
#include "game/quests/model/QuestTable.h"

#include <memory>
#include <string>
#include <vector>

// Every quest definition and the progress of every quest: starts, progress, finishing and claims,
// with one event per change; loads its records once per run and saves them with the record.
class QuestManager : public SingletonSceneSpecific<QuestManager>, public QuestClaims, public TutorialState, public SaveParticipant {
public:
    // Adds the type to the content registry.
    static void Register();

    // The popup text that announces quests reached at a new level.
    static constexpr const char* kNewQuestNoticeID = "leveled_up_new_quest_notice";

    // True while the tutorial chapter runs.
    bool isInTutorial = false;
    // True while the tutorial chapter runs.
    bool IsInTutorial() const override { return isInTutorial; }
    // The definitions; none: no quests.
    std::shared_ptr<QuestTable> questTable;
    // Progress records grouped by quest line.
    std::vector<QuestDataHolder> QuestDatas;
    // Raised with the quest ID when a quest starts.
    engine::EventList<std::string> OnQuestStart;
    // Raised with the quest ID after every accepted progress change.
    engine::EventList<std::string> OnAddProgress;
    // Raised with the quest ID when a progress change completes the quest.
    engine::EventList<std::string> OnQuestFinish;
    // Raised with the quest ID when a quest is claimed.
    engine::EventList<std::string> OnQuestClaimed;
    // Raised with the ID of each quest the level-up check announces.
    engine::EventList<std::string> OnNewQuestLevelReached;
    // Set by the first LoadQuestData; later loads do nothing.
    bool isQuestDataLoaded = false;

    // Every definition, in table order.
    const std::vector<QuestNPC>& QuestNPCs() const;
    // The first definition of the ID, or null.
    const QuestNPC* GetQuestNPC(const std::string& questID) const;
    // The first record of the ID, line by line, or null.
    QuestData* GetQuestData(const std::string& questID);
    // The same, read-only.
    const QuestData* GetQuestData(const std::string& questID) const;
    // Every record, line by line.
    std::vector<QuestData> GetAllQuestDatas() const;
    // The record has started.
    bool IsQuestStarted(const std::string& questID) const;
    // The record's progress has reached its definition's MaxProgress.
    bool IsQuestComplete(const QuestData& data) const;
    // The ID's record is complete.
    bool IsQuestComplete(const std::string& questID) const;
    // The ID's record is claimed.
    bool IsCompletedQuestClaimed(const std::string& questID) const;
    // True for every quest with a definition: no player level reaches this manager.
    bool IsQuestLevelRequirementMet(const std::string& questID) const;
    // The definition plays its start sound; false without one.
    bool IsQuestPlayStartSFX(const std::string& questID) const;
    // The definition plays its finish sound; false without one.
    bool IsQuestPlayFinishSFX(const std::string& questID) const;
    // The definition hides its progress; false without one.
    bool IsHideQuestProgress(const std::string& questID) const;
    // The definition is available in the current period of the day; false without one.
    bool IsQuestAvailableTime(const std::string& questID) const;
    // The objective icon; none without a definition.
    engine::Sprite GetQuestIcon(const std::string& questID) const;
    // The rewards, or null without a definition.
    const std::vector<RewardData>* GetQuestRewards(const std::string& questID) const;
    // The description's localisation id; empty without a definition.
    std::string GetQuestDescriptionsStringID(const std::string& questID) const;
    // The next quest of the line; empty without a definition.
    std::string GetQuestNext(const std::string& questID) const;
    // The giver of the record's quest, or null.
    std::shared_ptr<NPCIconData> GetQuestNPCIcon(const QuestData& data) const;
    // The progress popup text id of the record's quest; empty without a definition.
    std::string GetQuestPopUpTextID(const QuestData& data) const;
    // The definition's MaxProgress; -1 without one.
    float GetMaxProgress(const QuestData& data) const;
    // The first unclaimed quest along the next-links from the ID on; null when a claimed quest ends the line.
    QuestData* GetQuestDataOngoingProgress(const std::string& questID);

    // Starts a quest not yet started (progress 0) and raises OnQuestStart; no sound, no save.
    void StartQuest(const std::string& questID);
    // Adds to a started quest that is neither complete nor claimed; a completing change raises
    // OnQuestFinish and saves the quests; then OnAddProgress and the definition's popup text.
    void AddQuestProgress(const std::string& questID, int amount);
    // Claims a quest not yet claimed (complete or not): its rewards, its counter and a full save. A bag
    // without room for its items refuses the claim whole with the full-bag banner.
    void ClaimCompletedQuest(const std::string& questID) override;
    // Plays "Quest Mulai" when the definition asks for it.
    void PlayQuestStartSFX(const std::string& questID);
    // Raises OnNewQuestLevelReached for each definition of that level and, for any, one notice window.
    void LeveledUpCheckQuest(int level);
    // Once per run: takes the saved records, adds the missing ones and repairs the tutorial chapter.
    // Records of quests this build does not define are kept aside and saved back unchanged.
    void LoadQuestData(const std::vector<Quest_Data>& saved);
    // Writes the records into the save store's list.
    void SaveQuestData();

    // The quests for the cheat panel, line by line.
    std::vector<QuestClaims::Quest> ListQuests() const override;
    // Takes the saved quest records.
    void LoadFrom(const SavedModel& model) override;
    // Rewrites the saved list: every record line by line, then the records kept aside.
    void CollectInto(SavedModel& model) override;

protected:
    // Joins the cheat panel's quests, the save participants and the quest progress reports.
    void OnSingletonInit() override;

private:
    QuestDataHolder& LineFor(const std::string& questID);
    void RepairTutorial();

    // Saved records of quests without a definition in this build.
    std::vector<Quest_Data> keptAside_;
    // Its registration as the quests the cheat panel claims.
    Registration<QuestClaims>::Handle claimsJoin_;
    // Its registration as the tutorial state in use.
    Registration<TutorialState>::Handle tutorialJoin_;
    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
    // Its connection to the quest progress reports.
    engine::Connection progressConnection_;
};
