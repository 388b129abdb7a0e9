/*
 * Checks that chests keep their contents across a save and a restart, that records merge by chest
 * ID, and that the registry tracks the open chest. StartScene builds the store, the game manager,
 * the registry and its chests, then runs frames so they load. A test that restarts calls Restart
 * and then StartScene again, so contents found in the second run can only come from what was
 * stored. Contents must be written with SaveAllData before that.
 */
#include "game/items/inventory/Chest.h"

#include "../../engine/core/LogCapture.h"
#include "../core/StoreTest.h"
#include "engine/core/Transform.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/items/inventory/ChestSceneInstance.h"

#include <string>
#include <vector>

namespace {

class ChestTest : public StoreTest {
protected:
    // A chest as authored: object name, ID and slot count.
    struct Authored {
        std::string name, id;
        int slots = 10;
    };
    // A store, a game manager, the chest registry and the chests, loaded.
    std::vector<Chest*> StartScene(const std::vector<Authored>& chests)
    {
        scene = {MakeStore()->gameObject(), engine::GameObject::Create("GameManager")};
        scene[1]->AddComponent<GameManager>();
        engine::GameObject* root = engine::GameObject::Create("Chests");
        scene.push_back(root);
        root->AddComponent<ChestSceneInstance>();
        std::vector<Chest*> made;
        for (const Authored& chest : chests) {
            engine::GameObject* object = engine::GameObject::Create(chest.name);
            // The parent is set before the component is added, since a chest without an ID derives
            // one from its place, as in "Chests/Left".
            object->transform()->SetParent(root->transform());
            made.push_back(object->AddComponent<Chest>());
            // Written after AddComponent but before any frame runs, so the chest has to read its
            // ID and slot count no earlier than its first frame.
            made.back()->_chestID = chest.id;
            made.back()->_maxSlotAmount = chest.slots;
        }
        Frames(3);
        return made;
    }

    // Holds the top-level objects only; the chests are children of the "Chests" root and go with
    // it.
    std::vector<engine::GameObject*> scene;
    // Ends the run: the store, the game manager and the chests are gone; the preferences stay.
    void Restart()
    {
        for (engine::GameObject* object : scene) engine::Object::Destroy(object);
        Frames();
    }
    static std::shared_ptr<BuildSystem::BuildItem> Item(const std::string& id) { return DataManager::Instance()->GetBuildItemData(id); }
};

TEST_F(ChestTest, AFilledChestIsFoundAgainAfterARestartUnderItsID)
{
    auto chests = StartScene({{"Chest A", "chest-a"}, {"Chest B", "chest-b"}});
    int leftover = 0;
    EXPECT_TRUE(chests[1]->AddItem(Item("jar-sealed"), leftover, "mossback|2"));
    chests[1]->AddItemToSlot(Item("lamp"), 9, "");
    // Slots 0 and 9 are taken, so 8 of the 10 boxes fit and 2 are left over.
    EXPECT_FALSE(chests[1]->AddItem(Item("box"), leftover, {}, ItemChangeSource::System, 10));
    EXPECT_EQ(leftover, 2);
    chests[1]->DestroyItem("box", ItemChangeSource::System, 8);
    OfflineDataManager::Instance()->SaveAllData(true, false, false);
    Restart();

    // The new chest comes first, so matching records by position instead of ID would hand each
    // chest the wrong contents.
    chests = StartScene({{"Chest New", "chest-new"}, {"Chest A", "chest-a"}, {"Chest B", "chest-b"}});
    Chest& b = *chests[2];
    EXPECT_EQ(b.ListChestItem()[0].ItemData->ItemID(), "jar-sealed");
    EXPECT_EQ(b.ListChestItem()[0].ItemProperties, "mossback|2");
    EXPECT_EQ(b.ListChestItem()[9].ItemData->ItemID(), "lamp");
    EXPECT_EQ(b.GetItemStock(Item("box")), 0);
    EXPECT_FALSE(chests[0]->HasItem("jar-sealed"));
    EXPECT_FALSE(chests[1]->HasItem("lamp"));
}

TEST_F(ChestTest, SavingMergesByIdAndKeepsOtherScenesChests)
{
    PlayerData_Storage saved;
    // The first record belongs to no chest in this scene and must survive the save untouched.
    saved.chestDataList = {ChestSaveData{"Museum_chest", {{"chair", 0, ""}}},
                           ChestSaveData{"chest-a", {{"lamp", 1, ""}, {"lamp", 12, ""}}}};
    PutText(PlayerRecordCodec::Write(saved));
    auto chests = StartScene({{"Chest A", "chest-a"}});
    EXPECT_EQ(chests[0]->GetItemStock(Item("lamp")), 1) << "slot 12 lies outside a 10-slot chest";
    chests[0]->DestroyItemTypeAll(Item("lamp"));
    OfflineDataManager::Instance()->SaveAllData(true, false, false);
    const auto stored = StoredRecord().chestDataList;
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].ChestID, "Museum_chest");
    EXPECT_EQ(stored[1], (ChestSaveData{"chest-a", {{"lamp", 12, ""}}}))
        << "an emptied chest replaces its older record, keeping only the lamp set aside past its end";
}

