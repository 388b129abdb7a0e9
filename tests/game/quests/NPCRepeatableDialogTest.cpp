/*
 * Checks the chat that an NPC can repeat without end: an interaction hides the NPC's trigger and
 * canvas, plays one scene from the runner's list and brings both back once the dialogue is over
 * and a delay has passed. The setup puts chat and runner on the NPC's own object, where the chat
 * finds them by itself during the first frame. Tests then advance time in steps around the delay.
 */
#include "CutsceneFixture.h"
#include "game/quests/cutscene/NPCRepeatableDialogScript.h"
#include "game/quests/npc/NPCQuestCanvasScript.h"

#include <algorithm>

namespace {

// A chatting NPC whose runner and chat sit on its own object, with a quest canvas over its head.
class NPCRepeatableDialogTest : public CutsceneFixture {
protected:
    void SetUp() override
    {
        CutsceneFixture::SetUp();
        npc = MakeNPC("Chatter");
        engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->transform()->SetParent(npc->transform(), false);
        canvas = canvasObject->AddComponent<NPCQuestCanvasScript>();
        canvas->availableQuestMarker = engine::GameObject::Create("Available");
        canvas->availableQuestMarker->SetActive(false);
        // The canvas is reached through the NPC's quest utility, so it has to be linked there as
        // well as parented.
        npc->questUtility->canvas = canvas;
        chatRunner = npc->gameObject()->AddComponent<QuestDialogScript>();
        chat = npc->gameObject()->AddComponent<NPCRepeatableDialogScript>();
        chat->showCanvas = true;
    }
    bool CanvasOn() const { return canvas->gameObject()->activeSelf(); }

    NPCControllerScript* npc = nullptr;
    NPCQuestCanvasScript* canvas = nullptr;
    QuestDialogScript* chatRunner = nullptr;
    NPCRepeatableDialogScript* chat = nullptr;
};

TEST_F(NPCRepeatableDialogTest, AChatPlaysOneOfTheScenesAndTheInteractionComesBackAfterTheDelay)
{
    chatRunner->startingQuestMultiNPCCutscenes = {Scene("chat-a", {SaidBy("c-one", npc)}), Scene("chat-b", {SaidBy("c-two", npc)})};
    Frames();
    EXPECT_EQ(chat->npcController.get(), npc);
    EXPECT_EQ(chat->dialogScript.get(), chatRunner);
    EXPECT_TRUE(canvas->availableQuestMarker->activeSelf()) << "the canvas shows the available marker";
    std::vector<std::string> shown;
    // Twelve rounds give both scenes room to turn up, as the counts after the loop need each of
    // them at least once.
    for (int chats = 0; chats < 12; ++chats) {
        chat->InteractRepeatableDialogueNPC();
        EXPECT_FALSE(TriggerOn(npc));
        EXPECT_FALSE(CanvasOn());
        shown.push_back(Shown());
        EXPECT_EQ(chatRunner->currentQuestID, shown.back() == "c-one" ? "chat-a" : "chat-b");
        chatRunner->SkipDialogue();
        // The test leaves the delay at its default. Still off after 0.9 seconds and on after 1.1
        // places it at about one second.
        Seconds(0.9f);
        EXPECT_FALSE(TriggerOn(npc)) << "the delay is not over";
        Seconds(0.2f);
        EXPECT_TRUE(TriggerOn(npc));
        EXPECT_TRUE(CanvasOn());
    }
    EXPECT_NE(std::count(shown.begin(), shown.end(), "c-one"), 0);
    EXPECT_NE(std::count(shown.begin(), shown.end(), "c-two"), 0);
}

// With no scene to play the runner never starts, yet the trigger is still taken away and must
// return, or the NPC could not be talked to again. The wait of 0.6 seconds clears the delay of
// 0.5.
TEST_F(NPCRepeatableDialogTest, AnNPCWithoutScenesGivesItsInteractionBackAfterTheDelay)
{
    chat->showCanvas = false;
    chat->delayInteractableAfterDoneDialogue = 0.5f;
    Frames();
    EXPECT_FALSE(CanvasOn()) << "a chat without its canvas hides it";
    chat->InteractRepeatableDialogueNPC();
    EXPECT_FALSE(TriggerOn(npc));
    EXPECT_FALSE(chatRunner->IsRunning());
    Seconds(0.6f);
    EXPECT_TRUE(TriggerOn(npc));
    EXPECT_FALSE(CanvasOn());
}

} // namespace
