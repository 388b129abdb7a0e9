/*
 * Builds a quest giver from a JSON tree and plays its two-quest line through talks, hand-ins, a
 * payment and claims, also with a full bag, a broken starting quest and a line that is already
 * claimed. The setup registers the quests before it makes the giver, then runs two frames so that
 * the giver can set itself up. Tests act through the talk trigger or straight on the giver, the
 * utility and the quest manager, and read the outcome as short strings for the active pieces, the
 * shown markers and the current quest. The closing test leaves the giver aside and checks how the
 * list of markable targets answers a lookup.
 */
#include "QuestFixture.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/player/interaction/OnTriggerGiveItem.h"
#include "game/player/interaction/OnTriggerPayMoney.h"
#include "game/quests/npc/NPCQuestCanvasScript.h"
#include "game/quests/npc/NPCQuestMapIconScript.h"
#include "game/quests/npc/NPCQuestScript.h"
#include "game/quests/npc/NPCQuestUtility.h"
#include "game/quests/npc/OnTriggerEnterNPCQuest.h"
#include "game/quests/npc/QuestMarkableListScript.h"
#include "game/quests/npc/QuestMarkableScript.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using engine::GameObject;

// A quest giver of the line "Giver-1" (two hand-ins, give-item) then "Giver-2" (pay-money of 25 Lp, MaxProgress 5,
// rewards a box), with its talk trigger, canvas, map icon and both interactions bound as scene data binds them.
class NPCQuestGiverTest : public QuestFixture {
protected:
    // The order matters: the quest table has to be in place before the giver is made, and the two
    // frames let the giver pick its first quest before a test looks at it. The 100 Lp are the
    // starting balance for the tests, so one payment of 25 leaves 75.
    void SetUp() override
    {
        QuestFixture::SetUp();
        StartScene();
        InventoryManager::Instance();
        QuestNPC second = Quest("Giver-2", 5);
        second.rewards = {RewardData{RewardType::Item, 1, "box"}};
        quests = Manager({Quest("Giver-1", 2, "Giver-2"), second});
        giver = MakeGiver("Giver-1");
        Frames(2);
        GameManager::Instance()->AddCurrency(CurrencyType::Lp, 100, false);
    }

    // A new quest giver of the line from the quest on; its state is set up on the next frame.
    NPCQuestScript* MakeGiver(const std::string& startingQuestID)
    {
        // The text is parsed anew on each call, so the change of the starting quest below stays
        // with this one giver.
        nlohmann::json tree = nlohmann::json::parse(kTree);
        // The index relies on NPCQuestScript being the first component in kTree; a component put
        // before it would receive the field instead.
        tree["components"][0]["fields"]["startingQuestID"] = startingQuestID;
        engine::Template tpl("Tests/QuestGiver", "QuestGiver.json", tree);
        std::vector<std::string> errors;
        GameObject* npc = tpl.Instantiate(nullptr, errors);
        // The message is only evaluated when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        return npc->GetComponent<NPCQuestScript>();
    }
    NPCQuestUtility* Utility() const { return giver->questUtility.get(); }
    OnTriggerEnterNPCQuest* Trigger() const { return Utility()->interactionTrigger->GetComponent<OnTriggerEnterNPCQuest>(); }
    // The switches of the pieces as "trigger canvas map give pay", each 1 or 0.
    std::string Pieces() const
    {
        // One digit for each piece, in the fixed order of the list below. "01110" reads as trigger
        // off, canvas, map icon and give-item on, payment off.
        const NPCQuestUtility* u = Utility();
        std::string out;
        for (const GameObject* o : {u->interactionTrigger.get(), u->canvas->gameObject(), u->mapIcon->gameObject(),
                                    u->giveItemInteraction->gameObject(), u->payMoneyInteraction->gameObject()})
            out += o->activeSelf() ? '1' : '0';
        return out;
    }
    // The marker shown by the canvas and by the map icon, as "canvas/map".
    std::string Markers() const { return Shown(*Utility()->canvas) + "/" + Shown(*Utility()->mapIcon); }
    static std::string Shown(const QuestMarkerSet& set)
    {
        // The checks run from finished to available, so if two markers were on at once the later
        // stage would be the one named. "none" means that all three are off.
        if (set.finishedQuestMarker->activeSelf()) return "finished";
        if (set.onProgressQuestMarker->activeSelf()) return "progress";
        return set.availableQuestMarker->activeSelf() ? "available" : "none";
    }
    // The giver holds no current quest once its line is over, which reads as "none" here.
    std::string Current() const { return giver->_currentQuest ? giver->_currentQuest->QuestID : "none"; }
    // Leaves the given number of bag slots empty.
    static void LeaveFree(int free)
    {
        InventoryManager* inventory = InventoryManager::Instance();
        int leftover = 0;
        // Free slots are the bag's slot count less the entries it holds. With 10 slots and 3
        // entries, LeaveFree(1) finds 7 empty and adds 6 boxes. This counts on one slot for each
        // box, and on the bag having at least the wanted number of slots empty beforehand.
        const int empty = inventory->SaveListItemSlotAmount(InventoryType::GlobalBag) -
                          static_cast<int>(inventory->SaveListItem(InventoryType::GlobalBag).size());
        inventory->AddItem(DataManager::Instance()->GetBuildItemData("box"), leftover, {}, InventoryType::GlobalBag,
                           ItemChangeSource::System, empty - free);
    }
    // Plays "Giver-1" through and starts "Giver-2".
    void ReachSecondQuest()
    {
        // The first talk starts "Giver-1", two hand-ins bring it to its MaxProgress of 2, the next
        // talk claims it and moves the giver on, and the last talk starts "Giver-2". Leaving out
        // the last one would end with "Giver-2" merely on offer.
        Trigger()->Execute();
        giver->ProgressQuestGiveItem();
        giver->ProgressQuestGiveItem();
        Trigger()->Execute();
        Trigger()->Execute();
    }
    static float Lp() { return GameManager::Instance()->moneyLp(); }