TEST_F(ChestTest, AChestWithoutAnIdTakesOneFromItsPlaceThatOtherChestsDoNotMove)
{
    auto first = StartScene({{"Left", ""}, {"Right", ""}, {"Right", ""}});
    const std::string id = first[0]->ChestID();
    EXPECT_NE(id.find("Chests/Left"), std::string::npos) << id;
    EXPECT_NE(first[1]->ChestID(), first[2]->ChestID());
    Restart();
    // "Added" moves "Left" from first to second child, which must not change its derived ID.
    auto second = StartScene({{"Added", ""}, {"Left", ""}, {"Right", ""}, {"Right", ""}});
    EXPECT_EQ(second[1]->ChestID(), id);
}

TEST_F(ChestTest, ASlotCountFromContentIsBoundedWithAnErrorNamingTheChestAndTheField)
{
    struct Case {
        int authored, used;
        const char* error;
    };
    // Covers both bounds, a value below the range, a negative one and the largest int; a null
    // error means none may be logged.
    const std::vector<Case> cases{
        {20, 20, nullptr},
        {1, 1, nullptr},
        {1000, 1000, nullptr},
        {0, 1, "chest 'chest-a': _maxSlotAmount 0 is outside 1 to 1000; 1 is used"},
        {-5, 1, "chest 'chest-a': _maxSlotAmount -5 is outside 1 to 1000; 1 is used"},
        {2147483647, 1000, "chest 'chest-a': _maxSlotAmount 2147483647 is outside 1 to 1000; 1000 is used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.authored);
        // Starts before the scene does, because the error is logged while the chest loads.
        LogCapture log;
        Chest& chest = *StartScene({{"Chest A", "chest-a", c.authored}})[0];
        EXPECT_EQ(chest.ListChestItem().size(), static_cast<size_t>(c.used));
        EXPECT_EQ(chest.MaxSlotAmount(), c.used);
        int leftover = 0;
        EXPECT_TRUE(chest.AddItem(Item("box"), leftover)) << "a bounded chest takes an item";
        if (c.error) {
            EXPECT_TRUE(log.HasError(c.error));
        } else {
            EXPECT_FALSE(log.HasError("_maxSlotAmount"));
        }
        // Ends each case by hand so the next builds its scene afresh; the framework calls TearDown
        // once more after the body, so it must bear a repeated call.
        TearDown();
    }
}

TEST_F(ChestTest, OpeningSelectsOnlyListedChestsAndClosingClears)
{
    auto chests = StartScene({{"Chest A", "chest-a"}});
    ChestSceneInstance* registry = ChestSceneInstance::Instance();
    chests[0]->Execute();
    EXPECT_EQ(registry->CurrChessSelected(), chests[0]);
    registry->CloseChest();
    EXPECT_EQ(registry->CurrChessSelected(), nullptr);
    // This chest is created outside the "Chests" root after the registry loaded, so it is not
    // listed and opening it selects nothing.
    Chest* late = engine::GameObject::Create("Late")->AddComponent<Chest>();
    late->_chestID = "late";
    late->OpenChest();
    EXPECT_EQ(registry->CurrChessSelected(), nullptr);
}

} // namespace
