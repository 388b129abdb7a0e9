/*
 * Runs quest steps from a table, each parsed from JSON text and placed alone in a quest's start or
 * finish list. For every row the loop builds a new scene, makes the quest tree, applies the row's
 * own preparation, runs both lists, lets frames pass and then checks the scene, the money, the
 * story marks or the inventory. The row's lambdas look objects up by name when they are called, so
 * they read the scene built for their own row. Adding a kind means adding a row, with a step that
 * leaves a visible effect.
 */
#include "QuestStepsFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "game/core/daynight/DayNightManager.h"
#include "game/data/BuildItem.h"
#include "game/player/interaction/OnTriggerGiveItem.h"
#include "game/player/interaction/OnTriggerPayMoney.h"
#include "game/quests/steps/OverrideAnimatorControllerExecution.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class QuestExecutionKindsTest : public QuestStepsFixture {};

// The item IDs a give-item interaction accepts.
std::vector<std::string> Accepted(const OnTriggerGiveItem& gate)
{
    std::vector<std::string> ids;
    // An empty entry is written as "-" instead of being skipped, so the result keeps the length
    // and order of requiredItems and a comparison fails on an item that did not load.
    for (const auto& item : gate.requiredItems) ids.push_back(item ? item->ItemID() : "-");
    return ids;
}

