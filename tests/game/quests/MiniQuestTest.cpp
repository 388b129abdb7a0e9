/*
 * Exercises mini-quests at three levels: the quest data that sets targets and turns a report into
 * counter changes, the holder that applies those changes to one accepted quest, and the manager
 * that keeps accepted quests by quest and NPC. Progress enters as an ID with an amount, becomes a
 * delta per counter, and completes the quest once the counters reach their targets. The manager
 * tests then follow a claim into currency, bag, achievements, the daily quest and the stored
 * record. Setup order matters throughout: listeners are connected before or after acceptance
 * depending on whether its signals should count, and a loaded daily quest must exist before a
 * claim can reach it.
 */
#include "QuestFixture.h"
#include "engine/core/Random.h"
#include "game/interface/GameSignals.h"
#include "game/quests/daily/DailyQuestManager.h"
#include "game/quests/mini/BountyMiniQuestData.h"
#include "game/quests/mini/DeliveryMiniQuestData.h"
#include "game/quests/mini/MiniQuestManager.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Floats = std::vector<float>;

// Builds a bounty with one counter per range, in the order given; x is the lower bound of the
// drawn target and y the upper.
std::shared_ptr<BountyMiniQuestData> Bounty(std::vector<glm::vec2> ranges)
{
    auto data = std::make_shared<BountyMiniQuestData>();
    data->_questID = "bounty";
    for (glm::vec2 range : ranges) data->_enemyBounties.push_back({range});
    return data;
}

// Repeating an ID in receivers is allowed and gives separate deliveries, each with its own counter
// at the matching index.
std::shared_ptr<DeliveryMiniQuestData> Delivery(const std::vector<std::string>& receivers)
{
    auto data = std::make_shared<DeliveryMiniQuestData>();
    data->_questID = "delivery";
    for (const std::string& id : receivers) {
        auto npc = std::make_shared<NPCIconData>();
        npc->nameStringID = id;
        data->_deliveryDatas.push_back({npc, "", ""});
    }
    return data;
}

TEST(BountyMiniQuestData, DrawsEachTargetFromItsRangeWithTheUpperBoundLeftOut)
{
    const struct {
        glm::vec2 range;
        std::set<float> targets;
    } cases[] = {{{3, 6}, {3, 4, 5}}, {{0, 0}, {0}}, {{2.9f, 3.9f}, {2}}, {{4, 4}, {4}}};
    // The fixed seed makes the draws repeat from run to run, so sixty draws per range either show
    // every possible target each time or fail each time. The expected sets show bounds cut to
    // whole numbers before the draw: 2.9 to 3.9 becomes 2 to 3 with 3 left out, so 2 is the sole
    // result. Equal bounds yield that bound, as with 4 to 4.
    engine::Random::InitState(7);
    for (const auto& c : cases) {
        std::set<float> seen;
        for (int i = 0; i < 60; ++i) {
            const auto progress = Bounty({c.range})->CreateProgress({});
            ASSERT_EQ(progress.current, Floats{0});
            seen.insert(progress.maximum.at(0));
        }
        EXPECT_EQ(seen, c.targets) << c.range.x << ".." << c.range.y;
    }
}

TEST(BountyMiniQuestData, AnObtainedMonsterFillsTheCountersInOrderAndOtherReportsCountNothing)
{
    // The ranges matter here just for the number of bounties. The targets used for the calculation
    // are the ones passed in, which is why a counter below can take 2 although its range says 1.
    const auto bounty = Bounty({{1, 1}, {1, 1}, {1, 1}});
    const std::string monster = BountyMiniQuestData::MonsterProgressID("emberling");
    EXPECT_EQ(bounty->ComputeProgressDelta(monster, {0, 0, 0}, {1, 2, 2}, 1, {}), (Floats{1, 0, 0}));
    // The result is the change per counter, not the new total. With targets 1, 2, 2 and the first
    // counter full, three monsters skip it, put two in the second and leave one for the third.
    EXPECT_EQ(bounty->ComputeProgressDelta(monster, {1, 0, 0}, {1, 2, 2}, 3, {}), (Floats{0, 2, 1}));
    EXPECT_EQ(bounty->ComputeProgressDelta(monster, {1, 2, 2}, {1, 2, 2}, 1, {}), (Floats{0, 0, 0}));
    EXPECT_EQ(bounty->ComputeProgressDelta("npc-jar-clerk-name", {0, 0, 0}, {1, 2, 2}, 1, {}), (Floats{0, 0, 0}));
    // A bounty ignores a negative amount, whereas a delivery counter can be lowered by one, as the
    // holder test shows.
    EXPECT_EQ(bounty->ComputeProgressDelta(monster, {0, 0, 0}, {1, 2, 2}, -1, {}), (Floats{0, 0, 0}));
}

