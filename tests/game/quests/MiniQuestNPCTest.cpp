/*
 * Plays mini-quests from offer to hand-in with NPCs built from content templates, and checks what
 * the player would meet on the way: the talk trigger, map icon, notices, pay and parcels. Talking
 * to a giver starts a scene on its dialogue script, and the chosen answer decides whether a quest
 * is accepted. Progress then comes from a raised signal or from deliveries to receivers, and
 * talking to the giver again claims the finished quest. Scenes run over frames, so the helpers
 * step time before they answer, skip or check.
 */
#include "QuestFixture.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/interface/GameSignals.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/quests/cutscene/QuestDialogScript.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/mini/DeliveryMiniQuestData.h"
#include "game/quests/mini/MiniQuestCutscene.h"
#include "game/quests/mini/MiniQuestManager.h"
#include "game/quests/mini/NPCDeliveryReceiver.h"
#include "game/quests/mini/NPCMiniQuest.h"
#include "game/quests/model/NPCIconData.h"
#include "game/quests/npc/NPCControllerScript.h"
#include "game/quests/npc/NPCQuestMapIconScript.h"
#include "game/quests/npc/NPCQuestUtility.h"
#include "game/ui/rewards/RewardGrant.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;

// The town's mini-quest NPCs as the content makes them, the dialogue box and the scene's manager.
class MiniQuestNPCTest : public QuestFixture {
protected:
    void SetUp() override
    {
        QuestFixture::SetUp();
        StartScene();
        std::vector<std::string> errors;
        // The box is created before any giver, as the scenes played in these tests show their
        // lines and answers through it.
        engine::Assets::LoadTemplate("UI/Dialogue Box")->Instantiate(nullptr, errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
        manager = GameObject::Create("MiniQuestManager")->AddComponent<MiniQuestManager>();
        Frames(2);
    }
    // A giver of the quest; it is set up on the next frames.
    NPCMiniQuest* Giver(const std::string& giver, const std::string& questID)
    {
        std::vector<std::string> errors;
        GameObject* npc = engine::Assets::LoadTemplate("Town/MiniQuests/Mini Quest Giver")->Instantiate(nullptr, errors);
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(errors.empty()) << errors.front();
        auto* script = npc->GetComponent<NPCMiniQuest>();
        // Speaker and quest list are filled in before the frames below run, since the setup that
        // happens there reads them.
        script->npcData = engine::Assets::Load<NPCIconData>("Quests/Givers/" + giver);
        script->QuestIDs = {questID};
        Frames(3);
        return script;
    }
    NPCDeliveryReceiver* Receiver(const std::string& clerk, glm::vec3 at)
    {
        auto* receiver = GameObject::Create(clerk + " Door")->AddComponent<NPCDeliveryReceiver>();
        // The place matters: the NPC that appears for a running delivery is expected at this same
        // position.
        receiver->transform()->SetPosition(at);
        receiver->npcData = engine::Assets::Load<NPCIconData>("Quests/Givers/" + clerk);
        receiver->ResourcePrefabSpawn = "Town/MiniQuests/Delivery Receiver";
        Frames(3);
        return receiver;
    }
    // Reads the trigger's own active flag, which the tests use as the sign that the player can
    // talk to the NPC.
    static bool TriggerOn(const NPCMiniQuest* npc) { return npc->npcController->questUtility->interactionTrigger->activeSelf(); }
    // Plays the offer: the first line with its answers, then the answer chosen and the scene to its end.
    void Offer(NPCMiniQuest* npc, int answer)
    {
        // Answer 0 accepts and 1 declines in the offers used here. The long wait lets the first
        // line finish typing, because answers are not offered before that; one skip after the
        // choice must then bring the scene to its end.
        npc->InteractMiniQuest();
        Frames(120);
        npc->dialogScript->ChooseDialogueOption(answer);
        Frames(10);
        npc->dialogScript->SkipDialogue();
        Frames(150);
        // A fatal failure here returns from this helper only, and the calling test carries on.
        ASSERT_FALSE(npc->dialogScript->IsRunning());
    }
    // Plays a running scene to its end.
    void ToTheEnd(QuestDialogScript* runner)
    {
        // Skips line by line until the scene stops. With at most six rounds of 90 frames and the
        // final 150, a stuck scene fails the assertion after 690 frames and does not loop forever.
        for (int i = 0; i < 6 && runner->IsRunning(); ++i) {
            Frames(90);
            runner->SkipDialogue();
        }
        Frames(150);
        ASSERT_FALSE(runner->IsRunning());
    }

    MiniQuestManager* manager = nullptr;
};

TEST_F(MiniQuestNPCTest, TheOfferAcceptsAtTheMarkedLineInACopyOfTheSharedCutscene)
{
    NPCMiniQuest* dimas = Giver("Dimas", "mini-bounty-dimas");
    ASSERT_TRUE(TriggerOn(dimas));
    // Declining comes first, so the accepted offer after it also shows that a refusal leaves the
    // giver ready to ask again.
    Offer(dimas, 1);
    EXPECT_FALSE(dimas->CurrentQuest()) << "declined: nothing accepted";
    EXPECT_TRUE(TriggerOn(dimas));

    Offer(dimas, 0);
    ASSERT_TRUE(dimas->CurrentQuest());
    EXPECT_EQ(dimas->CurrentQuest()->NPCID, "npc-dimas-name");
    EXPECT_FALSE(TriggerOn(dimas)) << "a running quest cannot be talked to";
    // The quest data is shared, so it must hold no scene objects after an offer has been played.
    // Positions, talking NPCs and speakers are expected to be still empty here, as they belong to
    // the copy made for the scene.
    const auto data = DataManager::Instance()->GetMiniQuestData<BaseMiniQuestData>("mini-bounty-dimas");
    EXPECT_TRUE(data->startingQuestMultiNPCCutscene.NPCPositions.empty());
    for (const MultiNPCCutsceneDialogue& line : data->startingQuestMultiNPCCutscene.dialogues) {
        EXPECT_FALSE(line.talkingNPC);
        EXPECT_FALSE(line.dialogueData.NPCData);
    }
    // The second line carries the acceptance as a stored call, found by its method name; at(0)
    // throws if the line has no such call.
    EXPECT_EQ(data->startingQuestMultiNPCCutscene.dialogues[1].dialogueData.onDialogueStart.persistent().at(0).method,
              MiniQuestCutscene::kAcceptMark);

    // One catch is enough to complete this bounty, and the trigger must come back without a frame
    // in between.
    GameSignals::monsterObtained.Raise("emberling", 1);
    EXPECT_TRUE(TriggerOn(dimas)) << "completed: the NPC takes the hand-in";
    // The balance is read before the hand-in, so the check is on the difference of 300 and not on
    // a fixed total.
    const float lp = GameManager::Instance()->GetCurrency(CurrencyType::Lp);
    dimas->InteractMiniQuest();
    // Five frames are far too few to play the scene through, so pay that arrives by now was given
    // at its start. The quest is already gone by then as well.
    Frames(5);
    EXPECT_FLOAT_EQ(GameManager::Instance()->GetCurrency(CurrencyType::Lp), lp + 300) << "paid as the hand-in begins";
    EXPECT_FALSE(dimas->CurrentQuest());
    ToTheEnd(dimas->dialogScript.get());
    EXPECT_TRUE(TriggerOn(dimas));
}

TEST_F(MiniQuestNPCTest, TheMapIconFollowsTheQuestFromOfferToHandIn)
{
    NPCMiniQuest* tari = Giver("Tari", "mini-bounty-tari");
    const NPCQuestMapIconScript* icon = tari->npcController->questUtility->mapIcon.get();
    ASSERT_TRUE(icon);
    // Which of the icon's three markers shows: available, in progress, finished.
    const auto shown = [icon] {
        return std::vector<bool>{icon->availableQuestMarker->activeSelf(), icon->onProgressQuestMarker->activeSelf(),
                                 icon->finishedQuestMarker->activeSelf()};
    };
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));

    Offer(tari, 0);
    ASSERT_TRUE(tari->CurrentQuest());
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false})) << "accepted";
    // A single signal with a count of 3 finishes the bounty; the state is asserted first, so a
    // wrong marker afterwards points to the icon and not to the progress.
    GameSignals::monsterObtained.Raise("emberling", 3);
    ASSERT_EQ(tari->CurrentQuest()->MiniQuestState, MiniQuestState::Completed);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true})) << "completed";
    tari->InteractMiniQuest();
    Frames(5);
    // The giver offers its quest again after the claim, so the icon returns to the first marker
    // and is not hidden.
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false})) << "handed in";
}

