/*
 * Tests the item data that the inventories build on: tier numerals, prices, item defaults, the
 * text that describes a captured monster, and the registry that finds items by ID. Most tests work
 * on plain values they create themselves. The last two use the registry, once as Instance()
 * supplies it and once built by hand with a faulty path list. The fixture shuts the loop down
 * after each test, so a registry made in one is not found by the next.
 */
#include "../../engine/core/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "game/core/DataManager.h"
#include "game/core/MonsterCaptured.h"
#include "game/data/BuildItem.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class ItemDataTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Loop::Shutdown(); }
};

TEST_F(ItemDataTest, TiersReadAsRomanNumeralsAndOthersAsADash)
{
    // Only tiers 1 to 5 have a numeral; 0, 6 and negative values give a dash instead of failing.
    const std::vector<std::pair<int, std::string>> cases{{1, "I"}, {3, "III"}, {4, "IV"}, {5, "V"}, {0, "-"}, {6, "-"}, {-1, "-"}};
    for (const auto& [tier, text] : cases) EXPECT_EQ(DataManager::MonsterTierRomanNumerals(tier), text) << tier;
}

TEST_F(ItemDataTest, AffordabilityCodes)
{
    ItemPrice price;
    // The two prices differ widely, so an amount of 10 is too little for the first and enough for
    // the second.
    price.buyPriceProtected = 100.0f;
    price.buyPriceMobileProtected = 5.0f;
    int code = 0;
    // Leaving the arguments out is not the same as passing an empty list: the first is refused
    // with code -99, the second is accepted with code 1 in the cases below.
    EXPECT_FALSE(price.CanAfford(code));
    EXPECT_EQ(code, -99);
    // An amount equal to the price is enough, 99.5 is not. NaN compares false with everything, so
    // a check that only looked for "less than the price" would let it through; it must give -3
    // like any amount that is too small.
    const std::vector<std::pair<std::vector<float>, int>> cases{{{}, 1},
                                                                {{100.0f}, 1},
                                                                {{99.5f}, -3},
                                                                {{std::nanf("")}, -3},
                                                                {{10.0f}, -3}};
    for (const auto& [arguments, expected] : cases) {
        EXPECT_EQ(price.CanAfford(code, arguments), expected == 1);
        EXPECT_EQ(code, expected);
    }
    price.isDifferentByPlatform = true;
    EXPECT_TRUE(price.CanAfford(code, {10.0f})) << "the phone price applies once the platform flag is set";
}

TEST_F(ItemDataTest, ANewItemIsOtherWithOnePriceAndWallItemsArePinnedKinematic)
{
    BuildSystem::BuildItem item;
    EXPECT_EQ(item.GetItemBagType(), ItemBagType::Other);
    EXPECT_EQ(item.ItemPrices().size(), 1u);
    item._isKinematicOnPlace = false;
    EXPECT_FALSE(item.isKinematicOnPlace());
    item.isWallObject = true;
    EXPECT_TRUE(item.isKinematicOnPlace());
    // The field was set to false above and reads true now, so for a wall item the earlier value is
    // overwritten and not just masked by the call.
    EXPECT_TRUE(item._isKinematicOnPlace);
    EXPECT_FALSE(item.IsValid()) << "no template";
}

TEST_F(ItemDataTest, AJarTextIsAMonsterOnlyWithAnIDAndAWholeTierFromOneToFive)
{
    // The tier must be a whole number from 1 to 5 with nothing attached: "3x" fails. Text after a
    // second separator is dropped, so "emberling|5|extra" comes back as "emberling|5". Everything
    // else yields an empty monster, whose text is empty.
    const std::vector<std::pair<std::string, std::string>> cases{{"", ""},
                                                                 {"emberling", ""},
                                                                 {"emberling|", ""},
                                                                 {"emberling|x", ""},
                                                                 {"emberling|3x", ""},
                                                                 {"emberling|0", ""},
                                                                 {"emberling|9", ""},
                                                                 {"|3", ""},
                                                                 {"emberling|-2", ""},
                                                                 {"emberling|3", "emberling|3"},
                                                                 {"emberling|5|extra", "emberling|5"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(MonsterCaptured::FromItemProperties(text).ToItemProperties(), expected) << text;
    MonsterCaptured monster("emberling", 2, 40);
    // Clearing removes the monster but leaves the bonus of 40 in place, so IsEmpty() says nothing
    // about the bonus.
    monster.Clear();
    EXPECT_TRUE(monster.IsEmpty());
    EXPECT_EQ(monster.BonusLP(), 40);
    EXPECT_EQ(monster.ToItemProperties(), "") << "an empty jar's text is empty, never \"|0\"";
}

TEST_F(ItemDataTest, TheRegistryFindsAuthoredItemsAndEmptiesItsLists)
{
    DataManager* data = DataManager::Instance();
    // The path list is already empty once the registry is available, so items have to be found by
    // ID and not through the list.
    EXPECT_TRUE(data->listBuildItemDataPath.empty());
    auto chair = data->GetBuildItemData("chair");
    // Ends the test on a null result, because the lines below dereference the item.
    ASSERT_TRUE(chair);
    EXPECT_EQ(chair->ItemID(), "chair");
    EXPECT_TRUE(chair->IsValid());
    EXPECT_EQ(data->GetBuildItemData("no-such-item"), nullptr);
    for (const char* id : {"lamp", "wall-picture", "box", "jar", "jar-sealed"}) EXPECT_TRUE(data->GetBuildItemData(id)) << id;
}

TEST_F(ItemDataTest, ASecondDefinitionOfAnItemIdIsRefusedNamingBothFiles)
{
    LogCapture log;
    engine::GameObject* object = engine::GameObject::Create("DataManager");
    // Keeps the registry inactive until its path list is filled, so that activation works on this
    // list.
    object->SetActive(false);
    auto* data = object->AddComponent<DataManager>();
    // Holds two different faults: "seat" is a new list ID whose template declares itself "chair",
    // while "lamp" is listed twice with different paths. For "lamp" the item found must still be
    // the lamp and not the box.
    data->listBuildItemDataPath = {{"chair", "Items/Chair"}, {"seat", "Items/Chair"}, {"lamp", "Items/Lamp"}, {"lamp", "Items/Box"}};
    object->SetActive(true);
    // The lookups below only mean something if this object is the registry that the rest of the
    // code gets.
    ASSERT_EQ(DataManager::Instance(), data);
    EXPECT_EQ(data->GetBuildItemData("seat"), nullptr) << "a second template declaring 'chair' would be saved as a chair";
    ASSERT_TRUE(data->GetBuildItemData("chair"));
    EXPECT_EQ(data->GetBuildItemData("lamp")->ItemID(), "lamp");
    // Both paths in the message are the same because "chair" and "seat" point to one template.
    EXPECT_TRUE(log.HasError("the item id 'chair' is defined by 'Items/Chair' and again by 'Items/Chair'"));
    EXPECT_FALSE(log.HasError("the item id 'lamp'")) << "a repeated list ID is the list's own fault, reported once";
}

} // namespace
