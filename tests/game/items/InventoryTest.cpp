/*
 * Tests the hand and bag inventories through the manager's own calls: adding, removing, moving,
 * sorting, saving, loading and jar notices. The fixture takes the shared manager from Instance()
 * before each of its tests and shuts the loop down afterwards, so slots and listeners do not pass
 * from one test to the next. Listeners append to local variables, which lets a test check both
 * that an event was raised and in what order. The last test uses no fixture, because it has to set
 * the size fields before its manager becomes active.
 */
#include "../../engine/core/LogCapture.h"
#include "FeedLines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "game/core/DataManager.h"
#include "game/interface/PlayerNotices.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/museum/monsters/MonsterManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Type = InventoryType;

class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override { inventory = InventoryManager::Instance(); }
    void TearDown() override { engine::Loop::Shutdown(); }
    static std::shared_ptr<BuildSystem::BuildItem> Item(const std::string& id) { return DataManager::Instance()->GetBuildItemData(id); }
    // Fills every bag slot but the given number.
    void FillBagLeaving(int free)
    {
        // Expects an empty bag: with 50 slots and free = 2 it asks for 48 boxes. Items go into the
        // first free slots, so the free ones are at the end, here 48 and 49. The leftover is
        // ignored because the amount fits by construction.
        int leftover = 0;
        inventory->AddItem(Item("box"), leftover, {}, Type::GlobalBag, ItemChangeSource::System,
                           inventory->MaxGlobalBagItemAmount() - free);
    }
    // The item IDs of the slots, "-" for empty ones.
    static std::vector<std::string> Ids(const std::vector<ItemDataRuntime>& slots, int from, int to)
    {
        // Covers the slots from "from" up to but not including "to". The index is not checked, so
        // "to" must not exceed the number of slots.
        std::vector<std::string> ids;
        for (int i = from; i < to; ++i) ids.push_back(slots[i].ItemData ? slots[i].ItemData->ItemID() : "-");
        return ids;
    }

    InventoryManager* inventory = nullptr;
};

TEST_F(InventoryTest, AddingMoreCopiesThanRoomKeepsThosePlacedAndReportsTheLeftover)
{
    // The boxes take slots 0 to 47, so the chairs can only land in 48 and 49.
    FillBagLeaving(2);
    std::vector<int> added;
    inventory->onListGlobalBagItemAdded.AddListener([&](int slot, ItemChangeSource) { added.push_back(slot); });
    int leftover = 0;
    // Three chairs meet two free slots: two are placed and stay placed, one is reported as
    // leftover, and the result is false because not everything fitted. A false result therefore
    // does not mean the bag is unchanged.
    EXPECT_FALSE(inventory->AddItem(Item("chair"), leftover, {}, Type::GlobalBag, ItemChangeSource::System, 3));
    EXPECT_EQ(leftover, 1);
    EXPECT_EQ(added, (std::vector<int>{48, 49}));
    EXPECT_EQ(inventory->GetItemStock(Item("chair")), 2);
    EXPECT_TRUE(inventory->CheckInventoryIsFull());
}

TEST_F(InventoryTest, AddingNoItemPlacesNothingAndSaysSo)
{
    int added = 0;
    inventory->onListGlobalBagItemAdded.AddListener([&](int, ItemChangeSource) { ++added; });
    // Starts at 0 so that the 2 seen afterwards must have been written by the call. With a null
    // item the whole requested amount counts as left over.
    int leftover = 0;
    EXPECT_FALSE(inventory->AddItem(nullptr, leftover, {}, Type::GlobalBag, ItemChangeSource::System, 2));
    EXPECT_EQ(leftover, 2);
    EXPECT_EQ(added, 0);
}