TEST(DeliveryMiniQuestData, AReceiverCountsOnItsOwnOpenDelivery)
{
    const auto delivery = Delivery({"a", "b", "a"});
    EXPECT_EQ(delivery->CreateProgress({}).maximum, (Floats{1, 1, 1}));
    // The listened IDs form a set, so the receiver named twice appears once although it has two
    // counters.
    EXPECT_EQ(delivery->GetProgressIDs({}), (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(delivery->ComputeProgressDelta("b", {0, 0, 0}, {1, 1, 1}, 1, {}), (Floats{0, 1, 0}));
    // The first delivery to this receiver is already full, so the report moves on to its next open
    // one at index 2.
    EXPECT_EQ(delivery->ComputeProgressDelta("a", {1, 0, 0}, {1, 1, 1}, 1, {}), (Floats{0, 0, 1}));
    EXPECT_EQ(delivery->ComputeProgressDelta("c", {0, 0, 0}, {1, 1, 1}, 1, {}), (Floats{0, 0, 0}));
}

// A holder on a store that counts its writes.
class MiniQuestHolderTest : public QuestFixture {
protected:
    void SetUp() override
    {
        QuestFixture::SetUp();
        StartScene();
        Frames(2);
    }
    // Returns the whole stored text, so a test can tell whether a save changed anything by
    // comparing it before and after.
    std::string Stored() const { return StoredText(); }
};

TEST_F(MiniQuestHolderTest, ReportsOutsideTheListenedIDsOrWithoutChangeNeitherAnnounceNorSave)
{
    MiniQuestHolder holder;
    // The quest is accepted before the listener is connected and the text is read, so whatever
    // acceptance itself announces or saves stays out of both comparisons.
    holder.StartQuest(Delivery({"a", "b"}), "giver", {});
    int changes = 0;
    holder.onQuestProgressChange.Connect([&](MiniQuestHolder&) { ++changes; });
    const std::string before = Stored();
    // Two different reasons for silence: the first ID belongs to no receiver of this quest, the
    // second is listened to but its amount changes nothing.
    holder.AddProgress("c", 1, {});
    holder.AddProgress("a", 0, {});
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Stored(), before) << "nothing changed, nothing saved";
    holder.AddProgress("a", 5, {});
    EXPECT_EQ(holder.CurrentProgress, (Floats{1, 0})) << "a counter never passes its target";
    EXPECT_EQ(changes, 1);
    // There is no floor at zero: the counter goes from 0 to -1, so the next report needs 2 to
    // reach the target of 1.
    holder.AddProgress("b", -1, {});
    EXPECT_EQ(holder.CurrentProgress, (Floats{1, -1})) << "a negative report lowers a counter";
    holder.AddProgress("b", 2, {});
    EXPECT_EQ(holder.MiniQuestState, MiniQuestState::Completed);
    holder.AddProgress("b", -1, {});
    EXPECT_EQ(holder.CurrentProgress, (Floats{1, 1})) << "a completed quest takes no more reports";
}

TEST_F(MiniQuestHolderTest, ABountyOfZeroTargetsIsCompletedOnAcceptance)
{
    MiniQuestHolder holder;
    int completed = 0;
    // Connected before StartQuest, because completion is raised inside that call when progress 0
    // already meets target 0.
    holder.onQuestCompleted.Connect([&](MiniQuestHolder&) { ++completed; });
    holder.StartQuest(Bounty({{0, 0}}), "giver", {});
    EXPECT_EQ(holder.MiniQuestState, MiniQuestState::Completed);
    EXPECT_EQ(completed, 1);
    // Starts at a value other than the expected one, so the 0 read below proves that IsClaimable
    // wrote it.
    int code = 5;
    EXPECT_TRUE(holder.IsClaimable(code, {}));
    EXPECT_EQ(code, 0);
}

// The town's mini-quests of the content (Dimas: one monster for 300 Lp; Tari: two counters, 500 Lp and a jar;
// Bayu: a box to each of the two shop clerks), a manager and a daily quest on a fake clock.
class MiniQuestManagerTest : public QuestFixture {
protected:
    void SetUp() override
    {
        QuestFixture::SetUp();
        StartScene();
        Frames(2);
        // The scene must be started before the singleton is read, and the manager is added after
        // that so it comes up with the store in place.
        store = OfflineDataManager::Instance();
        manager = engine::GameObject::Create("MiniQuestManager")->AddComponent<MiniQuestManager>();
        achievementJoin = GameSignals::achievementProgress.Connect(
            [this](const std::string& id, int n) { achievements.push_back(id + "+" + std::to_string(n)); });
    }
    void TearDown() override
    {
        // The connected lambda writes into this fixture's list, so it is cut off before the base
        // teardown can raise anything more.
        achievementJoin.Disconnect();
        QuestFixture::TearDown();
    }
    // A loaded daily quest of one objective per map target of the town's mini-quests.
    DailyQuestManager* Daily()
    {
        auto* daily = engine::GameObject::Create("DailyQuestManager")->AddComponent<DailyQuestManager>();
        DailyQuestContent quest;
        // The order here fixes the order of the numbers from Counts. A result of 1, 0, 0 therefore
        // means that the claim counted for the first target alone.
        for (MarkableTargetID type : {MarkableTargetID::sqWitch, MarkableTargetID::ch1TokoJar, MarkableTargetID::ch1TokoBatu})
            quest.objectives.push_back(DailyQuestObjective{type, 1, 0});
        daily->dailyQuestsList = {quest};
        // The fake clock has to be in place before loading, since the load picks the active quest
        // by it; the frames afterwards let the load finish.
        daily->UseFakeClock("2026-12-31T08:00:00Z");
        daily->LoadDailyQuest();
        Frames(2);
        return daily;
    }
    // Needs a daily quest that has finished loading, as it reads the active quest without checking
    // for null.
    static std::vector<int> Counts(const DailyQuestManager* daily)
    {
        std::vector<int> out;
        for (const DailyQuestObjective& o : daily->currActiveDailyQuest->objectives) out.push_back(o.currCompletion);
        return out;
    }
    // Raises the game signal instead of calling the manager, so the manager's own subscription is
    // tested along with the counting.
    void ObtainMonster() { GameSignals::monsterObtained.Raise("emberling", 1); }

    // Neither pointer owns its object: the store is the singleton and the manager belongs to its
    // game object.
    OfflineDataManager* store = nullptr;
    MiniQuestManager* manager = nullptr;
    engine::Connection achievementJoin;
    Ids achievements;
};

TEST_F(MiniQuestManagerTest, ABountyIsAcceptedOnceAdvancedByObtainedMonstersAndClaimedWithItsCredits)
{
    DailyQuestManager* daily = Daily();
    ASSERT_TRUE(daily->hasFinishedLoading);
    EXPECT_FALSE(manager->IsMiniQuestAcceptable("no-such-quest", "npc-dimas-name"));
    ASSERT_TRUE(manager->IsMiniQuestAcceptable("mini-bounty-dimas", "npc-dimas-name"));
    const auto holder = manager->AddMiniQuest("mini-bounty-dimas", "npc-dimas-name");
    ASSERT_TRUE(holder);
    EXPECT_FALSE(manager->IsMiniQuestAcceptable("mini-bounty-dimas", "npc-dimas-name")) << "one NPC holds a quest once";
    // An accepted quest is keyed by quest ID and NPC together, so a second NPC may hand out the
    // same quest.
    EXPECT_TRUE(manager->IsMiniQuestAcceptable("mini-bounty-dimas", "npc-tari-name"));
    int code = 0;
    // Two refusals are told apart by the code: -1 while the quest is active but unfinished, 404 at
    // the end of the test when the key is no longer active.
    EXPECT_FALSE(manager->IsMiniQuestClaimable("mini-bounty-dimas", "npc-dimas-name", code));
    EXPECT_EQ(code, -1);

    ObtainMonster();
    EXPECT_EQ(holder->MiniQuestState, MiniQuestState::Completed);
    ASSERT_TRUE(manager->IsMiniQuestClaimable("mini-bounty-dimas", "npc-dimas-name", code));
    // Read right before the claim, so the difference afterwards is the reward of 300 and nothing
    // earned earlier.
    const float lp = GameManager::Instance()->GetCurrency(CurrencyType::Lp);
    manager->ClaimMiniQuest("mini-bounty-dimas", "npc-dimas-name");
    EXPECT_EQ(holder->MiniQuestState, MiniQuestState::Claimed);
    EXPECT_FLOAT_EQ(GameManager::Instance()->GetCurrency(CurrencyType::Lp), lp + 300);
    EXPECT_EQ(store->miniQuestCompleted, 1);
    // One claim reports a step of 1 to each of the three achievement tiers, in this order.
    EXPECT_EQ(achievements, (Ids{"achievement-miniquest-1+1", "achievement-miniquest-2+1", "achievement-miniquest-3+1"}));
    EXPECT_EQ(Counts(daily), (std::vector<int>{1, 0, 0}));
    EXPECT_FALSE(manager->GetActiveMiniQuest("mini-bounty-dimas", "npc-dimas-name"));
    // No save is called in this test, so the count in the stored record shows that the claim saves
    // by itself.
    EXPECT_EQ(StoredRecord().miniQuestCompleted, 1);

    manager->ClaimMiniQuest("mini-bounty-dimas", "npc-dimas-name");
    EXPECT_EQ(store->miniQuestCompleted, 1) << "a key that is not active claims nothing";
    EXPECT_EQ(Counts(daily), (std::vector<int>{1, 0, 0}));
    EXPECT_FALSE(manager->IsMiniQuestClaimable("mini-bounty-dimas", "npc-dimas-name", code));
    EXPECT_EQ(code, 404);
}

TEST_F(MiniQuestManagerTest, AClaimWithItemsTheBagCannotHoldIsRefusedWithTheFullBagCode)
{
    const auto holder = manager->AddMiniQuest("mini-bounty-tari", "npc-tari-name");
    // One report of five is spread over both counters in order, and what exceeds their targets is
    // dropped.
    GameSignals::monsterObtained.Raise("emberling", 5);
    ASSERT_EQ(holder->MiniQuestState, MiniQuestState::Completed);
    // The reward includes one item, so zero room must refuse the claim and a single free place is
    // enough to allow it.
    bag.room = 0;
    int code = 0;
    EXPECT_FALSE(manager->IsMiniQuestClaimable("mini-bounty-tari", "npc-tari-name", code));
    EXPECT_EQ(code, BaseMiniQuestData::kBagFullCode);
    bag.room = 1;
    EXPECT_TRUE(manager->IsMiniQuestClaimable("mini-bounty-tari", "npc-tari-name", code));
    manager->ClaimMiniQuest("mini-bounty-tari", "npc-tari-name");
    EXPECT_EQ(bag.given, (Ids{"jarx1/"}));
}

TEST_F(MiniQuestManagerTest, ReceiversStayWithTheQuestThatHoldsThem)
{
    const auto first = manager->AddMiniQuest("mini-delivery-bayu", "npc-bayu-name");
    MiniQuestManager::Holder found;
    ASSERT_TRUE(manager->IsNPCDeliveryReceiverActive("npc-jar-clerk-name", found));
    EXPECT_EQ(found, first);
    ASSERT_TRUE(manager->IsNPCDeliveryReceiverActive("npc-stone-clerk-name", found));

    // The same quest from a second NPC names the same two clerks. The lookup must not be
    // overwritten, or the first quest would stop receiving its deliveries.
    manager->AddMiniQuest("mini-delivery-bayu", "npc-dimas-name");
    ASSERT_TRUE(manager->IsNPCDeliveryReceiverActive("npc-jar-clerk-name", found));
    EXPECT_EQ(found, first) << "the first quest keeps a receiver both quests name";
    // Giving up the second quest may remove only receivers registered to it; clearing by name
    // alone would cut off the first quest too.
    manager->AbandonMiniQuest("mini-delivery-bayu", "npc-dimas-name");
    ASSERT_TRUE(manager->IsNPCDeliveryReceiverActive("npc-jar-clerk-name", found)) << "the other quest's receiver stays";
    EXPECT_EQ(found, first);

    manager->AddProgressMiniQuest("npc-jar-clerk-name", 1);
    EXPECT_EQ(first->CurrentProgress, (Floats{1, 0}));
    manager->AddProgressMiniQuest("npc-stone-clerk-name", 1);
    EXPECT_EQ(first->MiniQuestState, MiniQuestState::Completed);
    manager->ClaimMiniQuest("mini-delivery-bayu", "npc-bayu-name");
    EXPECT_FALSE(manager->IsNPCDeliveryReceiverActive("npc-jar-clerk-name", found));
    EXPECT_FALSE(manager->IsNPCDeliveryReceiverActive("npc-stone-clerk-name", found));
}

TEST_F(MiniQuestManagerTest, AcceptedQuestsTravelInTheRecordAndComeBackAsTheyWere)
{
    const auto bounty = manager->AddMiniQuest("mini-bounty-tari", "npc-tari-name");
    manager->AddMiniQuest("mini-delivery-bayu", "npc-bayu-name");
    manager->AddProgressMiniQuest("npc-stone-clerk-name", 1);
    store->SaveAllData(true, false, false);
    const std::vector<MiniQuestSaveData> saved = StoredRecord().activeMiniQuestList;
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].QuestID, "mini-bounty-tari");
    // The target was drawn at random on acceptance, so it has to travel with the record rather
    // than be drawn again on load.
    EXPECT_EQ(saved[0].MaxProgress, bounty->MaxProgress);
    EXPECT_EQ(saved[1].Progress, (Floats{0, 1}));

    auto* next = engine::GameObject::Create("Next Scene")->AddComponent<MiniQuestManager>();
    std::vector<MiniQuestSaveData> records = saved;
    // Gives the record three counters while the quest has two bounties; loading trims both lists
    // to the first two.
    records[0].Progress = {1, 0, 7};
    records[0].MaxProgress = {1, 2, 9};
    records.push_back({"no-such-quest", "npc-x", {}, {}});
    // Empty progress lists describe a quest that is known but has no numbers, which loads as
    // freshly accepted: progress 0 of 1. Of the four records, just the unknown quest is dropped,
    // leaving three.
    records.push_back({"mini-bounty-dimas", "npc-dimas-name", {}, {}});
    next->MiniQuestLoadData(records);
    ASSERT_EQ(next->TEMP_ACTIVEQUESTHOLDER.size(), 3u) << "a quest without data is dropped";
    EXPECT_EQ(next->GetActiveMiniQuest("mini-bounty-tari", "npc-tari-name")->MaxProgress, (Floats{1, 2})) << "cut to the bounties";
    const auto delivery = next->GetActiveMiniQuest("mini-delivery-bayu", "npc-bayu-name");
    EXPECT_EQ(delivery->CurrentProgress, (Floats{0, 1}));
    MiniQuestManager::Holder found;
    EXPECT_TRUE(next->IsNPCDeliveryReceiverActive("npc-jar-clerk-name", found));
    EXPECT_FALSE(next->IsNPCDeliveryReceiverActive("npc-stone-clerk-name", found)) << "a done delivery waits no more";
    const auto dimas = next->GetActiveMiniQuest("mini-bounty-dimas", "npc-dimas-name");
    EXPECT_EQ(dimas->CurrentProgress, Floats{0});
    EXPECT_EQ(dimas->MaxProgress, Floats{1});
    EXPECT_EQ(dimas->MiniQuestState, MiniQuestState::OnProgress);
}

