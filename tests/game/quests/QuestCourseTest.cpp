/*
 * Plays the test course's main line and its errand with the authored quest table and the managers
 * made from their templates, then rebuilds the managers and checks that the progress and rewards
 * were kept. Start builds the objects and tracks them in the scene list, and Restart destroys what
 * is on that list, so only stored data carries over. Events, balances and the stored record are
 * compared, including claims that are made twice.
 */
#include "QuestFixture.h"
#include "game/items/inventory/InventoryManager.h"

namespace {

// The test course's quest table with the real bag, played through a restart.
class QuestCourseTest : public QuestFixture {
protected:
    // The store, the game manager, the bag and the quest manager as the course's templates make them.
    QuestManager* Start()
    {
        StartScene();
        scene.push_back(engine::Assets::LoadTemplate("Managers/InventoryManager")->Instantiate(nullptr));
        engine::GameObject* made = engine::Assets::LoadTemplate("Managers/QuestManager")->Instantiate(nullptr);
        auto* quests = made->GetComponent<QuestManager>();
        // The table and the listeners are set before the first frames run, so the manager starts
        // up with this table and no early event is missed.
        quests->questTable = engine::Assets::Load<QuestTable>("Quests/TestCourse");
        Note(quests->OnQuestStart, "start");
        Note(quests->OnAddProgress, "progress");
        Note(quests->OnQuestFinish, "finish");
        Note(quests->OnQuestClaimed, "claimed");
        scene.push_back(made);
        Frames(3);
        return quests;
    }
    // Pointers from the earlier Start are invalid after this, so a test has to take the new
    // manager from the next Start.
    void Restart()
    {
        for (engine::GameObject* object : scene) engine::Object::Destroy(object);
        scene.clear();
        Frames();
    }
    static float Balance(CurrencyType type) { return GameManager::Instance()->GetCurrency(type); }
    static Ids BagItems(const PlayerData_Storage& record)
    {
        Ids items;
        for (const auto& item : record.globalBagItemsList) items.push_back(item.ItemID);
        return items;
    }
};

TEST_F(QuestCourseTest, BothLinesArePlayedToTheirClaimsAndComeBackAfterARestart)
{
    QuestManager* quests = Start();
    ASSERT_TRUE(quests->questTable);
    ASSERT_EQ(quests->QuestNPCs().size(), 3u);
    // The checks compare against these starting balances, so they hold whatever amount a new
    // player begins with.
    const float lp = Balance(CurrencyType::Lp), crystal = Balance(CurrencyType::Crystal);

    quests->StartQuest("Course-1");
    // Course-1 needs three laps: two leave it running and the third completes it.
    for (int lap = 0; lap < 3; ++lap) quests->AddQuestProgress("Course-1", 1);
    EXPECT_TRUE(quests->IsQuestComplete("Course-1"));
    quests->ClaimCompletedQuest("Course-1");
    ASSERT_EQ(quests->GetQuestDataOngoingProgress("Course-1"), quests->GetQuestData("Course-2")) << "the main line moves on";
    quests->StartQuest("Course-2");
    quests->AddQuestProgress("Course-2", 1);
    quests->ClaimCompletedQuest("Course-2");
    // The repeated claim is deliberate; the crystal balance and the single "claimed" event below
    // show that it had no effect.
    quests->ClaimCompletedQuest("Course-2");
    EXPECT_EQ(quests->GetQuestDataOngoingProgress("Course-1"), nullptr) << "the main line is done";

    quests->StartQuest("CourseErrand-1");
    quests->AddQuestProgress("CourseErrand-1", 2);
    quests->ClaimCompletedQuest("CourseErrand-1");

    EXPECT_FLOAT_EQ(Balance(CurrencyType::Lp), lp + 70.0f);
    EXPECT_FLOAT_EQ(Balance(CurrencyType::Crystal), crystal + 5.0f) << "a second claim gave nothing";
    // The call that completes a quest reports "finish" before "progress". Course-1 therefore shows
    // two plain progress events and then the pair, while the errand, given both its steps in one
    // call, shows just the pair.
    EXPECT_EQ(events, (Ids{"start:Course-1", "progress:Course-1", "progress:Course-1", "finish:Course-1", "progress:Course-1",
                           "claimed:Course-1", "start:Course-2", "finish:Course-2", "progress:Course-2", "claimed:Course-2",
                           "start:CourseErrand-1", "finish:CourseErrand-1", "progress:CourseErrand-1", "claimed:CourseErrand-1"}));
    EXPECT_TRUE(notices.feed.empty()) << "claims grant quietly";
    const PlayerData_Storage record = StoredRecord();
    EXPECT_EQ(record.mainQuestCompleted, 2);
    EXPECT_EQ(record.sideQuestCompleted, 1);
    EXPECT_EQ(BagItems(record), (Ids{"box", "lamp"}));

    Restart();
    quests = Start();
    // Progress and claim state must come back from the store, as the new manager has not been told
    // of any quest in this run.
    EXPECT_EQ(Records(quests), (Ids{"Course-1/3/claimed", "Course-2/1/claimed", "CourseErrand-1/2/claimed"}));
    EXPECT_FLOAT_EQ(Balance(CurrencyType::Lp), lp + 70.0f);
    EXPECT_FLOAT_EQ(Balance(CurrencyType::Crystal), crystal + 5.0f);
    EXPECT_EQ(OfflineDataManager::Instance()->mainQuestCompleted, 2);
    quests->ClaimCompletedQuest("Course-2");
    EXPECT_FLOAT_EQ(Balance(CurrencyType::Crystal), crystal + 5.0f) << "a claim after the restart gave again";
    EXPECT_EQ(BagItems(StoredRecord()), (Ids{"box", "lamp"}));
}

} // namespace