TEST_F(InventoryTest, RoomChecksCountEmptySlotsAndPreferTheBag)
{
    FillBagLeaving(1);
    // The number is how many empty slots the caller needs, so "full" is relative: with one slot
    // free the bag is full for 2 items but not for 1.
    EXPECT_TRUE(inventory->CheckInventoryIsFull(Type::GlobalBag, nullptr, 2));
    EXPECT_FALSE(inventory->CheckInventoryIsFull(Type::GlobalBag, nullptr, 1));
    Type found = Type::GlobalBag;
    EXPECT_TRUE(inventory->CheckAllInventoryAnyAvailable(found, nullptr, 1));
    EXPECT_EQ(found, Type::GlobalBag);
    // The bag is tried first and has one slot, too few for 2, so the answer moves on to the empty
    // hand.
    EXPECT_TRUE(inventory->CheckAllInventoryAnyAvailable(found, nullptr, 2));
    EXPECT_EQ(found, Type::Hand);
    // Neither inventory has 9 empty slots. The variable still reads Hand after the failure, so a
    // caller must go by the returned bool before using it.
    EXPECT_FALSE(inventory->CheckAllInventoryAnyAvailable(found, nullptr, 9));
    EXPECT_EQ(found, Type::Hand);
    // The value 5 names no inventory, and the answer is a null pointer, which callers have to
    // check before they dereference it.
    EXPECT_EQ(inventory->GetListInventory(static_cast<Type>(5)), nullptr);
}

TEST_F(InventoryTest, RemovingByIdStopsAtTheFirstMissAndKeepsWhatWasRemoved)
{
    int leftover = 0;
    // Only one lamp is held, while two are asked for below. The first removal succeeds and raises
    // its event, the second finds nothing, and the call returns false without putting the first
    // lamp back.
    inventory->AddItem(Item("lamp"), leftover);
    int destroyed = 0;
    inventory->onListGlobalBagItemDestroyed.AddListener([&](int, ItemChangeSource) { ++destroyed; });
    EXPECT_FALSE(inventory->DestroyItem("lamp", Type::GlobalBag, ItemChangeSource::System, 2));
    EXPECT_FALSE(inventory->HasItem("lamp"));
    EXPECT_EQ(destroyed, 1);
    // With no lamp left the call returns 0 and raises nothing, so the counter stays at 1.
    EXPECT_EQ(inventory->DestroyItemTypeAll(Item("lamp")), 0);
    EXPECT_EQ(destroyed, 1);
    // The bag has slots 0 to 49, so 50 is the first index past the end and -1 the first before the
    // start. Both are refused.
    EXPECT_FALSE(inventory->DestroyItem(50));
    EXPECT_FALSE(inventory->DestroyItem(-1));
}

TEST_F(InventoryTest, MovingSwapsAcrossTheInventoriesAndRaisesEachSide)
{
    // Only the jar carries a property text, so the checks after the swap can tell whether the text
    // travels with its item.
    inventory->AddItemToSlot(Item("jar-sealed"), 2, "emberling|3", Type::Hand);
    inventory->AddItemToSlot(Item("chair"), 7, "", Type::GlobalBag);
    // All three listeners write to one list, which makes the order between the different events
    // part of the check.
    std::vector<std::string> raised;
    inventory->onListHandItemMoved.AddListener(
        [&](int slot, ItemChangeSource s) { raised.push_back("hand " + std::to_string(slot) + " " + std::to_string(int(s))); });
    inventory->onListGlobalBagItemMoved.AddListener([&](int slot, ItemChangeSource) { raised.push_back("bag " + std::to_string(slot)); });
    inventory->onRuntimeItemMoved().AddListener(
        [&](Type, int from, Type, int to) { raised.push_back(std::to_string(from) + ">" + std::to_string(to)); });
    inventory->MoveItem(2, Type::Hand, 7, Type::GlobalBag);
    // The source side is raised first, then the target side, then the combined event. In "hand 2
    // 2" the first number is the slot and the second the numeric value of the change source.
    EXPECT_EQ(raised, (std::vector<std::string>{"hand 2 2", "bag 7", "2>7"}));
    EXPECT_EQ(inventory->GetItemRuntime(2, Type::Hand)->ItemData->ItemID(), "chair");
    EXPECT_EQ(inventory->GetItemRuntime(2, Type::Hand)->ItemProperties, "");
    EXPECT_EQ(inventory->GetItemRuntime(7)->ItemProperties, "emberling|3");
    // The slot number belongs to the place and not to the item: the jar came from hand slot 2 but
    // now reports 7.
    EXPECT_EQ(inventory->GetItemRuntime(7)->ItemSlot, 7);
    inventory->MoveItem(7, Type::GlobalBag, 0, Type::GlobalBag);
    EXPECT_TRUE(inventory->GetItemRuntime(7)->IsEmpty()) << "a drop onto an empty slot moves the item";
}

