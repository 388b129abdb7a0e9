/*
 * Tests two scene components used by quest steps. QuestDoneChecker switches a set of objects on or
 * off by whether all its quests are claimed, either when asked or on start once the game manager
 * has loaded. OnTriggerEnterEventQuest raises its event when the bag has enough free slots and
 * shows a banner otherwise. Claims are set directly on the manager's records, and results are read
 * from the objects' active flags, the event count and the noted banners.
 */
#include "QuestFixture.h"
#include "engine/core/GameObject.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/quests/steps/OnTriggerEnterEventQuest.h"
#include "game/quests/steps/QuestDoneChecker.h"

#include <string>
#include <vector>

namespace {

class QuestStepComponentsTest : public QuestFixture {
protected:
    // A checker of the quests over two objects that start active.
    QuestDoneChecker* Checker(const Ids& quests, bool checkOnStart = false)
    {
        auto* checker = engine::GameObject::Create("Checker")->AddComponent<QuestDoneChecker>();
        checker->checkOnStart = checkOnStart;
        checker->questToCheckIsCompleted = quests;
        // The empty entry in the middle has to be stepped over by the check. Shown leaves it out
        // as well, so three entries give two flags.
        checker->gameobjectsToActivate = {engine::GameObject::Create("Door"), nullptr, engine::GameObject::Create("Sign")};
        return checker;
    }
    // The active flags of the checker's set objects.
    static std::vector<bool> Shown(const QuestDoneChecker* checker)
    {
        std::vector<bool> shown;
        for (const auto& object : checker->gameobjectsToActivate)
            if (object) shown.push_back(object->activeSelf());
        return shown;
    }
    // Sets the flag without a real claim, so no reward, event or save gets in the way. The id must
    // have a record.
    static void Claim(QuestManager* quests, const std::string& id) { quests->GetQuestData(id)->isClaimed = true; }
};

TEST_F(QuestStepComponentsTest, TheCheckerShowsItsObjectsOnlyOnceEveryQuestIsClaimed)
{
    QuestManager* quests = Manager({Quest("A", 1), Quest("B", 1)});
    struct Case {
        Ids check;
        Ids claimed;
        bool shown;
    };
    // An empty list counts as done and shows the objects. An id without a definition can never be
    // claimed, so it keeps them hidden.
    const Case cases[] = {
        {{"A", "B"}, {"A"}, false},
        {{"A", "B"}, {"A", "B"}, true},
        {{}, {}, true},
        {{"A", "Unknown"}, {"A"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.check.size());
        // The manager is shared by the cases, so claims of the previous one are taken back first.
        for (const QuestData& record : quests->GetAllQuestDatas()) quests->GetQuestData(record.QuestID)->isClaimed = false;
        for (const std::string& id : c.claimed) Claim(quests, id);
        QuestDoneChecker* checker = Checker(c.check);
        // The first object starts opposite to the expected result, so a check that does nothing
        // fails in every case.
        checker->gameobjectsToActivate[0]->SetActive(!c.shown);
        checker->CheckQuestsCompleted();
        EXPECT_EQ(Shown(checker), (std::vector<bool>{c.shown, c.shown}));
    }
}

TEST_F(QuestStepComponentsTest, CheckingOnStartWaitsForTheGameManagersLoadAndSkipsACheckerGoneMeanwhile)
{
    StartScene();
    Frames(2);
    // As in the frames before the saved state is loaded.
    GameManager* game = GameManager::Instance();
    // The scene has already loaded, so the flag is put back to make the checkers wait.
    game->isFinishLoading = false;
    Manager({Quest("A", 1)});
    QuestDoneChecker* waiting = Checker({"A"}, true);
    QuestDoneChecker* gone = Checker({"A"}, true);
    Frames(2);
    EXPECT_EQ(Shown(waiting), (std::vector<bool>{true, true})) << "the game manager has not loaded";
    // Destroyed while its check is still pending: the wait must end without touching the lost
    // checker once the flag turns true.
    engine::Object::Destroy(gone->gameObject());
    Frames();
    game->isFinishLoading = true;
    Frames(2);
    // Quest A is unclaimed, so the objects turning inactive shows that the delayed check has run.
    EXPECT_EQ(Shown(waiting), (std::vector<bool>{false, false}));
}

TEST_F(QuestStepComponentsTest, TheQuestTriggerRaisesItsEventOnlyWhileTheBagHasTheFreeSlotsItNeeds)
{
    InventoryManager* inventory = InventoryManager::Instance();
    int leftover = 0;
    // Fills the bag to two below its maximum, so needs of 0 and 2 are met and a need of 3 is
    // refused with the banner.
    inventory->AddItem(DataManager::Instance()->GetBuildItemData("box"), leftover, {}, InventoryType::GlobalBag, ItemChangeSource::System,
                       inventory->MaxGlobalBagItemAmount() - 2);
    auto* trigger = engine::GameObject::Create("Quest Trigger")->AddComponent<OnTriggerEnterEventQuest>();
    int raised = 0;
    trigger->genericEvent.AddListener(trigger, [&raised] { ++raised; });
    for (int need : {0, 2, 3}) {
        SCOPED_TRACE(need);
        trigger->needEmptyInventorySlot = need;
        raised = 0;
        notices.banners.clear();
        trigger->Execute();
        EXPECT_EQ(raised, need <= 2 ? 1 : 0);
        EXPECT_EQ(notices.banners, need <= 2 ? Ids{} : Ids{"popup-inventory-full@3"});
    }
}

} // namespace
