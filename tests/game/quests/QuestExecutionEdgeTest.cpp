/*
 * Covers edge cases of the quest steps: fallbacks between time lists, guards on quest or cutscene
 * state, unknown items, partial removals, and steps destroyed before their NPC arrives. Tests
 * write the steps as JSON, build an object tree from them and run its start list. Small money
 * steps serve as probes, as their different amounts show in the balance which lists have run.
 */
#include "../../engine/core/LogCapture.h"
#include "QuestStepsFixture.h"
#include "game/core/daynight/DayNightManager.h"
#include "game/player/controller/PlayerScript.h"
#include "game/player/interaction/OnTriggerGiveItem.h"
#include "game/quests/cutscene/QuestDialogScript.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/steps/GiveItemInteractionChangeExecution.h"
#include "game/quests/steps/TeleportObjectExecution.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

class QuestExecutionEdgeTest : public QuestStepsFixture {
protected:
    // A step that adds the Lp, as JSON.
    static std::string Pay(int lp) { return R"({"kind": "AddMoneyExecution", "value": )" + std::to_string(lp) + "}"; }
};

TEST_F(QuestExecutionEdgeTest, DayNightRunsThePeriodsListOrTheOtherTimesListWhenThatIsEmpty)
{
    // A case without a clock value runs with no DayNightManager in the scene at all.
    struct Case {
        std::optional<DayPeriod> clock;
        std::string noon;
        float lp;
    };
    // An empty noon list falls back to the other times' 100, a filled one pays its 5 and nothing
    // more, and morning, which has no list here, falls back too. Without a clock neither list runs
    // and the balance stays at 0.
    const std::vector<Case> cases = {
        {DayPeriod::Noon, "[]", 100.0f},
        {DayPeriod::Noon, "[" + Pay(5) + "]", 5.0f},
        {DayPeriod::Morning, "[" + Pay(5) + "]", 100.0f},
        {std::nullopt, "[" + Pay(5) + "]", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noon + (c.clock ? " at " + std::to_string(static_cast<int>(*c.clock)) : " without a clock"));
        // The framework has already set up the first case; later ones rebuild the fixture, so that
        // money and clock do not carry over. Comparing addresses works because the loop takes each
        // case by reference.
        if (&c != &cases.front()) {
            TearDown();
            SetUp();
        }
        if (c.clock) engine::GameObject::Create("Clock")->AddComponent<DayNightManager>()->period = *c.clock;
        MakeTree(nlohmann::json::parse(R"([{"kind": "DayNightExecution", "allOtherTimeExecution": [)" + Pay(100) +
                                       R"(], "noonExecution": )" + c.noon + "}]"));
        Run(StartList());
        EXPECT_EQ(Lp(), c.lp);
    }
}

// The balance adds up over the three runs: 1, then 2 since starting Q-2 does not count for Q-1,
// then 12 as the on-going list pays 10.
TEST_F(QuestExecutionEdgeTest, HaventStartedOrOnGoingFollowsTheQuestOfTheArguments)
{
    QuestManager* quests = Manager({Quest("Q-1", 2), Quest("Q-2", 1)});
    MakeTree(nlohmann::json::parse(R"([{"kind": "HaventStartedOrOnGoingExecution", "haventStartedExecution": [)" + Pay(1) +
                                   R"(], "onGoingExecution": [)" + Pay(10) + "]}]"));
    Run(StartList());
    EXPECT_EQ(Lp(), 1.0f) << "not started";
    quests->StartQuest("Q-2");
    Run(StartList());
    EXPECT_EQ(Lp(), 2.0f) << "another quest started";
    quests->StartQuest("Q-1");
    // Makes sure that the quest is told apart by having been started, not by having any progress.
    ASSERT_EQ(quests->GetQuestData("Q-1")->CurrentProgress, 0);
    Run(StartList());
    EXPECT_EQ(Lp(), 12.0f) << "started at progress 0";
}