TEST_F(InventoryTest, SortingAPageLeavesTheRestAndPutsEmptySlotsLast)
{
    // Grows the bag from 50 to 60 slots, so that slots 50 to 59 form a partly filled second page.
    inventory->AddSlotAmount(10);
    // Stops the test here if the bag did not grow, since the code below reads indexes up to 59.
    ASSERT_EQ(inventory->SaveListItemSlotAmount(Type::GlobalBag), 60);
    inventory->AddItemToSlot(Item("box"), 3, "");
    inventory->AddItemToSlot(Item("box"), 51, "");
    inventory->AddItemToSlot(Item("jar"), 53, "");
    inventory->AddItemToSlot(Item("chair"), 55, "");
    inventory->AddItemToSlot(Item("jar-sealed"), 57, "emberling|2");
    // The range ends at 100 although the bag has only 60 slots, so the sort has to stop at the
    // bag's end. The box in slot 3 lies outside the range and must not move.
    inventory->SortItem(Type::GlobalBag, ItemSortType::ItemType, true, 50, 100);
    auto& bag = *inventory->GetListInventory(Type::GlobalBag);
    EXPECT_EQ(Ids(bag, 0, 5), (std::vector<std::string>{"-", "-", "-", "box", "-"}));
    const auto page = Ids(bag, 50, 60);
    // The order between box and chair is left open here; the check only needs both of them before
    // the two jars.
    EXPECT_TRUE(page[0] != "-" && page[1] != "-" && page[2] == "jar-sealed" && page[3] == "jar") << page[2] << page[3];
    EXPECT_EQ(std::vector<std::string>(page.begin() + 4, page.end()), std::vector<std::string>(6, "-"));
    // Sorting moves items between slots, yet each slot must keep its own index, both inside and
    // outside the sorted range.
    for (int i = 0; i < 60; ++i) EXPECT_EQ(bag[i].ItemSlot, i);
    // Without a range the whole bag is sorted. Its five items gather in slots 0 to 4, which is why
    // slot 5 is the first one expected to be empty.
    inventory->SortItem(Type::GlobalBag, ItemSortType::ItemType, false);
    EXPECT_EQ(Ids(bag, 0, 2), (std::vector<std::string>{"jar", "jar-sealed"})) << "with the flag clear empty jars lead";
    EXPECT_EQ(Ids(bag, 5, 6), (std::vector<std::string>{"-"}));
}

TEST_F(InventoryTest, SavedBagSizesAreClampedAtBothEnds)
{
    // Each pair is a saved size and the size used: 30 and -7 rise to 50, 60 and 1000 are kept, and
    // 2000000000 drops to 1000.
    const std::vector<std::pair<int, int>> cases{{30, 50}, {60, 60}, {-7, 50}, {1000, 1000}, {2000000000, 1000}};
    for (const auto& [saved, expected] : cases) {
        inventory->LoadListItemSlotAmount(Type::GlobalBag, saved);
        EXPECT_EQ(inventory->MaxGlobalBagItemAmount(), expected) << saved;
    }
    // A loaded hand size has a lower floor than the bag: -3 becomes 0.
    inventory->LoadListItemSlotAmount(Type::Hand, -3);
    EXPECT_EQ(inventory->MaxHandItemAmount(), 0);
}

TEST_F(InventoryTest, LoadingSetsBadRecordsAsideOnceAndSavingSkipsNothingElse)
{
    // With 50 slots, the chair for slot 55 and the unknown "ghost" are set aside as they are read.
    // The chair in slot 4 follows only when the later box takes its slot. The record with an empty
    // ID is dropped and not saved back. Saving writes the set-aside records in that order, then
    // the bag's items by slot.
    inventory->LoadListItem(
        Type::GlobalBag,
        {{"chair", 4, ""}, {"chair", 55, ""}, {"ghost", 1, ""}, {"", 2, ""}, {"jar-sealed", 9, "frostfin|4"}, {"box", 4, ""}});
    EXPECT_EQ(inventory->SaveListItem(Type::GlobalBag), (std::vector<ItemDataWithPropertiesSaveData>{{"chair", 55, ""},
                                                                                                     {"ghost", 1, ""},
                                                                                                     {"chair", 4, ""},
                                                                                                     {"box", 4, ""},
                                                                                                     {"jar-sealed", 9, "frostfin|4"}}))
        << "records that do not fit are kept, ahead of the bag's own";
    // Slot 0 is free at this point, so a missing lamp shows that the second load was ignored, not
    // that it lost its slot to another item.
    inventory->LoadListItem(Type::GlobalBag, {{"lamp", 0, ""}});
    EXPECT_FALSE(inventory->HasItem("lamp")) << "a bag loads once per manager";
    // The flag sits on the item data that the registry hands out for "lamp", not on a slot, so it
    // applies to every lamp and is cleared again below.
    Item("lamp")->dontSaveObject = true;
    inventory->AddItemToSlot(Item("lamp"), 0, "", Type::Hand);
    EXPECT_TRUE(inventory->SaveListItem(Type::Hand).empty());
    Item("lamp")->dontSaveObject = false;
}

