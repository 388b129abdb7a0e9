#pragma once
#include "QuestFixture.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/quests/steps/QuestExecutions.h"
#include "game/quests/steps/QuestExecutionsExtension.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

// What a story scene keeps in this fixture: the step lists of its quests, and notes of the events bound to it.
class QuestStepsHolder : public engine::Behaviour {
public:
    // The step lists, one entry per quest.
    std::vector<QuestExecutions> quests;
    // The texts Mark was called with, in order.
    std::vector<std::string> marks;
    // Notes a text; bound in the fixture's event lists.
    void Mark(const std::string& what) { marks.push_back(what); }
};

// A scene with a loaded game manager, the item registry, the inventory and noted notices, into which a small object tree is
// made whose story holds the step lists of quest "Q-1" of story "Story0": an NPC (inactive, no path agent) with its
// talk trigger and its own give-item and pay-money interactions, a give-item gate, a pay-money till, an animator, a
// crate (inactive), a parent, a spawn anchor and a spot.
class QuestStepsFixture : public QuestFixture {
protected:
    void SetUp() override
    {
        QuestFixture::SetUp();
        static const bool registered = engine::TypeRegistry::Component<QuestStepsHolder>("QuestStepsHolder")
                                           .Field("quests", &QuestStepsHolder::quests)
                                           .Method("Mark", &QuestStepsHolder::Mark);
        (void)registered;
        StartScene();
        InventoryManager::Instance();
        Frames(2);
    }

    // Makes the tree with the given start and finish lists of "Q-1".
    void MakeTree(const nlohmann::json& startQuest, const nlohmann::json& finishQuest = nlohmann::json::array())
    {
        nlohmann::json tree = nlohmann::json::parse(kTree);
        tree["children"].back()["components"][0]["fields"]["quests"] = {
            {{"questID", "Q-1"}, {"startQuest", startQuest}, {"finishQuest", finishQuest}}};
        engine::Template tpl("Tests/QuestSteps", "QuestSteps.json", tree);
        std::vector<std::string> errors;
        root = tpl.Instantiate(nullptr, errors);
        ASSERT_TRUE(root);
        ASSERT_TRUE(errors.empty()) << errors.front();
        story = Get("Story")->GetComponent<QuestStepsHolder>();
    }
    // The object at the path under the tree's root, active or not.
    engine::GameObject* Get(const std::string& path) const
    {
        engine::Transform* found = root->transform()->Find(path);
        EXPECT_TRUE(found) << path;
        return found ? found->gameObject() : nullptr;
    }
    // The quest's start list.
    BaseQuestExecution::List& StartList() { return story->quests[0].startQuest; }
    // The quest's finish list.
    BaseQuestExecution::List& FinishList() { return story->quests[0].finishQuest; }
    // The first step of the start list as its kind.
    template <class T> T& FirstStep()
    {
        auto* step = dynamic_cast<T*>(StartList().at(0).get());
        EXPECT_TRUE(step);
        return *step;
    }
    // Runs a list as the story runs it for "Q-1" of "Story0".
    static void Run(const BaseQuestExecution::List& list) { QuestExecutionsExtension::ExecuteAll(list, "Story0", "Q-1"); }
    // The Lp balance.
    static float Lp() { return GameManager::Instance()->moneyLp(); }
    // Number of bag (or hand) slots holding the item, whatever their property text.
    static int Stock(const std::string& id, InventoryType where = InventoryType::GlobalBag)
    {
        return InventoryManager::Instance()->GetItemStock(DataManager::Instance()->GetBuildItemData(id), where);
    }
    // Puts count copies of the item into the bag (or hand).
    static void Give(const std::string& id, int count, InventoryType where = InventoryType::GlobalBag)
    {
        int leftover = 0;
        InventoryManager::Instance()->AddItem(DataManager::Instance()->GetBuildItemData(id), leftover, {}, where, ItemChangeSource::System,
                                              count);
    }
    // True when the points are within a hundredth on each axis.
    static bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(0.01f))); }

    engine::GameObject* root = nullptr;
    QuestStepsHolder* story = nullptr;

private:
    static constexpr const char* kTree = R"({"name": "Fixture", "children": [
        {"name": "Anchor", "id": "anchor", "transform": {"position": [10, 1, 5], "rotation": [0, 90, 0]}},
        {"name": "Parent", "id": "parent", "transform": {"position": [1, 2, 3]}},
        {"name": "Spot", "id": "spot", "transform": {"position": [4, 0, 6], "rotation": [0, 180, 0]}},
        {"name": "NPC", "id": "npc", "active": false, "components": [
            {"type": "NPCControllerScript", "id": "npcController", "fields": {"targetMinDist": 0.5, "questUtility": {"ref": "npcUtility"}}},
            {"type": "NPCQuestUtility", "id": "npcUtility", "fields": {"interactionTrigger": {"ref": "npcTalk"},
                "giveItemInteraction": {"ref": "npcGive"}, "payMoneyInteraction": {"ref": "npcPay"}}}],
         "children": [
            {"name": "Talk", "id": "npcTalk"},
            {"name": "Give", "active": false, "components": [
                {"type": "OnTriggerGiveItem", "id": "npcGive", "fields": {"requiredItemProperties": ["old"]}}]},
            {"name": "Pay", "active": false, "components": [{"type": "OnTriggerPayMoney", "id": "npcPay"}]}]},
        {"name": "Gate", "components": [{"type": "OnTriggerGiveItem", "id": "gate", "fields": {"requiredItemProperties": ["old"]}}]},
        {"name": "Till", "components": [{"type": "OnTriggerPayMoney", "id": "till", "fields": {"valueNeeded": 5}}]},
        {"name": "Statue", "components": [{"type": "Animator", "id": "statueAnimator", "fields": {"parameters": ["idle"]}}]},
        {"name": "Crate", "id": "crate", "active": false, "transform": {"position": [0, 0, -3]}},
        {"name": "Story", "components": [{"type": "QuestStepsHolder", "id": "story", "fields": {}}]}]})";
};