TEST_F(MiniQuestNPCTest, AHandInTheBagCannotHoldGetsTheFullBagAnswer)
{
    NPCMiniQuest* tari = Giver("Tari", "mini-bounty-tari");
    Offer(tari, 0);
    ASSERT_TRUE(tari->CurrentQuest());
    GameSignals::monsterObtained.Raise("emberling", 3);
    // Room is taken away only once the quest is complete, so the refusal can come from nothing but
    // the claim. The quest must stay with the giver and no scene may start.
    bag.room = 0;
    tari->InteractMiniQuest();
    Frames(5);
    EXPECT_EQ(notices.banners, (Ids{"popup-inventory-full@3"}));
    EXPECT_TRUE(tari->CurrentQuest()) << "nothing claimed";
    EXPECT_FALSE(tari->dialogScript->IsRunning());
}

TEST_F(MiniQuestNPCTest, ReceiversTakeTheirParcelAndLeaveWithTheClaimedOrAbandonedQuest)
{
    // Parcels are counted in the inventory manager in this test, so it is created and the
    // fixture's own bag leaves before a quest hands anything out.
    InventoryManager::Instance();
    QuestFixture::bagJoin.Leave();
    Frames(2);
    NPCDeliveryReceiver* jar = Receiver("Jar Clerk", {7.5f, 0, 2});
    NPCDeliveryReceiver* stone = Receiver("Stone Clerk", {-7.5f, 0, 2});
    NPCMiniQuest* bayu = Giver("Bayu", "mini-delivery-bayu");
    // Receivers stay empty until the delivery is accepted.
    EXPECT_FALSE(jar->SpawnedNPC());
    Offer(bayu, 0);
    ASSERT_TRUE(bayu->CurrentQuest());
    ASSERT_TRUE(jar->SpawnedNPC());
    ASSERT_TRUE(stone->SpawnedNPC());
    EXPECT_EQ(jar->SpawnedNPC()->transform()->position(), glm::vec3(7.5f, 0, 2));
    int boxes = 0;
    // HasItem writes the amount it found into its second argument.
    InventoryManager::Instance()->HasItem("box", boxes);
    EXPECT_EQ(boxes, 2) << "the giver hands the parcels over";

    // Takes both parcels away, so the visit to the first receiver has nothing to hand over. Both
    // progress entries must stay at 0 and the player gets a notice.
    InventoryManager::Instance()->DestroyItem("box", InventoryType::GlobalBag, ItemChangeSource::System, 2);
    jar->PlayerDeliverItem();
    EXPECT_EQ(bayu->CurrentQuest()->CurrentProgress, (std::vector<float>{0, 0})) << "no parcel, no delivery";
    EXPECT_FALSE(notices.banners.empty());
    EXPECT_EQ(notices.banners.back(), std::string(NPCDeliveryReceiver::kNoParcelID) + "@3");

    // Puts two boxes back, one for each receiver. The first delivery fills one of the two progress
    // entries, and the quest is complete only after the second.
    RewardGrant::GrantRewards({RewardData{RewardType::Item, 2, "box"}}, false);
    jar->PlayerDeliverItem();
    // The receiver's scene runs on the spawned NPC, so it is played out while that NPC is still
    // there.
    ToTheEnd(jar->SpawnedNPC()->GetComponent<QuestDialogScript>());
    stone->PlayerDeliverItem();
    ToTheEnd(stone->SpawnedNPC()->GetComponent<QuestDialogScript>());
    EXPECT_EQ(bayu->CurrentQuest()->MiniQuestState, MiniQuestState::Completed);
    EXPECT_TRUE(jar->SpawnedNPC()) << "the receivers wait for the claim";
    bayu->InteractMiniQuest();
    Frames(5);
    EXPECT_FALSE(jar->SpawnedNPC());
    EXPECT_FALSE(stone->SpawnedNPC());
    ToTheEnd(bayu->dialogScript.get());

    // Accepts the same delivery a second time, so the receivers have to appear again after a
    // claim. This time the quest is abandoned, and they must leave just as they did before.
    Offer(bayu, 0);
    ASSERT_TRUE(jar->SpawnedNPC());
    // The quest is named by its own ID together with its giver's name ID.
    manager->AbandonMiniQuest("mini-delivery-bayu", "npc-bayu-name");
    Frames(2);
    EXPECT_FALSE(jar->SpawnedNPC());
    EXPECT_FALSE(bayu->CurrentQuest());
    EXPECT_TRUE(TriggerOn(bayu));
}

TEST_F(MiniQuestNPCTest, AnNPCWithoutAPositionInTheCutsceneIsGivenOne)
{
    // The smallest scene that shows the rule: two lines and no positions. Cast must add a single
    // entry that places the giver at its own transform, and put the speaker on both lines.
    MultiNPCCutsceneStuff scene;
    scene.dialogues.resize(2);
    auto* npc = GameObject::Create("Giver")->AddComponent<NPCControllerScript>();
    const auto speaker = std::make_shared<NPCIconData>();
    const MultiNPCCutsceneStuff cast = MiniQuestCutscene::Cast(scene, "quest", npc, speaker, nullptr);
    ASSERT_EQ(cast.NPCPositions.size(), 1u);
    EXPECT_EQ(cast.NPCPositions[0].NPC.get(), npc);
    EXPECT_EQ(cast.NPCPositions[0].cutscenePos.get(), npc->transform());
    EXPECT_EQ(cast.questID, "quest");
    for (const MultiNPCCutsceneDialogue& line : cast.dialogues) EXPECT_EQ(line.dialogueData.NPCData, speaker);
    // The scene passed in stays as it was; the added position is in the returned copy alone.
    EXPECT_TRUE(scene.NPCPositions.empty());
}

} // namespace