    QuestManager* quests = nullptr;
    NPCQuestScript* giver = nullptr;

private:
    // A "ref" points to the "id" of another object or component in the same tree. The five pieces
    // start inactive, so a 1 in Pieces() comes from the giver's own setup and not from the
    // template. Both interactions report back to the giver through their events: a given item
    // calls ProgressQuestGiveItem and a payment calls ProgressQuestPayMoney.
    static constexpr const char* kTree = R"({"name": "Giver", "components": [
        {"type": "NPCQuestScript", "id": "giver", "fields": {"questUtility": {"ref": "utility"}}},
        {"type": "NPCQuestUtility", "id": "utility", "fields": {"interactionTrigger": {"ref": "talk"}, "canvas": {"ref": "canvas"},
            "mapIcon": {"ref": "map"}, "giveItemInteraction": {"ref": "give"}, "payMoneyInteraction": {"ref": "pay"}}}],
     "children": [
        {"name": "Talk", "id": "talk", "active": false, "components": [{"type": "OnTriggerEnterNPCQuest", "fields": {"questScript": {"ref": "giver"}}}]},
        {"name": "Canvas", "active": false, "components": [{"type": "NPCQuestCanvasScript", "id": "canvas", "fields": {
            "availableQuestMarker": {"ref": "ca"}, "onProgressQuestMarker": {"ref": "cp"}, "finishedQuestMarker": {"ref": "cf"}}}],
         "children": [{"name": "A", "id": "ca"}, {"name": "P", "id": "cp"}, {"name": "F", "id": "cf"}]},
        {"name": "Map", "active": false, "components": [{"type": "NPCQuestMapIconScript", "id": "map", "fields": {
            "availableQuestMarker": {"ref": "ma"}, "onProgressQuestMarker": {"ref": "mp"}, "finishedQuestMarker": {"ref": "mf"}}}],
         "children": [{"name": "A", "id": "ma"}, {"name": "P", "id": "mp"}, {"name": "F", "id": "mf"}]},
        {"name": "Give", "active": false, "components": [{"type": "OnTriggerGiveItem", "id": "give", "fields": {"requiredItems": ["Items/Box"],
            "OnItemGiven": [{"target": {"ref": "giver"}, "method": "ProgressQuestGiveItem"}]}}]},
        {"name": "Pay", "active": false, "components": [{"type": "OnTriggerPayMoney", "id": "pay", "fields": {"type": "Lp", "valueNeeded": 25,
            "moneyGivenAudioID": "", "OnMoneyGiven": [{"target": {"ref": "giver"}, "method": "ProgressQuestPayMoney"}]}}]}]})";
};

