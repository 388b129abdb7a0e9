/*
 * Checks the weighted drop tables: a roll picks a group in proportion to its weight and then one
 * item from that group. Seeded random numbers make the measured shares repeatable. Further tests
 * cover tables that yield no item, the total and the item list, and the content reader, which
 * refuses a group whose two numbers disagree.
 */
#include "engine/content/ContentError.h"
#include "engine/content/FieldCodec.h"
#include "engine/core/Random.h"
#include "game/data/BuildItem.h"
#include "game/data/SpecialItemDropChances.h"

#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Item = std::shared_ptr<BuildSystem::BuildItem>;

Item MakeItem(const std::string& id)
{
    auto item = std::make_shared<BuildSystem::BuildItem>();
    item->itemID = id;
    return item;
}

Chances Group(float weight, std::vector<Item> items)
{
    Chances group;
    group.item = std::move(items);
    // The cast cuts off decimals, so a weight of 2.5 gives a chance of 2 while trueChance keeps
    // 2.5.
    group.chance = static_cast<int>(weight);
    group.trueChance = weight;
    return group;
}

TEST(ItemDropChances, SeededRollsHitTheGroupsInProportion)
{
    const Item a = MakeItem("a"), b = MakeItem("b"), c = MakeItem("c"), d = MakeItem("d");
    struct Case {
        std::vector<Chances> groups;
        std::map<std::string, float> shares;
    };
    // A group's share is split evenly among its items: in the second table the group of 50 holds a
    // and b, so each is expected at 0.25.
    const std::vector<Case> cases{
        {{Group(70, {a}), Group(30, {b})}, {{"a", 0.7f}, {"b", 0.3f}}},
        {{Group(50, {a, b}), Group(30, {c}), Group(20, {d})}, {{"a", 0.25f}, {"b", 0.25f}, {"c", 0.3f}, {"d", 0.2f}}},
        {{Group(1, {a}), Group(99, {b})}, {{"a", 0.01f}, {"b", 0.99f}}},
    };
    for (const Case& test : cases) {
        ItemDropChances table;
        table.itemChances = test.groups;
        // Seeding anew for each table keeps its rolls independent of the tables before it.
        engine::Random::InitState(7);
        std::map<std::string, int> hits;
        constexpr int rolls = 20000;
        for (int i = 0; i < rolls; ++i) {
            Item rolled = table.RollItem();
            ASSERT_TRUE(rolled);
            ++hits[rolled->itemID];
        }
        for (const auto& [id, share] : test.shares)
            EXPECT_NEAR(hits[id] / float(rolls), share, 0.015f) << id << " of a table of " << test.groups.size();
    }
}

TEST(ItemDropChances, TablesThatYieldNothing)
{
    engine::Random::InitState(3);
    ItemDropChances empty;
    EXPECT_FALSE(empty.RollItem());
    ItemDropChances belowZero;
    belowZero.itemChances = {Group(0, {MakeItem("a")}), Group(0, {MakeItem("b")})};
    // Group(0, ...) stores a chance of 0, so both are overwritten to get below zero, where no
    // group can be hit.
    belowZero.itemChances[0].chance = belowZero.itemChances[1].chance = -1;
    EXPECT_FALSE(belowZero.RollItem());
    ItemDropChances hollow;
    // The single group is hit, but it has no item to pick from, so the result must be null.
    hollow.itemChances = {Group(10, {})};
    EXPECT_FALSE(hollow.RollItem()) << "a hit group without items";
}

TEST(ItemDropChances, AllItemsAndTotalKeepTableOrder)
{
    const Item a = MakeItem("a"), b = MakeItem("b");
    SpecialItemDropChances table;
    table.itemChances = {Group(2.5f, {a, b}), Group(4, {a})};
    table.itemChances[0].chance = 2;
    // The total adds up trueChance: 2.5 + 4 is 6.5, where the whole-number chances would give 6.
    EXPECT_EQ(table.totalChances(), 6.5f);
    // An item that stands in two groups is listed twice, in table order.
    EXPECT_EQ(table.GetAllItems(), (std::vector<Item>{a, b, a}));
}

TEST(ItemDropChances, ContentRefusesAGroupWhoseThresholdAndWeightDiffer)
{
    auto read = [](const nlohmann::json& j) {
        ItemDropChances table;
        engine::LoadContext context("Scenes/Test");
        // Stands for the field that holds the table, so the place in an error starts with
        // /components.
        context.Push("components");
        engine::ReadField(table, engine::ContentValue(j), context);
        return table;
    };
    // The JSON library turns a braced list of string-keyed pairs into an object, so this is one
    // table with an array of two groups.
    ItemDropChances ok = read({{"itemChances", {{{"chance", 70}, {"trueChance", 70}}, {{"chance", 30}, {"trueChance", 30}}}}});
    EXPECT_EQ(ok.totalChances(), 100.0f);
    try {
        read({{"itemChances", {{{"chance", 70}, {"trueChance", 70}}, {{"chance", 30}, {"trueChance", 20}}}}});
        // Reached when nothing was thrown; without it a reader that accepts the table would pass.
        FAIL() << "a table with chance 30 and trueChance 20 was read";
    } catch (const engine::ContentError& error) {
        // Groups are counted from 0, so the second one, with 30 against 20, is at index 1.
        EXPECT_EQ(error.place(), "/components/itemChances/1");
        EXPECT_NE(std::string(error.what()).find("trueChance"), std::string::npos) << error.what();
    }
}

} // namespace
