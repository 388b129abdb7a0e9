/*
 * Builds one JSON scene for a chosen side story type and checks that the four types behave alike
 * apart from their NPC switch. MakeStory fills the type name and the NPC reference into the shared
 * tree, instantiates it and leaves the story and its mark recorder in the fixture for the test to
 * use. Some tests call the story directly; others give Manager a saved quest list first and let
 * frames run, so that the story initialises itself. Loops over the types call Drop after each
 * pass, so the next MakeStory starts from a fresh tree.
 */
#include "QuestStepsFixture.h"
#include "engine/content/TypeInfo.h"
#include "engine/content/TypeRegistry.h"
#include "game/quests/story/SideQuestTokoCat.h"
#include "game/quests/story/SideQuestUnlockArtifact.h"
#include "game/quests/story/SideQuestUnlockFurniture.h"
#include "game/quests/story/SideQuestWitch.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The four side stories and the switch of their NPC ("" for none).
struct SideStory {
    const char* type;
    // Field of the story that receives the reference to the "NPC" child. When it is empty,
    // MakeStory leaves the reference out.
    const char* npcField;
    const char* npcSwitch;
};
constexpr SideStory kSideStories[] = {{"SideQuestTokoCat", "npcTokocatAsli", "SetActiveNPCTokoCat"},
                                      {"SideQuestUnlockArtifact", "npcTokoArtifactAsli", "SetActiveNPCTokoArtifact"},
                                      {"SideQuestUnlockFurniture", "npcTokoFurnitureAsli", "SetActiveNPCTokoFurniture"},
                                      {"SideQuestWitch", "", ""}};
// Each type is tested against this whole list, so a switch that turns up on the wrong type fails
// as well as a missing one.
constexpr const char* kSwitches[] = {"SetActiveNPCTokoCat", "SetActiveNPCTokoArtifact", "SetActiveNPCTokoFurniture"};

// A side story of a given type over the two quests "Side-1" and "Side-2", whose persistent lists mark "p1" and "p2", with
// a quest giver of the line, an object hidden at initialisation, an after-story pair and an NPC.
class SideStoryTest : public QuestStepsFixture {
protected:
    // The ASSERT macros return from this helper only. After a failure here the calling test goes
    // on, with side and marks possibly not set for this tree.
    void MakeStory(const SideStory& kind)
    {
        nlohmann::json tree = nlohmann::json::parse(kTree);
        nlohmann::json& fields = tree["components"][0]["fields"];
        // The type is blank in kTree, so it must be filled in before the template is made from the
        // tree.
        tree["components"][0]["type"] = kind.type;
        if (*kind.npcField) fields[kind.npcField] = {{"ref", "npc"}};
        engine::Template tpl("Tests/SideStory", "SideStory.json", tree);
        std::vector<std::string> errors;
        root = tpl.Instantiate(nullptr, errors);
        ASSERT_TRUE(root);
        ASSERT_TRUE(errors.empty()) << errors.front();
        // Fetched through the base class the four types share, which lets one pointer serve them
        // all.
        side = root->GetComponent<SideStorySceneInstance>();
        marks = root->transform()->Find("Marks")->gameObject()->GetComponent<QuestStepsHolder>();
    }
    // Destroys the story's tree at the end of a frame.
    void Drop()
    {
        // side and marks still hold their old addresses after this, so MakeStory has to run before
        // they are used again.
        engine::Object::Destroy(root);
        Frames(1);
    }
    // Side-1 leads on to Side-2, and each needs a progress of 1.
    static std::vector<QuestNPC> Line()
    {
        return {Quest("Side-1", 1, "Side-2", QuestType::SideQuest), Quest("Side-2", 1, {}, QuestType::SideQuest)};
    }

