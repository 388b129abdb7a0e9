/*
 * Checks buying, unlocking, selling, trashing and resetting items against a running store,
 * inventory and chest. A test sets the balance and the bag, calls the trigger's method directly,
 * and then compares three things: the live managers, the notices recorded by a fake, and the
 * record read back from storage. Several checks read that record right after the call, with no
 * save of their own, because the action itself has to save. Missing money, level or room must
 * leave everything as it was.
 */
#include "../core/StoreTest.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/items/inventory/Chest.h"
#include "game/items/inventory/ChestSceneInstance.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/museum/cases/DisplayCaseMonsterValueData.h"
#include "game/museum/monsters/JarScript.h"
#include "game/museum/shop/AddBagInventorySlotScript.h"
#include "game/museum/shop/DestroyBuildItemScript.h"
#include "game/museum/shop/InteractionResetSpecialLimitedItem.h"
#include "game/museum/shop/OnTriggerBuyBuildItem.h"
#include "game/museum/shop/OnTriggerBuyUnlock.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/held/PickupPlaceScript.h"
#include "game/player/held/PlacedObjectStorage.h"
#include "support/RewardFakes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Item = std::shared_ptr<BuildSystem::BuildItem>;

// A loaded scene: the store, the game manager, the item registry, a saving placed-object storage and a chest.
class ShopTest : public StoreTest {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        // The fakes join before any manager exists, so they are already in place while the scene
        // starts up.
        noticesJoin.Join(&notices);
        monstersJoin.Join(&monsters);
        MakeStore();
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        storage = engine::GameObject::Create("Placed")->AddComponent<PlacedObjectStorage>();
        storage->saveGroundObjInThisScene = true;
        engine::GameObject* chests = engine::GameObject::Create("Chests");
        chests->AddComponent<ChestSceneInstance>();
        engine::GameObject* chestObject = engine::GameObject::Create("Chest");
        chestObject->transform()->SetParent(chests->transform());
        chest = chestObject->AddComponent<Chest>();
        // The ID is set before the first frame runs, so the chest starts with it.
        chest->_chestID = "chest-live";
        Frames(3);
        // The instances are looked up only after three frames, once the new components have had
        // time to start.
        inventory = InventoryManager::Instance();
        game = GameManager::Instance();
    }
    void TearDown() override
    {
        // The fakes leave before the base class tears the scene down, so nothing reaches them
        // during the teardown.
        noticesJoin.Leave();
        monstersJoin.Leave();
        StoreTest::TearDown();
    }
    static Item ItemOf(const std::string& id) { return DataManager::Instance()->GetBuildItemData(id); }
    // Money can only be added, so the difference is: going from 200 to 79 adds -121.
    void SetLp(float value) { game->AddCurrency(CurrencyType::Lp, value - game->GetCurrency(CurrencyType::Lp), false); }
    // A copy of the item's object put down under the storage, tagged as a pickable.
    engine::GameObject* Placed(const std::string& id)
    {
        // The object is made as a child of the storage, where the saved ground list is expected to
        // find it.
        engine::GameObject* made = ItemOf(id)->Prefab()->Instantiate(storage->transform());
        made->SetTag("GeneralPickables");
        return made;
    }
    // True when a saved ground list of the record (the store or a stored record) holds the item.
    template <class Record> static bool HasGround(const Record& record, const std::string& id)
    {
        return std::any_of(record.groundItemsList.begin(), record.groundItemsList.end(), [&](const ItemGroundedWithSceneName& scene) {
            return std::any_of(scene.groundItemList.begin(), scene.groundItemList.end(),
                               [&](const ItemGroundedWithPropertiesSaveData& r) { return r.ItemID == id; });
        });
    }
    // True when a saved chest of the record holds the item.
    template <class Record> static bool HasChest(const Record& record, const std::string& id)
    {
        return std::any_of(record.chestDataList.begin(), record.chestDataList.end(), [&](const ChestSaveData& saved) {
            return std::any_of(saved.ListChestItem.begin(), saved.ListChestItem.end(),
                               [&](const ItemDataWithPropertiesSaveData& r) { return r.ItemID == id; });
        });
    }
    // Adds the bag's full size less the given number of boxes, so the bag has to be empty
    // beforehand for exactly that many slots to stay free.
    void FillBagLeaving(int free)
    {
        int leftover = 0;
        inventory->AddItem(ItemOf("box"), leftover, {}, InventoryType::GlobalBag, ItemChangeSource::System,
                           inventory->MaxGlobalBagItemAmount() - free);
    }

    RecordedNotices notices;
    ContentMonsters monsters;
    // Declared after the fakes, so the handles are destroyed before the objects they registered.
    Registration<PlayerNotices>::Handle noticesJoin;
    Registration<MonsterRegistry>::Handle monstersJoin;
    PlacedObjectStorage* storage = nullptr;
    Chest* chest = nullptr;
    InventoryManager* inventory = nullptr;
    GameManager* game = nullptr;
};