TEST_F(QuestExecutionEdgeTest, IsNotInCutsceneRunsNothingWhileACutsceneOfTheSameStoryPlays)
{
    auto* box = engine::GameObject::Create("Dialogue Box")->AddComponent<DialogueSceneInstance>();
    auto* cutscene = engine::GameObject::Create("Cutscene")->AddComponent<QuestDialogScript>();
    MakeTree(nlohmann::json::parse(
        R"([{"kind": "IsNotInCutsceneExecution", "executions": [)" + Pay(1) +
        R"(, {"kind": "GenericEventExecution", "genericEvent": [{"target": {"ref": "story"}, "method": "Mark", "arg": "ran"}]}]},)" +
        Pay(100) + "]"));
    struct Case {
        const char* playing;
        float lp;
    };
    // A pass gives 1 + 100 = 101 and a blocked guard 100, because the step after it runs in both
    // cases. Only "Story0" blocks; a cutscene of "Story1" does not.
    const Case cases[] = {{nullptr, 101.0f}, {"Story0", 100.0f}, {"Story1", 101.0f}, {"", 101.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playing ? c.playing : "no cutscene");
        cutscene->storyID = c.playing ? c.playing : "";
        box->SetCurrDialogueRunning(c.playing ? cutscene : nullptr);
        // The cases share one fixture, so marks and money are reset before each run.
        story->marks.clear();
        GameManager::Instance()->SetMoneyLp(0.0f);
        Run(StartList());
        EXPECT_EQ(Lp(), c.lp) << "the step after the guard runs either way";
        EXPECT_EQ(story->marks.size(), c.lp > 100.0f ? 1u : 0u);
    }
}

// The property is dropped for the three vases but kept for the single chair. The entry with an
// unknown ID between them is skipped without stopping the rest.
TEST_F(QuestExecutionEdgeTest, AddingGivesAPropertyToASingleItemOnlyAndSkipsUnknownIDs)
{
    MakeTree(nlohmann::json::parse(R"([{"kind": "AddRemoveItemExecution", "itemsToAdd": [
        {"itemID": "vase", "amount": 3, "itemProperty": "blue"}, {"itemID": "no-such-item"}, {"itemID": "chair", "itemProperty": "red"}],
        "itemsToRemove": [{"itemID": "no-such-item"}]}])"));
    LogCapture log;
    Run(StartList());
    std::vector<std::string> slots;
    // Five slots are read for four expected items, so that an item too many would show in the last
    // one.
    for (int i = 0; i < 5; ++i) {
        const ItemDataRuntime* slot = InventoryManager::Instance()->GetItemRuntime(i);
        slots.push_back(slot && slot->ItemData ? slot->ItemData->ItemID() + "/" + slot->ItemProperties : "-");
    }
    EXPECT_EQ(slots, (std::vector<std::string>{"vase/", "vase/", "vase/", "chair/red", "-"}));
    const auto lines = log.lines();
    // One line comes from the list of items to add and one from the list to remove.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("'no-such-item'") != std::string::npos; }),
              2);
}

TEST_F(QuestExecutionEdgeTest, RemovingAnAmountTakesItOnceInAllFromTheBagFirst)
{
    // bag and hand are the boxes held before the step, bagLeft and handLeft those expected after
    // it.
    struct Case {
        const char* from;
        int amount;
        bool all;
        int bag, hand;
        int bagLeft, handLeft;
    };
    // The amount is a total across both places: "All" with 2 to take, 1 in the bag and 3 in the
    // hand takes one from each and leaves 0 and 2. "Bag" with 5 to take empties its 3 and leaves
    // the hand alone. With the all flag set, the amount of 1 is ignored and the chosen places are
    // emptied.
    const Case cases[] = {
        {"All", 2, false, 3, 3, 1, 3}, {"All", 2, false, 1, 3, 0, 2}, {"All", 2, false, 0, 3, 0, 1}, {"Hotbar", 2, false, 3, 3, 3, 1},
        {"Bag", 2, false, 3, 3, 1, 3}, {"Bag", 5, false, 3, 3, 0, 3}, {"All", 1, true, 3, 3, 0, 0},  {"Hotbar", 1, true, 3, 3, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + std::to_string(c.amount) + (c.all ? " all" : "") + " of bag " + std::to_string(c.bag) +
                     ", hand " + std::to_string(c.hand));
        // Rebuilds the fixture after the first case, as boxes left over from one case would spoil
        // the next counts.
        if (&c != &cases[0]) {
            TearDown();
            SetUp();
        }
        Give("box", c.bag);
        Give("box", c.hand, InventoryType::Hand);
        nlohmann::json entry = {{"itemID", "box"}, {"amount", c.amount}, {"removeAllInstanceOfItems", c.all}, {"removeItemFrom", c.from}};
        MakeTree({{{"kind", "AddRemoveItemExecution"}, {"itemsToRemove", {entry}}}});
        Run(StartList());
        EXPECT_EQ(Stock("box"), c.bagLeft);
        EXPECT_EQ(Stock("box", InventoryType::Hand), c.handLeft);
    }
}

