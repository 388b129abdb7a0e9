#pragma once
#include "../core/StoreTest.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/data/BuildItem.h"
#include "game/interface/BagGrants.h"
#include "game/interface/PlayerNotices.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"
#include "game/quests/model/QuestManager.h"
#include "support/RewardFakes.h"

#include <string>
#include <vector>

// Counts the writes that collect the quests: the daily quest's part is collected with them on every one.
class QuestSaves : public SaveParticipant {
public:
    QuestSaves() { join.Join(SaveParticipantKey::DailyQuest, this); }
    void CollectInto(SavedModel&) override { ++collects; }
    int collects = 0;
    SaveParticipants::Handle join;
};

// A save store, a game manager, the item registry, a bag and noted notices, with a quest manager over given definitions.
class QuestFixture : public StoreTest {
protected:
    using Ids = std::vector<std::string>;

    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        bagJoin.Join(&bag);
        noticesJoin.Join(&notices);
    }
    void TearDown() override
    {
        bagJoin.Leave();
        noticesJoin.Leave();
        StoreTest::TearDown();
    }
    // A store and a game manager that have loaded the record, and the item registry.
    void StartScene()
    {
        scene = {MakeStore()->gameObject(), engine::GameObject::Create("GameManager")};
        scene[1]->AddComponent<GameManager>();
        if (!DataManager::HasInstance()) scene.push_back(engine::Assets::LoadTemplate("Managers/DataManager")->Instantiate(nullptr));
    }
    // A definition of the quest.
    static QuestNPC Quest(const std::string& id, int maxProgress, const std::string& next = {}, QuestType type = QuestType::MainQuest)
    {
        QuestNPC npc;
        npc.QuestID = id;
        npc.MaxProgress = maxProgress;
        npc.NextQuestID = next;
        npc.questType = type;
        return npc;
    }
    // A quest manager over the definitions that has loaded the saved list; its events are noted.
    QuestManager* Manager(std::vector<QuestNPC> definitions, const std::vector<Quest_Data>& saved = {})
    {
        auto* manager = engine::GameObject::Create("QuestManager")->AddComponent<QuestManager>();
        manager->questTable = std::make_shared<QuestTable>();
        manager->questTable->quests = std::move(definitions);
        manager->LoadQuestData(saved);
        Note(manager->OnQuestStart, "start");
        Note(manager->OnAddProgress, "progress");
        Note(manager->OnQuestFinish, "finish");
        Note(manager->OnQuestClaimed, "claimed");
        Note(manager->OnNewQuestLevelReached, "new");
        return manager;
    }
    // Notes each raise of the event list in events as "what:quest ID".
    void Note(engine::EventList<std::string>& list, const std::string& what)
    {
        list.AddListener([this, what](const std::string& id) { events.push_back(what + ":" + id); });
    }
    // The saved list as "id/progress/claimed".
    static Ids Saved(const std::vector<Quest_Data>& list)
    {
        Ids out;
        for (const Quest_Data& q : list) out.push_back(q.questID + "/" + std::to_string(q.currProgress) + (q.isClaimed ? "/claimed" : ""));
        return out;
    }
    // Every record as "id/progress/claimed", line by line.
    static Ids Records(const QuestManager* manager)
    {
        Ids out;
        for (const QuestData& q : manager->GetAllQuestDatas())
            out.push_back(q.QuestID + "/" + std::to_string(q.CurrentProgress) + (q.isClaimed ? "/claimed" : ""));
        return out;
    }

    RoomBag bag;
    RecordedNotices notices;
    Registration<BagGrants>::Handle bagJoin;
    Registration<PlayerNotices>::Handle noticesJoin;
    std::vector<engine::GameObject*> scene;
    Ids events;
};