TEST_F(ShopTest, BuyingAnItemNeedsTheMoneyAndARoomAndPaysOnlyThen)
{
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<OnTriggerBuyBuildItem>();
    counter->_item = ItemOf("paint-can");
    counter->applyItemProperty = "paint-green";
    Frames();
    EXPECT_EQ(counter->interactionNameStringID, "item-paint-can-name");

    // The can costs 80, as the drop from 200 to 120 further down shows, so 79 is one short.
    SetLp(79.0f);
    counter->Execute();
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"popup-no-money@3"}));
    EXPECT_EQ(inventory->GetItemStock(counter->_item), 0);

    SetLp(200.0f);
    FillBagLeaving(0);
    counter->Execute();
    EXPECT_EQ(notices.banners.back(), "popup-inventory-full@3");
    // With enough money but no room the balance must stay whole: the room is checked before
    // anything is paid.
    EXPECT_FLOAT_EQ(game->GetCurrency(CurrencyType::Lp), 200.0f);

    // Slot 7 is now the only free one, so the item bought next has to land there.
    inventory->DestroyItem(7);
    counter->Execute();
    EXPECT_FLOAT_EQ(game->GetCurrency(CurrencyType::Lp), 120.0f);
    ASSERT_EQ(inventory->GetItemRuntime(7)->ItemData, counter->_item);
    EXPECT_EQ(inventory->GetItemRuntime(7)->ItemProperties, "paint-green");
    // One entry only: the two refused attempts put nothing in the feed.
    EXPECT_EQ(notices.feed, (std::vector<std::string>{"popup-obtain-item/item-paint-can-name/"}));
}

TEST_F(ShopTest, AnUnlockChecksTheLevelThenTheBalanceAndStaysBought)
{
    auto* house = engine::GameObject::Create("House");
    auto* sign = engine::GameObject::Create("For Sale");
    auto* trigger = engine::GameObject::Create("Unlock");
    trigger->AddComponent<engine::BoxCollider>();
    auto* unlock = trigger->AddComponent<OnTriggerBuyUnlock>();
    unlock->unlockableID = "unlock-rumah";
    unlock->price = 500.0f;
    unlock->popularityLevelRequirement = 99;
    unlock->activeBeforeUnlocked = {sign};
    unlock->activeAfterUnlocked = {house};
    int raised = 0;
    unlock->OnUnlocked.AddListener([&] { ++raised; });
    // The first frames apply the state before the purchase: the sign shows and the house is
    // hidden.
    Frames(2);
    EXPECT_FALSE(house->activeSelf());
    EXPECT_TRUE(sign->activeSelf());

    // The balance is twice the price, so the level alone can be what stops this attempt.
    SetLp(1000.0f);
    unlock->Execute();
    EXPECT_FLOAT_EQ(game->GetCurrency(CurrencyType::Lp), 1000.0f) << "below the level takes no money";
    EXPECT_FALSE(unlock->IsUnlocked());

    unlock->popularityLevelRequirement = 0;
    SetLp(499.0f);
    unlock->Execute();
    // The list holds just this one banner, so the refusal for the level added none to it.
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"popup-no-money@3"}));

    SetLp(500.0f);
    unlock->Execute();
    EXPECT_FLOAT_EQ(game->GetCurrency(CurrencyType::Lp), 0.0f) << "a balance equal to the price is enough";
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(house->activeSelf());
    EXPECT_FALSE(sign->activeSelf());
    EXPECT_FALSE(trigger->GetComponent<engine::BoxCollider>()->enabled());
    // The test has not asked for a save, so the purchase has stored the unlock itself.
    EXPECT_EQ(StoredRecord().buyableUnlockedList, (std::vector<std::string>{"unlock-rumah"}));

    SetLp(500.0f);
    // Execute is called directly, past the disabled collider, so the unlock has to refuse by its
    // own state.
    unlock->Execute();
    EXPECT_FLOAT_EQ(game->GetCurrency(CurrencyType::Lp), 500.0f) << "an unlock is bought once";
    EXPECT_EQ(raised, 1);
}