TEST_F(QuestExecutionEdgeTest, TeleportingThePlayerOnlyActivatesItAndAnNPCGoesThroughItsController)
{
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->AddComponent<PlayerScript>();
    // A place away from the spot, so that an unwanted move would be seen.
    player->transform()->SetPosition({-5, 0, 2});
    player->SetActive(false);
    MakeTree(nlohmann::json::parse(R"([{"kind": "TeleportObjectExecution", "teleportTo": {"ref": "spot"}},
        {"kind": "TeleportObjectExecution", "objectTeleported": {"ref": "npc"}, "teleportTo": {"ref": "spot"},
         "activateQuestInteraction": false, "activateGiveItemInteraction": true}])"));
    // The player is made outside the step tree, where a "ref" in the JSON cannot name it, so the
    // first step receives it directly.
    FirstStep<TeleportObjectExecution>().objectTeleported = player->transform();
    Run(StartList());
    EXPECT_TRUE(player->activeSelf());
    EXPECT_TRUE(Near(player->transform()->position(), {-5, 0, 2})) << "the player is never moved";
    engine::GameObject* npc = Get("NPC");
    EXPECT_TRUE(npc->activeSelf());
    EXPECT_TRUE(Near(npc->transform()->position(), {4, 0, 6}));
    // The step's two flags decide these: talk is turned off and give-item on, while the payment,
    // which the step does not mention, is off.
    EXPECT_FALSE(Get("NPC/Talk")->activeSelf());
    EXPECT_TRUE(Get("NPC/Give")->activeSelf());
    EXPECT_FALSE(Get("NPC/Pay")->activeSelf());
}

TEST_F(QuestExecutionEdgeTest, AGiveItemChangeKeepsThePropertiesUnlessAskedAndCopiesWhatItGives)
{
    // The first step brings new properties but does not set the flag to change them. The second
    // has no interaction to work on, so its request for an active state must leave the NPC's talk
    // trigger alone.
    MakeTree(nlohmann::json::parse(R"([{"kind": "GiveItemInteractionChangeExecution", "giveItemInteraction": {"ref": "gate"},
        "changeRequiredItems": true, "requiredItems": ["Items/Vase"], "requiredItemProperties": ["new"]},
        {"kind": "GiveItemInteractionChangeExecution", "isSetActiveStateInteractable": true}])"));
    auto* gate = Get("Gate")->GetComponent<OnTriggerGiveItem>();
    // Refers to the live step, so the edits below change what the next run does without building
    // the tree again.
    auto& change = FirstStep<GiveItemInteractionChangeExecution>();
    Run(StartList());
    EXPECT_EQ(gate->requiredItemProperties, std::vector<std::string>{"old"}) << "properties are left as they are";
    ASSERT_EQ(gate->requiredItems.size(), 1u);
    EXPECT_TRUE(Get("NPC/Talk")->activeSelf()) << "a change without an interaction switches nothing";

    change.changeRequiredItemProperties = true;
    Run(StartList());
    EXPECT_EQ(gate->requiredItemProperties, std::vector<std::string>{"new"});
    // Changes the step's own lists after the run. If the interaction shared them, it would now
    // show "later" and have no required items.
    change.requiredItemProperties.push_back("later");
    change.requiredItems.clear();
    EXPECT_EQ(gate->requiredItemProperties, std::vector<std::string>{"new"}) << "the interaction holds its own copies";
    EXPECT_EQ(gate->requiredItems.size(), 1u);
}

// The move is ordered first and the story object destroyed while the NPC is still due to arrive,
// so the arrival finds its steps gone and must pay nothing.
TEST_F(QuestExecutionEdgeTest, AnNPCArrivingAfterItsStepsAreGoneRunsNothing)
{
    MakeTree(nlohmann::json::parse(R"([{"kind": "NPCMoveExecution", "npc": {"ref": "npcController"}, "moveToTrans": {"ref": "spot"},
        "onNPCArrivedExecution": [)" +
                                   Pay(7) + "]}]"));
    Run(StartList());
    engine::Object::Destroy(Get("Story"));
    Frames(10);
    // Proves that the NPC did arrive; without it, a balance of 0 could just mean that the walk was
    // not over.
    EXPECT_TRUE(Near(Get("NPC")->transform()->position(), {4, 0, 6}));
    EXPECT_EQ(Lp(), 0.0f);
}

} // namespace