// Follows one giver from its first offer to the end of its line, checking pieces and markers after
// each step. The trigger gives way to an interaction while a hand-in or payment is due, and
// returns when the quest is complete and waits for its claim.
TEST_F(NPCQuestGiverTest, TheLineIsStartedHandedInClaimedAndHiddenAtItsEnd)
{
    EXPECT_EQ(Current(), "Giver-1");
    EXPECT_EQ(Pieces(), "11100");
    EXPECT_EQ(Markers(), "available/available");

    Trigger()->Execute();
    EXPECT_EQ(Markers(), "progress/progress");
    // Swaps the talk trigger for the give-item interaction, while the canvas and the map icon stay
    // on.
    giver->RefreshCurrOngoingQuestGiveItem();
    EXPECT_EQ(Pieces(), "01110") << "hand-in at the interaction";
    // This is hand-in 1 of 2, so neither the pieces nor the markers may change yet.
    giver->ProgressQuestGiveItem();
    EXPECT_EQ(Pieces(), "01110");
    EXPECT_EQ(Markers(), "progress/progress");
    giver->ProgressQuestGiveItem();
    EXPECT_EQ(Pieces(), "11100");
    EXPECT_EQ(Markers(), "finished/finished");

    // A talk on a finished quest claims it and puts the next one on offer; it does not start that
    // one too, which takes the talk after this.
    Trigger()->Execute();
    EXPECT_EQ(Current(), "Giver-2");
    EXPECT_EQ(Markers(), "available/available");
    Trigger()->Execute();
    giver->RefreshCurrOngoingQuestPayMoney();
    EXPECT_EQ(Pieces(), "01101");
    // Runs the real chain: the interaction takes 25 of the 100 Lp and its OnMoneyGiven event
    // reaches the giver, which completes the quest.
    Utility()->payMoneyInteraction->Execute();
    EXPECT_FLOAT_EQ(Lp(), 75.0f);
    EXPECT_TRUE(quests->IsQuestComplete("Giver-2")) << "one payment completes it whatever its MaxProgress";
    EXPECT_EQ(Pieces(), "11100");
    EXPECT_EQ(Markers(), "finished/finished");

    Trigger()->Execute();
    EXPECT_TRUE(quests->IsCompletedQuestClaimed("Giver-2"));
    EXPECT_EQ(notices.feed, Ids{"popup-obtain-item/item-box-name/"}) << "a quest outside the stories shows its reward once";
    EXPECT_EQ(Current(), "none");
    EXPECT_EQ(Pieces(), "00000");
    // The records are compared around a further interaction, to show that a giver without a
    // current quest changes nothing in the manager.
    const Ids before = Records(quests);
    giver->InteractQuestNPC();
    EXPECT_EQ(Records(quests), before);

    // The next load finds the line claimed.
    int finished = 0;
    NPCQuestScript* reloaded = MakeGiver("Giver-1");
    // The listener has to be added before the frames run, because the new giver finds its line
    // already claimed during its setup and reports the end right then, once.
    reloaded->onFinishQuest.AddListener([&finished] { ++finished; });
    Frames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(reloaded->questUtility->interactionTrigger->activeSelf());
    EXPECT_FALSE(reloaded->questUtility->canvas->gameObject()->activeSelf());
}

// The quest is running and both interactions are still off, so a second talk has nothing to carry
// out. Records, pieces, events, balance and banners are all compared.
TEST_F(NPCQuestGiverTest, TalkingDuringARunningQuestWithoutAnActiveInteractionDoesNothing)
{
    Trigger()->Execute();
    const Ids records = Records(quests);
    const std::string pieces = Pieces();
    // Drops the events of the starting talk, so that whatever is found afterwards comes from the
    // second one.
    events.clear();
    Trigger()->Execute();
    EXPECT_EQ(Records(quests), records);
    EXPECT_EQ(Pieces(), pieces);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(Lp(), 100.0f);
    EXPECT_TRUE(notices.banners.empty());
}