TEST_F(ShopTest, SellPricesFollowTheCurrencyAndTheJarsMonster)
{
    struct Case {
        const char* name;
        CurrencyType buy;
        float buyPrice, sellPrice;
        // Empty means the object is no jar at all, "-" a jar with nothing set in it, and anything
        // else is the jar's property string, the monster and its tier split by a bar.
        std::string jarMonster;
        float expected;
    };
    auto values = std::make_shared<DisplayCaseMonsterValueData>();
    // Tier 2 has a factor of 3, so a jar selling at 100 brings 300. Tier 4 has no row and stays at
    // 100.
    values->rarityValues = {{ItemRarity::Uncommon, 10.0f, {{2, 3.0f}}}};
    auto* sellBox = engine::GameObject::Create("Sell")->AddComponent<DestroyBuildItemScript>();
    sellBox->_monsterData = values;
    // In the first row the sell price tops the buy price in the same currency, and 30 is paid, a
    // tenth of the 300 it cost. With different currencies the two prices are not compared and the
    // full 500 stands. The jar rows also sell at 100 after buying at 10, yet are not cut down, not
    // even the empty jar.
    for (const Case& c : std::vector<Case>{{"sell above buy, one currency", CurrencyType::Lp, 300, 500, "", 30},
                                           {"crystal buy, Lp sell", CurrencyType::Crystal, 300, 500, "", 500},
                                           {"plain", CurrencyType::Lp, 40, 20, "", 20},
                                           {"jar, tier row", CurrencyType::Lp, 10, 100, "mossback|2", 300},
                                           {"jar, no tier row", CurrencyType::Lp, 10, 100, "mossback|4", 100},
                                           {"empty jar", CurrencyType::Lp, 10, 100, "-", 100}}) {
        auto item = std::make_shared<BuildSystem::BuildItem>();
        item->_itemPrices = {ItemPrice{}};
        item->_itemPrices[0].moneyType = c.buy;
        item->_itemPrices[0].buyPriceProtected = c.buyPrice;
        item->_itemPrices[0].sellPriceProtected = c.sellPrice;
        auto* object = engine::GameObject::Create("Thing");
        auto* pickable = object->AddComponent<PickablesScript>();
        pickable->itemToPlace = item;
        if (!c.jarMonster.empty()) {
            auto* jar = object->AddComponent<JarScript>();
            if (c.jarMonster != "-") jar->SetItemProperties(c.jarMonster);
        }
        EXPECT_FLOAT_EQ(sellBox->SellPrice(*pickable), c.expected) << c.name;
    }
}

TEST_F(ShopTest, ASoldOrTrashedObjectLeavesTheSavedGroundBeforeTheMoneyIsKept)
{
    auto* sellBox = engine::GameObject::Create("Sell")->AddComponent<DestroyBuildItemScript>();
    auto* bin = engine::GameObject::Create("Bin")->AddComponent<DestroyBuildItemScript>();
    // Turns this one into a bin, which removes objects without paying; the sell box keeps the
    // default.
    bin->_isSellItem = false;
    engine::GameObject* sold = Placed("box");
    engine::GameObject* trashed = Placed("chair");
    engine::GameObject* kept = Placed("lamp");
    kept->GetComponent<PickablesScript>()->isNotDestroyable = true;
    // Puts all three objects in the stored record first. The check below confirms it for the box,
    // since its absence after the sale would otherwise prove nothing.
    OfflineDataManager::Instance()->SaveAllData(true, false, false);
    ASSERT_TRUE(HasGround(StoredRecord(), "box"));
    const float lp = game->GetCurrency(CurrencyType::Lp);

    sellBox->DestroyItem(sold->GetComponent<engine::Collider>());
    // No frame has run since the sale, so the object must be out of the ground list by the time
    // the sale saves, not only once the engine has cleared it away. Otherwise a reload would give
    // back both the money and the box.
    EXPECT_FALSE(HasGround(StoredRecord(), "box")) << "the save right after the sale still held the sold object";
    EXPECT_FLOAT_EQ(game->GetCurrency(CurrencyType::Lp), lp + 20.0f);
    EXPECT_FLOAT_EQ(StoredRecord().money, lp + 20.0f);

    bin->DestroyItem(trashed->GetComponent<engine::Collider>());
    EXPECT_FALSE(HasGround(StoredRecord(), "chair"));
    EXPECT_FLOAT_EQ(game->GetCurrency(CurrencyType::Lp), lp + 20.0f) << "the bin pays nothing";

    bin->DestroyItem(kept->GetComponent<engine::Collider>());
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"popup-cannot-destroy@3"}));
    // Two more frames show that the refusal lasts for the lamp and that the sold box does not come
    // back into the record.
    Frames(2);
    EXPECT_TRUE(HasGround(StoredRecord(), "lamp"));
    EXPECT_FALSE(HasGround(StoredRecord(), "box"));
}