TEST_F(InventoryTest, AJarAnnouncesItsMonsterInTheSavedLanguageAndOtherwiseItsOwnName)
{
    FeedLines feed;
    // Joined before the first add, since only notices sent while the feed is registered reach it.
    // Being declared after the feed, the handle is also destroyed before it.
    Registration<PlayerNotices>::Handle feedJoin(&feed);
    MonsterManager::Instance()->Initialize();
    int leftover = 0;
    // The final argument asks for a notice. The monster "emberling" at tier 3 is announced by
    // name, while an unknown ID ("nobody") or a tier that is no number ("x") falls back to the
    // jar's own name key.
    inventory->AddItem(Item("jar-sealed"), leftover, "emberling|3", Type::GlobalBag, ItemChangeSource::System, 1, true);
    inventory->AddItem(Item("jar-sealed"), leftover, "nobody|3", Type::GlobalBag, ItemChangeSource::System, 1, true);
    inventory->AddItem(Item("jar-sealed"), leftover, "emberling|x", Type::GlobalBag, ItemChangeSource::System, 1, true);
    EXPECT_EQ(feed.lines, (std::vector<std::string>{"/Emberling - Tier 3", "item-jar-sealed-name/", "item-jar-sealed-name/"}));
}

TEST(InventoryAuthoredSizes, SlotCountsFromContentAreBoundedWithAnErrorNamingTheField)
{
    // Holds the sizes written to the fields, the sizes expected in use and the error texts. An
    // error entry may be just a part of the logged message.
    struct Case {
        int hand, bag;
        int handUsed, bagUsed;
        std::vector<const char*> errors;
    };
    const std::vector<Case> cases{
        {8, 50, 8, 50, {}},
        {0, 49, 1, 50, {"_maxHandItemAmount 0 is outside 1 to 1000", "_maxGlobalBagItemAmount 49 is outside 50 to 1000"}},
        {2147483647, -1, 1000, 50, {"_maxHandItemAmount 2147483647 is outside 1 to 1000", "_maxGlobalBagItemAmount -1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        // Created anew for each case, so an error logged by an earlier case cannot satisfy a later
        // check.
        LogCapture log;
        engine::GameObject* object = engine::GameObject::Create("InventoryManager");
        // The object stays inactive while the component is added and its fields are filled, so
        // activation below already finds the case's values. Filling them after activation would be
        // too late for the bounds check.
        object->SetActive(false);
        auto* inventory = object->AddComponent<InventoryManager>();
        inventory->_maxHandItemAmount = c.hand;
        inventory->_maxGlobalBagItemAmount = c.bag;
        object->SetActive(true);
        EXPECT_EQ(inventory->MaxHandItemAmount(), c.handUsed);
        EXPECT_EQ(inventory->MaxGlobalBagItemAmount(), c.bagUsed);
        EXPECT_FALSE(inventory->CheckInventoryIsFull(Type::Hand)) << "the hand has room for a picked item";
        for (const char* error : c.errors) EXPECT_TRUE(log.HasError(error)) << error;
        // Sizes within the limits must leave the log empty, not merely free of the errors listed
        // in the other cases.
        if (c.errors.empty()) {
            EXPECT_TRUE(log.lines().empty());
        }
        // Done within the loop because there is no fixture to do it: the next case needs to create
        // its own manager with no earlier one alive.
        engine::Loop::Shutdown();
    }
}

} // namespace