// The give-item interaction here counts any attempt as a hand-in, standing in for a held item.
TEST_F(NPCQuestGiverTest, AHandInThatCompletesTheQuestIsNotFollowedByAPayment)
{
    Trigger()->Execute();
    // Progress is now 1 of 2, so a single hand-in completes the quest.
    quests->AddQuestProgress("Giver-1", 1);
    Utility()->giveItemInteraction->OnNotEnoughItems.AddPersistent({giver, "ProgressQuestGiveItem", {}});
    Utility()->SetActiveGiveItemInteraction(true);
    // With both interactions on, the talk could run the hand-in and then the payment. The balance
    // staying at 100 shows that it stops once the hand-in has completed the quest.
    Utility()->SetActivePayMoneyInteraction(true);
    Trigger()->Execute();
    EXPECT_TRUE(quests->IsQuestComplete("Giver-1"));
    EXPECT_FLOAT_EQ(Lp(), 100.0f);
}

// The trigger's slot requirement is a one-time condition: a refused talk leaves it standing, and
// the first talk that passes sets it to 0.
TEST_F(NPCQuestGiverTest, TheFreeSlotRequirementGuardsTheTalkUntilItRunsOnce)
{
    Trigger()->needEmptyInventorySlot = 2;
    // One slot is free where two are asked for, so the talk is refused with a banner and the quest
    // is not started.
    LeaveFree(1);
    Trigger()->Execute();
    EXPECT_FALSE(quests->IsQuestStarted("Giver-1"));
    EXPECT_EQ(notices.banners, Ids{"popup-inventory-full@3"});
    // The refusal must not use up the requirement, or the next try would pass with the bag still
    // too full.
    EXPECT_EQ(Trigger()->needEmptyInventorySlot, 2);

    // Emptying slot 0 raises the free slots from 1 to 2, which just meets the requirement.
    InventoryManager::Instance()->DestroyItem(0);
    Trigger()->Execute();
    EXPECT_TRUE(quests->IsQuestStarted("Giver-1"));
    EXPECT_EQ(notices.banners.size(), 1u);
    EXPECT_EQ(Trigger()->needEmptyInventorySlot, 0);

    // Later talks need no free slot.
    LeaveFree(0);
    giver->ProgressQuestGiveItem();
    giver->ProgressQuestGiveItem();
    Trigger()->Execute();
    EXPECT_TRUE(quests->IsCompletedQuestClaimed("Giver-1"));
}

// A claim that needs bag space must fail as a whole: the quest stays complete but unclaimed, and
// the giver keeps showing it as finished so that the player can come back.
TEST_F(NPCQuestGiverTest, AClaimRefusedForAFullBagKeepsTheQuestOnOfferUntilThereIsRoom)
{
    ReachSecondQuest();
    // Switching the object on by hand lets the next talk run the payment, which completes
    // "Giver-2".
    Utility()->payMoneyInteraction->gameObject()->SetActive(true);
    Trigger()->Execute();
    ASSERT_TRUE(quests->IsQuestComplete("Giver-2"));
    // The bag is filled only after the quest is complete, so it is the claim, with its one box as
    // reward, that meets the full bag.
    LeaveFree(0);
    Trigger()->Execute();
    EXPECT_FALSE(quests->IsCompletedQuestClaimed("Giver-2"));
    EXPECT_EQ(notices.banners, Ids{"popup-inventory-full@3"});
    EXPECT_EQ(Current(), "Giver-2");
    EXPECT_EQ(Pieces(), "11100");
    EXPECT_EQ(Markers(), "finished/finished");

    // One freed slot is enough for the single box, and the same talk now goes through.
    InventoryManager::Instance()->DestroyItem(0);
    Trigger()->Execute();
    EXPECT_TRUE(quests->IsCompletedQuestClaimed("Giver-2"));
    EXPECT_EQ(Pieces(), "00000");
}