    SideStorySceneInstance* side = nullptr;
    QuestStepsHolder* marks = nullptr;

private:
    // The id "marks" sits on the component, not on its object, so the event lists reach the method
    // Mark directly. The two quests mark different words, which makes the replay order visible.
    static constexpr const char* kTree = R"({"name": "Side Story", "components": [{"type": "", "fields": {
            "storyID": "Side",
            "objectsToDeactivateOnInitialize": [{"ref": "hiddenAtStart"}],
            "objectsAfterFinalQuest": {"activateAfterQuest": [{"ref": "after"}], "deactivateAfterQuest": [{"ref": "before"}]},
            "questExecutions": [
                {"questID": "Side-1", "persistentAfterFinishExecution": [{"kind": "GenericEventExecution",
                    "genericEvent": [{"target": {"ref": "marks"}, "method": "Mark", "arg": "p1"}]}]},
                {"questID": "Side-2", "persistentAfterFinishExecution": [{"kind": "GenericEventExecution",
                    "genericEvent": [{"target": {"ref": "marks"}, "method": "Mark", "arg": "p2"}]}]}]}}],
        "children": [
            {"name": "Giver", "components": [{"type": "NPCQuestScript", "fields": {"storyID": "Side", "startingQuestID": "Side-1"}}]},
            {"name": "Hidden At Start", "id": "hiddenAtStart"},
            {"name": "After", "id": "after"}, {"name": "Before", "id": "before"},
            {"name": "NPC", "id": "npc"},
            {"name": "Marks", "components": [{"type": "QuestStepsHolder", "id": "marks"}]}]})";
};

TEST_F(SideStoryTest, OnlyTheWitchHasNoNPCSwitch)
{
    for (const SideStory& kind : kSideStories) {
        const engine::TypeInfo* info = engine::TypeRegistry::Find(kind.type);
        ASSERT_TRUE(info) << kind.type;
        EXPECT_TRUE(info->FindMethod("ActivateObjectsAfterChapterComplete")) << kind.type;
        // For the cat story only "SetActiveNPCTokoCat" compares equal, so the other two must be
        // absent. The witch's empty name equals none, so all three must be.
        for (const char* name : kSwitches)
            EXPECT_EQ(info->FindMethod(name) != nullptr, std::string(name) == kind.npcSwitch) << kind.type << name;
        if (!*kind.npcField) continue;
        MakeStory(kind);
        engine::GameObject* npc = root->transform()->Find("NPC")->gameObject();
        for (const bool on : {false, true}) {
            // Called through the registry entry because the switch differs by type and side is
            // only a base pointer. Off comes before on, so the second pass has a real change to
            // show.
            info->FindMethod(kind.npcSwitch)->call(*side, {on});
            EXPECT_EQ(npc->activeSelf(), on) << kind.type;
        }
        Drop();
    }
}

TEST_F(SideStoryTest, TheAfterStorySwitchGoesBothWays)
{
    for (const SideStory& kind : kSideStories) {
        MakeStory(kind);
        auto active = [this](const char* path) { return root->transform()->Find(path)->gameObject()->activeSelf(); };
        side->ActivateObjectsAfterChapterComplete(true);
        EXPECT_TRUE(active("After"));
        EXPECT_FALSE(active("Before"));
        side->ActivateObjectsAfterChapterComplete(false);
        EXPECT_FALSE(active("After")) << kind.type;
        EXPECT_TRUE(active("Before")) << kind.type;
        Drop();
    }
}

TEST_F(SideStoryTest, AFullyClaimedLineStartsWithoutACurrentQuestAndReplaysEveryPersistentList)
{
    // Made once, before the loop, so that each of the four stories starts from the same claimed
    // list.
    Manager(Line(), {{"Side-1", 1, true}, {"Side-2", 1, true}});
    for (const SideStory& kind : kSideStories) {
        MakeStory(kind);
        // The test has not called InitializeStory yet; the story has to do it by itself within
        // these two frames.
        Frames(2);
        EXPECT_TRUE(side->isInitialized) << kind.type;
        EXPECT_EQ(side->currQuestID, "");
        EXPECT_EQ(marks->marks, (Ids{"p1", "p2"})) << kind.type;
        EXPECT_FALSE(root->transform()->Find("Giver")->gameObject()->activeSelf());
        EXPECT_FALSE(root->transform()->Find("Hidden At Start")->gameObject()->activeSelf());
        // Names another current quest on purpose. Were it accepted, replayed lists would push the
        // marks past p1 and p2.
        side->InitializeStory({"Side-2"});
        EXPECT_EQ(marks->marks.size(), 2u) << "a second initialisation does nothing";
        Drop();
    }
}

TEST_F(SideStoryTest, ALineHalfClaimedReplaysTheClaimedListsOnly)
{
    Manager(Line(), {{"Side-1", 1, true}, {"Side-2", 0, false}});
    // Index 3 is the witch, whose tree gets no NPC reference. Side-1 is claimed and gives p1;
    // Side-2 is the first unclaimed quest, so it becomes current and p2 stays out.
    MakeStory(kSideStories[3]);
    Frames(2);
    EXPECT_EQ(side->currQuestID, "Side-2");
    EXPECT_EQ(marks->marks, (Ids{"p1"}));
}

} // namespace