// The record text read back by a new store: the accepted quests come back; a record written before they were saved has none.
TEST_F(MiniQuestManagerTest, AnAcceptedQuestSurvivesARestartAndAnOldRecordHasNone)
{
    manager->AddMiniQuest("mini-bounty-dimas", "npc-dimas-name");
    store->SaveQuests(false, false);
    const std::string text = StoredText();
    nlohmann::json old = nlohmann::json::parse(text);
    old.erase("activeMiniQuestList");
    // Ends the first run. From here the store and manager are fetched anew, because the members
    // filled in SetUp belong to that run.
    engine::Loop::Shutdown();

    // The saved text has to be in place before the data manager is created, as the new store reads
    // its record from it.
    StartedWith(text);
    engine::Assets::LoadTemplate("Managers/DataManager")->Instantiate(nullptr);
    auto* restarted = engine::GameObject::Create("MiniQuestManager")->AddComponent<MiniQuestManager>();
    restarted->LoadFrom(*OfflineDataManager::Instance());
    EXPECT_TRUE(restarted->GetActiveMiniQuest("mini-bounty-dimas", "npc-dimas-name"));
    engine::Loop::Shutdown();

    StartedWith(old.dump());
    EXPECT_TRUE(OfflineDataManager::Instance()->activeMiniQuestList.empty());
}

} // namespace