TEST_F(NPCQuestGiverTest, RefreshingAtTheEndOfTheLineHidesEverythingAndLaterTalksDoNothing)
{
    ReachSecondQuest();
    // Completes and claims the quest through the manager alone, with no talk. The refresh below is
    // what brings the giver in line with it.
    quests->AddQuestProgress("Giver-2", 5);
    quests->ClaimCompletedQuest("Giver-2");
    giver->RefreshCurrQuest();
    EXPECT_EQ(Current(), "none");
    EXPECT_EQ(Pieces(), "00000");
    // These three calls reach a giver with no current quest and must leave its pieces hidden.
    giver->InteractQuestNPC();
    giver->ProgressQuestGiveItem();
    giver->ProgressQuestPayMoney();
    EXPECT_EQ(Pieces(), "00000");
}

TEST_F(NPCQuestGiverTest, SettingUpARunningQuestThatIsAlreadyCompleteShowsTheFinishedMarkerAndTheTrigger)
{
    Trigger()->Execute();
    // The manager completes the quest while the giver still shows it in progress. The refresh must
    // then prefer the finished state, with trigger on and give-item off, over opening a hand-in
    // that is no longer due.
    quests->AddQuestProgress("Giver-1", 2);
    giver->RefreshCurrOngoingQuestGiveItem();
    EXPECT_EQ(Pieces(), "11100");
    EXPECT_EQ(Markers(), "finished/finished");
}

// "Nowhere-1" is not in the quest table. The giver then has no current quest and its trigger is
// off, much as at the end of a line, so onFinishQuest staying silent is what tells the two cases
// apart.
TEST_F(NPCQuestGiverTest, AStartingQuestWithoutDefinitionHidesThePiecesWithoutFinishingTheLine)
{
    int finished = 0;
    NPCQuestScript* broken = MakeGiver("Nowhere-1");
    broken->onFinishQuest.AddListener([&finished] { ++finished; });
    Frames(2);
    EXPECT_EQ(finished, 0) << "a content error, not a finished line";
    EXPECT_FALSE(broken->_currentQuest);
    EXPECT_FALSE(broken->questUtility->interactionTrigger->activeSelf());
}

TEST_F(NPCQuestGiverTest, TheFreeSlotRequirementIsSetThroughTheUtility)
{
    Utility()->SetEmptyInventorySlotRequired(3);
    EXPECT_EQ(Trigger()->needEmptyInventorySlot, 3);
}

// sqWitch is listed twice, at 0 and 2, and entry 0 is inactive. The lookup must still answer entry
// 0: list order decides, not the active state. An ID that is not listed gives null.
TEST_F(NPCQuestGiverTest, TheQuestTargetListAnswersTheFirstListedTargetActiveOrNot)
{
    auto* list = GameObject::Create("Targets")->AddComponent<QuestMarkableListScript>();
    QuestMarkableScript* made[3];
    const MarkableTargetID ids[3] = {MarkableTargetID::sqWitch, MarkableTargetID::ch1Hena, MarkableTargetID::sqWitch};
    for (int i = 0; i < 3; ++i) {
        made[i] = GameObject::Create("Target " + std::to_string(i))->AddComponent<QuestMarkableScript>();
        made[i]->markableIDEnum = ids[i];
        list->markableTargetsList.emplace_back(made[i]);
    }
    made[0]->gameObject()->SetActive(false);
    const QuestMarkables* markables = QuestMarkables::Registered();
    // The test registers nothing itself; adding the list component is enough for Registered() to
    // find it.
    ASSERT_EQ(markables, list);
    EXPECT_EQ(markables->GetMarkablePos(MarkableTargetID::sqWitch), made[0]->transform());
    EXPECT_EQ(markables->GetMarkablePos(MarkableTargetID::ch1Hena), made[1]->transform());
    EXPECT_EQ(markables->GetMarkablePos(MarkableTargetID::ch0Kakek), nullptr);
    engine::Object::Destroy(list->gameObject());
    // A frame runs after the destroy call before the lookup is repeated, which must then find no
    // list.
    Frames();
    EXPECT_EQ(QuestMarkables::Registered(), nullptr);
}

} // namespace