TEST_F(ShopTest, AnObjectStillInTheHandPassesThroughTheSellBox)
{
    auto* hand = engine::GameObject::Create("Hand")->AddComponent<PickupPlaceScript>();
    hand->objectParent = engine::GameObject::Create("Hand Parent")->transform();
    engine::GameObject* held = Placed("box");
    // Being a child of the hand's object parent is what marks the box as held, so it must neither
    // be paid for nor removed.
    held->transform()->SetParent(hand->objectParent.get());
    const float lp = game->GetCurrency(CurrencyType::Lp);
    engine::GameObject::Create("Sell")->AddComponent<DestroyBuildItemScript>()->DestroyItem(held->GetComponent<engine::Collider>());
    EXPECT_FLOAT_EQ(game->GetCurrency(CurrencyType::Lp), lp);
    EXPECT_TRUE(held->activeSelf());
}

TEST_F(ShopTest, RestoringLimitedItemsLeavesOneCopyAndRefusesBeforeRemovingWithoutRoom)
{
    OfflineDataManager* store = OfflineDataManager::Instance();
    // Only cup-a is claimed, so the vase is owed to the player and the lamp tied to cup-b is not.
    store->battleMonsterDataList = {{"cup-a", 3, true}, {"cup-b", 1, false}};
    // Four copies of the vase exist before the reset: on another scene's saved ground, in a saved
    // chest, in the live chest and on the ground of this scene.
    store->groundItemsList.push_back({"Elsewhere", {{"vase", {}, {}, ""}}});
    store->chestDataList.push_back({"chest-saved", {{"vase", 0, ""}}});
    int leftover = 0;
    chest->AddItem(ItemOf("vase"), leftover);
    Placed("vase");
    auto* reset = engine::GameObject::Create("Reset")->AddComponent<InteractionResetSpecialLimitedItem>();
    reset->battleCupItemToReset = {{"cup-a", ItemOf("vase")}, {"cup-b", ItemOf("lamp")}};

    // A full bag has to be noticed before the first copy is removed, or the player would lose
    // every vase and get none back.
    FillBagLeaving(0);
    reset->ResetItems();
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"reset-limited-item-popup-not-enough-inventory-slot@3"}));
    EXPECT_TRUE(chest->HasItem("vase")) << "a refused reset removed copies";
    EXPECT_TRUE(HasChest(*store, "vase"));

    inventory->DestroyItem(0);
    reset->ResetItems();
    // The frames let removed objects go, and the save then writes the live chest and ground into
    // the record, so a copy left in either would show up there.
    Frames(2);
    store->SaveAllData(true, false, false);
    const PlayerData_Storage record = StoredRecord();
    EXPECT_EQ(inventory->GetItemStock(ItemOf("vase")), 1);
    EXPECT_EQ(inventory->GetItemStock(ItemOf("lamp")), 0) << "an unclaimed cup entitles to nothing";
    EXPECT_FALSE(chest->HasItem("vase")) << "the live chest kept its copy";
    EXPECT_FALSE(HasChest(record, "vase"));
    EXPECT_FALSE(HasGround(record, "vase"));

    // The vase in the bag now counts as owned, so a second reset hands out nothing and the stock
    // stays at 1.
    reset->ResetItems();
    EXPECT_EQ(notices.banners.back(), "reset-limited-item-popup-no-item-to-reset@3");
    EXPECT_EQ(inventory->GetItemStock(ItemOf("vase")), 1);
}

TEST_F(ShopTest, AHandCopyCountsAsHeldSoOnlyTheOtherCopiesGo)
{
    OfflineDataManager::Instance()->battleMonsterDataList = {{"cup-a", 3, true}};
    int leftover = 0;
    // The copy goes into the hand and not the bag, which is why the bag stock checked below stays
    // at 0.
    inventory->AddItem(ItemOf("vase"), leftover, {}, InventoryType::Hand);
    chest->AddItem(ItemOf("vase"), leftover);
    auto* reset = engine::GameObject::Create("Reset")->AddComponent<InteractionResetSpecialLimitedItem>();
    reset->battleCupItemToReset = {{"cup-a", ItemOf("vase")}};
    reset->ResetItems();
    // The chest copy goes even though the notice reports nothing to reset: the notice is about
    // handing out an item, and the one in the hand already fills that claim.
    EXPECT_FALSE(chest->HasItem("vase"));
    EXPECT_EQ(inventory->GetItemStock(ItemOf("vase")), 0);
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"reset-limited-item-popup-no-item-to-reset@3"}));
}

TEST_F(ShopTest, BagSlotsAreAddedAndSaved)
{
    auto* seller = engine::GameObject::Create("Bag Seller")->AddComponent<AddBagInventorySlotScript>();
    // The size is read first, so the test depends only on the 50 slots added. The record keeps the
    // new total, not the amount added.
    const int before = inventory->MaxGlobalBagItemAmount();
    seller->AddSlot();
    EXPECT_EQ(inventory->MaxGlobalBagItemAmount(), before + 50);
    EXPECT_EQ(StoredRecord().bagItemSlotAmount, before + 50);
}

} // namespace
