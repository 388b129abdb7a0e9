/*
 * Loads summoning recipes from JSON in a temporary content folder and checks the chances they
 * report, the monsters they draw and the recipes refused at load. Load wraps the given groups in a
 * table with a single recipe, overwrites the file and reads it again, with why taking the reason
 * if the table does not load. The content root is shared state, so it is moved to the folder
 * before each test and restored after it.
 */
#include "game/data/SummonRecipeTable.h"

#include "../../engine/core/LogCapture.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "game/data/MonsterDataItem.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Recipe tables over three monsters, written into a content folder of their own.
class SummonRecipeTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(folder.Path("Monsters"));
        for (const char* id : {"a", "b", "c"})
            std::ofstream(folder.Path(std::string("Monsters/") + id + ".json"))
                << R"({"type": "MonsterDataItem", "fields": {"itemID": ")" << id << R"("}})";
        engine::Content::SetRoot(folder.Path(""));
    }
    void TearDown() override
    {
        engine::Assets::UnloadAll();
        engine::Loop::Shutdown();
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
    }
    // Writes a table with one recipe of the given groups (JSON text) and loads it.
    std::shared_ptr<SummonRecipeTable> Load(const std::string& groups, std::string& why)
    {
        std::ofstream(folder.Path("Recipes.json"))
            << R"({"type": "SummonRecipeTable", "fields": {"recipes": [{"ListSummons": )" << groups << "}]}}";
        // The table has the same name each time, so without this an earlier one could be returned
        // from the cache.
        engine::Assets::UnloadAll();
        return engine::Assets::Load<SummonRecipeTable>("Recipes", why);
    }
    support::TempDir folder;
};

TEST_F(SummonRecipeTableTest, TheChanceOfAMonsterFollowsTheGroupWeights)
{
    std::string why;
    auto table = Load(R"([{"ListMonsterSummons": ["Monsters/a", "Monsters/b"], "trueProbability": 75},
                          {"ListMonsterSummons": ["Monsters/c"], "trueProbability": 25}])",
                      why);
    ASSERT_TRUE(table) << why;
    ASSERT_EQ(table->recipes.size(), 1u);
    const CombinationItemPrice& recipe = table->recipes[0];
    EXPECT_FLOAT_EQ(recipe.TotalProbability(), 100.0f);
    // The group of a and b has 75 of the total 100 and splits it evenly: 0.75 / 2 = 0.375. The
    // monster c has its group to itself, 25 / 100 = 0.25, and an id found in no group has chance
    // 0.
    EXPECT_FLOAT_EQ(recipe.ChanceOf("a"), 0.375f);
    EXPECT_FLOAT_EQ(recipe.ChanceOf("c"), 0.25f);
    EXPECT_FLOAT_EQ(recipe.ChanceOf("nobody"), 0.0f);

    std::set<std::string> drawn;
    engine::Random::InitState(7);
    // The rarest monster, c, is missed by all 200 draws with a chance of 0.75 to the power of 200,
    // about 1e-25, so the full set can be expected.
    for (int i = 0; i < 200; ++i) {
        auto monster = recipe.RollMonster();
        ASSERT_TRUE(monster);
        drawn.insert(monster->itemID);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(SummonRecipeTableTest, ARecipeThatCouldGiveNoMonsterIsRefused)
{
    struct Case {
        const char* groups;
        const char* error;
    } cases[] = {
        {R"([])", "a summoning recipe has no groups"},
        {R"([{"ListMonsterSummons": [], "trueProbability": 10}])", "a summoning group lists no monsters"},
        {R"([{"ListMonsterSummons": ["Monsters/a"], "trueProbability": 0}])", "is not positive"},
        {R"([{"ListMonsterSummons": ["Monsters/a"], "trueProbability": -5}])", "is not positive"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::string why;
        auto table = Load(c.groups, why);
        // The table itself still loads; only its recipe is refused, with the reason in the log.
        ASSERT_TRUE(table) << why;
        // Both a dropped recipe and one left without groups are accepted. The empty check comes
        // first because recipes[0] exists only when it fails.
        EXPECT_TRUE(table->recipes.empty() || table->recipes[0].ListSummons.empty()) << c.groups;
        EXPECT_TRUE(log.HasError(std::string("Recipes.json at /fields/recipes")) && log.HasError(c.error)) << c.groups;
    }
}

} // namespace
