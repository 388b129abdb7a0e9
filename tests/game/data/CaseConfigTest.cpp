/*
 * Loads small cases from JSON in a temporary content folder and checks how their groups become an
 * item list, how groups are drawn by weight, which cases are refused at load and which balance
 * covers the price. SetUp writes the items and points the content root at the folder; each Load
 * then overwrites the one case file and reads it through the asset loader. TearDown restores the
 * root, which is shared with the other tests.
 */
#include "game/data/CaseConfig.h"

#include "../../engine/core/LogCapture.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "game/data/ItemData.h"
#include "support/TempDir.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Brimlode::Spinvault::CaseConfig;

// Cases over three bag items and a monster, written into a content folder of their own.
class CaseConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(folder.Path("Items"));
        for (const char* id : {"a", "b", "c"})
            std::ofstream(folder.Path(std::string("Items/") + id + ".json"))
                << R"({"type": "BuildItem", "fields": {"itemID": ")" << id << R"("}})";
        std::ofstream(folder.Path("Items/m.json")) << R"({"type": "MonsterDataItem", "fields": {"itemID": "m"}})";
        engine::Content::SetRoot(folder.Path(""));
    }
    void TearDown() override
    {
        // Drops the assets read from the temporary folder before the root goes back to the real
        // content.
        engine::Assets::UnloadAll();
        engine::Loop::Shutdown();
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
    }
    // Writes a case of the given groups (JSON text) and loads it.
    std::shared_ptr<CaseConfig> Load(const std::string& groups)
    {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // it is loaded.
        std::ofstream(folder.Path("Case.json"))
            << R"({"type": "CaseConfig", "fields": {"BuyPrice": 100, "probabilityGroups": )" << groups << "}}";
        // Each case uses the same asset name, so a cached one from an earlier Load could come back
        // instead of the new text.
        engine::Assets::UnloadAll();
        return engine::Assets::Load<CaseConfig>("Case");
    }
    // How often each group is drawn in n draws.
    static std::vector<int> Draws(const CaseConfig& config, int n)
    {
        std::vector<int> counts(config.probabilityGroups.size(), 0);
        for (int i = 0; i < n; ++i) {
            const int g = config.PickGroupIndex();
            // A draw of -1 means that no group could be picked; it is not counted, so the counts
            // then add up to less than n.
            if (g >= 0) ++counts[static_cast<std::size_t>(g)];
        }
        return counts;
    }
    support::TempDir folder;
};

TEST_F(CaseConfigTest, TheItemListFlattensTheGroupsInOrderWithTheirChances)
{
    // Items keep the order of the file, b before a, and each carries the full chance of its group:
    // both show 70, not half of it.
    auto config = Load(R"([{"items": ["Items/b", "Items/a"], "probability": 70, "trueProbability": 70},
                           {"items": ["Items/c"], "probability": 30, "trueProbability": 30}])");
    ASSERT_TRUE(config);
    config->BuildItemList();
    std::vector<std::string> ids;
    for (const auto& item : config->ItemList())
        ids.push_back(item->ItemID() + "@" + std::to_string(std::lround(item->ProbabilityInheritedFromGroup())));
    EXPECT_EQ(ids, (std::vector<std::string>{"b@70", "a@70", "c@30"}));
    // A second build has to replace the list; appending would leave six items.
    config->BuildItemList();
    EXPECT_EQ(config->ItemList().size(), 3u);
}