TEST_F(QuestExecutionKindsTest, EachKindRunFromTheQuestsStartOrFinishListHasItsEffect)
{
    using Check = std::function<void()>;
    // One row of the table. The loop tests before for null but calls after unconditionally, so
    // after must be set. The frame count comes last and has a default, so that rows whose effect
    // is immediate can leave it out.
    struct Case {
        const char* kind;
        bool inFinishList;
        const char* steps;
        Check before;
        Check after;
        int frames = 0;
    };
    // Rows with alternative branches give each branch its own amount, so the total tells which one
    // ran: 5 for the day and night row means evening alone, where the other branch would give 100
    // and both together 105.
    const std::vector<Case> cases = {
        {"AddMoneyExecution", false, R"([{"kind": "AddMoneyExecution", "type": "Crystal", "value": 25}])", nullptr,
         [this] { EXPECT_EQ(GameManager::Instance()->moneyCrsytal(), 25.0f); }},
        {"AddRemoveItemExecution", true,
         R"([{"kind": "AddRemoveItemExecution", "itemsToAdd": [{"itemID": "chair", "itemProperty": "red"}, {"itemID": "box", "amount": 2}],
              "itemsToRemove": [{"itemID": "lamp", "removeItemFrom": "Bag"}]}])",
         [this] { Give("lamp", 2); },
         [this] {
             EXPECT_EQ(Stock("box"), 2);
             // The step names the lamp without an amount and takes one: two given, one left.
             EXPECT_EQ(Stock("lamp"), 1);
             const ItemDataRuntime* chair = InventoryManager::Instance()->GetItemRuntime(2);
             // This assertion leaves only the lambda, which is enough to keep the next line from
             // reading through a null item.
             ASSERT_TRUE(chair && chair->ItemData);
             EXPECT_EQ(chair->ItemData->ItemID() + "/" + chair->ItemProperties, "chair/red");
         }},
        {"DayNightExecution", false,
         R"([{"kind": "DayNightExecution", "allOtherTimeExecution": [{"kind": "AddMoneyExecution", "value": 100}],
              "eveningExecution": [{"kind": "AddMoneyExecution", "value": 5}]}])",
         [this] { engine::GameObject::Create("Clock")->AddComponent<DayNightManager>()->period = DayPeriod::Evening; },
         [this] { EXPECT_EQ(Lp(), 5.0f); }},
        {"HaventStartedOrOnGoingExecution", true,
         R"([{"kind": "HaventStartedOrOnGoingExecution", "haventStartedExecution": [{"kind": "AddMoneyExecution", "value": 9}],
              "onGoingExecution": [{"kind": "AddMoneyExecution", "value": 3}]}])",
         [this] { Manager({Quest("Q-1", 2)})->StartQuest("Q-1"); }, [this] { EXPECT_EQ(Lp(), 3.0f) << "progress 0 is ongoing"; }},
        {"IsNotInCutsceneExecution", false,
         R"([{"kind": "IsNotInCutsceneExecution", "executions": [{"kind": "AddMoneyExecution", "value": 4}]}])", nullptr,
         [this] { EXPECT_EQ(Lp(), 4.0f); }},
        {"GenericEventExecution", true,
         R"([{"kind": "GenericEventExecution", "genericEvent": [{"target": {"ref": "story"}, "method": "Mark", "arg": "raised"}]}])",
         nullptr, [this] { EXPECT_EQ(story->marks, std::vector<std::string>{"raised"}); }},
        {"GiveItemInteractionChangeExecution", false,
         R"([{"kind": "GiveItemInteractionChangeExecution", "npcWithGiveItemInteraction": {"ref": "npcController"},
              "giveItemInteraction": {"ref": "gate"}, "isSetActiveStateInteractable": true, "newActiveStateInteractableTo": true,
              "changeRequiredItems": true, "requiredItems": ["Items/Vase"]}])",
         nullptr,
         [this] {
             // The step refers to both an NPC and a separate gate. The NPC's interaction must win,
             // which is why the gate is checked as well and has to keep its empty list.
             auto* own = Get("NPC/Give")->GetComponent<OnTriggerGiveItem>();
             EXPECT_TRUE(own->gameObject()->activeSelf()) << "the NPC's own interaction is the one changed";
             EXPECT_FALSE(Get("NPC/Talk")->activeSelf()) << "the talk trigger takes the opposite state";
             EXPECT_EQ(Accepted(*own), std::vector<std::string>{"vase"});
             // The row changes the required items but gives no properties, so the old property
             // list has to survive.
             EXPECT_EQ(own->requiredItemProperties, std::vector<std::string>{"old"});
             EXPECT_TRUE(Accepted(*Get("Gate")->GetComponent<OnTriggerGiveItem>()).empty());
         }},
        {"NPCMoveExecution", true,
         R"([{"kind": "NPCMoveExecution", "npc": {"ref": "npcController"}, "moveToTrans": {"ref": "spot"},
              "onNPCArrived": [{"target": {"ref": "story"}, "method": "Mark", "arg": "arrived"}],
              "onNPCArrivedExecution": [{"kind": "AddMoneyExecution", "value": 7}]}])",
         nullptr,
         [this] {
             engine::GameObject* npc = Get("NPC");
             EXPECT_TRUE(npc->activeSelf());
             EXPECT_TRUE(Near(npc->transform()->position(), {4, 0, 6}));
             EXPECT_TRUE(Get("NPC/Talk")->activeSelf()) << "the talk trigger is back on arrival";
             EXPECT_EQ(story->marks, std::vector<std::string>{"arrived"});
             // A second run of the arrival steps would give 14. The row passes ten frames because
             // the walk has to end before these checks hold.
             EXPECT_EQ(Lp(), 7.0f) << "the arrival steps ran once";
         },
         10},
        {"OverrideAnimatorControllerExecution", false,
         R"([{"kind": "OverrideAnimatorControllerExecution", "animator": {"ref": "statueAnimator"}}])",
         [this] {
             // The JSON names only the animator, so both controllers are put into the step by hand
             // after the tree has been built. The step is taken by reference, since changes to a
             // copy would never reach the list that runs.
             auto talking = std::make_shared<engine::AnimatorController>();
             talking->parameters = {"talking"};
             auto& step = FirstStep<OverrideAnimatorControllerExecution>();
             step.overrideController = std::make_shared<engine::AnimatorOverrideController>();
             step.overrideController->runtimeAnimatorController = talking;
             // A plain controller is set beside the override to show which one the step prefers
             // when it has both.
             step.animatorController = std::make_shared<engine::AnimatorController>();
         },
         [this] {
             auto* animator = Get("Statue")->GetComponent<engine::Animator>();
             EXPECT_EQ(animator->runtimeAnimatorController, FirstStep<OverrideAnimatorControllerExecution>().overrideController);
             // The parameter is declared on the controller beneath the override, so finding it
             // shows that the lookup goes through to that base.
             EXPECT_TRUE(animator->HasParameter("talking"));
             EXPECT_FALSE(animator->HasParameter("idle"));
         }},
        {"PayMoneyInteractionChangeExecution", true,
         R"([{"kind": "PayMoneyInteractionChangeExecution", "payMoneyInteraction": {"ref": "till"}, "isSetActiveStateInteractable": true,
              "newActiveStateInteractableTo": false, "changeMoneyValue": true, "type": "Crystal", "valueNeeded": 12}])",
         nullptr,
         [this] {
             auto* till = Get("Till")->GetComponent<OnTriggerPayMoney>();
             EXPECT_FALSE(till->gameObject()->activeSelf());
             EXPECT_EQ(till->type, CurrencyType::Crystal);
             EXPECT_EQ(till->valueNeeded, 12.0f);
             EXPECT_TRUE(Get("NPC/Talk")->activeSelf()) << "without an NPC no talk trigger is switched";
         }},
        {"QuestInstantiateExecution", false,
         R"([{"kind": "QuestInstantiateExecution", "objectToSpawn": "Items/Templates/Box", "parent": {"ref": "parent"},
              "addedLocalPos": [0, 1, 0], "addedLocalEularRot": [0, 45, 0]}])",
         nullptr,
         [this] {
             engine::Transform* parent = Get("Parent")->transform();
             // Fatal, because the next two checks read child 0.
             ASSERT_EQ(parent->childCount(), 1);
             EXPECT_TRUE(Near(parent->GetChild(0)->localPosition(), {0, 1, 0}));
             EXPECT_TRUE(Near(parent->GetChild(0)->localEulerAngles(), {0, 45, 0}));
         }},
        {"QuestSpawnPickablesExecution", true,
         R"([{"kind": "QuestSpawnPickablesExecution", "objectToSpawn": "Items/Templates/Box", "spawnPos": {"ref": "anchor"},
              "quantity": 3, "spawnRange": 2}])",
         nullptr,
         [this] {
             // The copies hang under the game manager but are placed around the anchor. The range
             // applies to each axis separately: with the anchor at (10, 1, 5) and a range of 2, x
             // may be 8 to 12, y -1 to 3 and z 3 to 7.
             engine::Transform* anchor = Get("Anchor")->transform();
             EXPECT_TRUE(Near(anchor->position(), {10, 1, 5})) << "the anchor stays where it was";
             engine::Transform* under = GameManager::Instance()->transform();
             ASSERT_EQ(under->childCount(), 3);
             for (int i = 0; i < 3; ++i) {
                 engine::Transform* copy = under->GetChild(i);
                 EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(copy->position() - anchor->position()), glm::vec3(2.0f))))
                     << "copy " << i << " lies within the range of the anchor itself";
                 EXPECT_TRUE(Near(copy->forward(), anchor->forward()));
             }
             // Copies stacked on one point would pass the range check, so two of them are also
             // compared with each other.
             EXPECT_FALSE(Near(under->GetChild(0)->position(), under->GetChild(1)->position()));
         }},
        {"TeleportObjectExecution", false,
         R"([{"kind": "TeleportObjectExecution", "objectTeleported": {"ref": "crate"}, "teleportTo": {"ref": "spot"}}])", nullptr,
         [this] {
             engine::GameObject* crate = Get("Crate");
             EXPECT_TRUE(crate->activeSelf());
             EXPECT_TRUE(Near(crate->transform()->position(), {4, 0, 6}));
             EXPECT_TRUE(Near(crate->transform()->forward(), {0, 0, -1}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The test framework has already called SetUp for the first row and will call TearDown
        // after the last, so only the rows between need the pair here. The address comparison
        // works because c refers to the element itself and is not a copy.
        if (&c != &cases.front()) {
            TearDown();
            SetUp();
        }
        const nlohmann::json steps = nlohmann::json::parse(c.steps);
        // A fatal failure inside MakeTree would return only from MakeTree; the wrapper ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(c.inFinishList ? MakeTree(nlohmann::json::array(), steps) : MakeTree(steps));
        // Makes sure the step was really read into the intended list before its effect is judged.
        ASSERT_EQ((c.inFinishList ? FinishList() : StartList()).size(), 1u);
        // Has to come after the tree is built, as the animator row edits the parsed step, and
        // before the lists run.
        if (c.before) c.before();
        Run(StartList());
        Run(FinishList());
        Frames(c.frames);
        // A fatal failure in here ends this row's checks only; the loop goes on, and the trace
        // names the kind that failed.
        c.after();
    }
}

} // namespace