TEST_F(CaseConfigTest, GroupsAreDrawnByWeightAndAGroupOfWeightZeroNever)
{
    engine::Random::InitState(7);
    // The groups of weight zero stand first, so a draw that accepted a running sum of 0 would show
    // up as a count for one of them.
    auto only = Load(R"([{"items": ["Items/a"], "probability": 0}, {"items": ["Items/b"], "probability": 0},
                         {"items": ["Items/c"], "probability": 5}])");
    ASSERT_TRUE(only);
    EXPECT_EQ(Draws(*only, 500), (std::vector<int>{0, 0, 500}));

    auto weighted = Load(R"([{"items": ["Items/a"], "probability": 10}, {"items": ["Items/b"], "probability": 30},
                             {"items": ["Items/c"], "probability": 60}])");
    ASSERT_TRUE(weighted);
    const std::vector<int> counts = Draws(*weighted, 10000);
    // The weights add up to 100, so 10000 draws should give about 1000, 3000 and 6000. The
    // standard deviations are about 30, 46 and 49, which leaves each margin more than four of them
    // wide.
    EXPECT_NEAR(counts[0], 1000, 150);
    EXPECT_NEAR(counts[1], 3000, 200);
    EXPECT_NEAR(counts[2], 6000, 200);
}

TEST_F(CaseConfigTest, ACaseThatCouldNotDrawIsRefusedAtLoadWithItsFileAndPlace)
{
    struct Case {
        const char* groups;
        const char* reason;
    };
    // In the third row the weights 5 and -5 add up to 0, yet the reason must name the negative
    // weight. In the fifth row the repeated item is in another group, so duplicates count across
    // the whole case.
    const Case cases[] = {
        {R"([{"items": ["Items/a"], "probability": 0}])", "no group has a positive weight"},
        {R"([])", "no group has a positive weight"},
        {R"([{"items": ["Items/a"], "probability": 5}, {"items": ["Items/b"], "probability": -5}])", "negative weight"},
        {R"([{"items": [], "probability": 5}])", "has a weight but no items"},
        {R"([{"items": ["Items/a", "Items/b"], "probability": 5}, {"items": ["Items/a"], "probability": 1}])", "'a' is listed twice"},
        {R"([{"items": ["Items/m"], "probability": 5}])", "'m' is not an item the bag can hold"},
        {R"([{"items": [null], "probability": 5}])", "lists an empty item"},
    };
    for (const Case& c : cases) {
        // A capture for each row keeps an error of an earlier row from satisfying the checks.
        LogCapture log;
        auto config = Load(c.groups);
        // Refusing the groups does not fail the load: the case is still returned, and the reason
        // is found in the log.
        ASSERT_TRUE(config) << c.groups;
        EXPECT_TRUE(log.HasError("Case.json at /fields/probabilityGroups")) << c.groups;
        EXPECT_TRUE(log.HasError(c.reason)) << c.groups;
        // The groups stay empty, so nothing can be drawn or bought.
        EXPECT_TRUE(config->probabilityGroups.empty()) << c.groups;
        EXPECT_EQ(config->PickGroupIndex(), -1) << c.groups;
    }
}

TEST_F(CaseConfigTest, OnlyABalanceOfAtLeastThePriceAffords)
{
    auto config = Load(R"([{"items": ["Items/a"], "probability": 1}])");
    ASSERT_TRUE(config);
    struct Case {
        std::vector<float> arguments;
        bool affords;
        int code;
    };
    // The price is 100 and the first argument is the balance; a second one changes nothing. The
    // code is -99 without a balance, -3 when it is too small and 1 when it is enough. NaN must
    // count as too small, though it compares false with any price, so a bare "balance < price"
    // test would let it through.
    const Case cases[] = {
        {{}, false, -99},    {{99.5f}, false, -3},      {{std::numeric_limits<float>::quiet_NaN()}, false, -3},
        {{100.0f}, true, 1}, {{250.0f, 0.0f}, true, 1},
    };
    for (const Case& c : cases) {
        int code = 0;
        EXPECT_EQ(config->CanAfford(code, c.arguments), c.affords) << c.arguments.size();
        EXPECT_EQ(code, c.code) << c.arguments.size();
    }
    int code = 0;
    // Leaving the arguments out must give the same answer as an empty list.
    EXPECT_FALSE(config->CanAfford(code));
    EXPECT_EQ(code, -99);
}

} // namespace
