/*
 * Writes quest tables as JSON into a temporary content folder and loads them through the asset
 * system. One test checks that fields and enum names arrive in the definitions, the other that
 * next links forming a circle are refused with a logged error. The content root is global, so the
 * fixture points it at the folder before each test and restores it afterwards.
 */
#include "game/quests/model/QuestTable.h"

#include "../../engine/core/LogCapture.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/core/Loop.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Quest tables written into a content folder of their own.
class QuestTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder must exist before Load writes into it, because an output stream does not
        // create directories.
        fs::create_directories(folder.Path("Quests"));
        engine::Content::SetRoot(folder.Path(""));
    }
    void TearDown() override
    {
        engine::Assets::UnloadAll();
        engine::Loop::Shutdown();
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
    }
    // Writes a table whose quests are given as JSON text, and loads it.
    std::shared_ptr<QuestTable> Load(const std::string& quests, std::string& why)
    {
        // The stream is a temporary, so it is closed and its text written out at the end of this
        // statement, before the table is read.
        std::ofstream(folder.Path("Quests/Table.json")) << R"({"type": "QuestTable", "fields": {"quests": )" << quests << "}}";
        // Every call uses the same asset path, so a table loaded earlier is dropped to have the
        // new text read.
        engine::Assets::UnloadAll();
        return engine::Assets::Load<QuestTable>("Quests/Table", why);
    }
    support::TempDir folder;
};

TEST_F(QuestTableTest, ATableIsReadWithItsTargetsByName)
{
    std::string why;
    // L-2 links to a quest that the table does not hold, and this does not stop the table from
    // loading.
    auto table = Load(R"([{"QuestID": "L-1", "MaxProgress": 2, "NextQuestID": "L-2", "markableTargetIDEnum": "sqWitch",
                          "availableTime": "NightOnly", "questType": "SideQuest", "rewards": [{"RewardType": "Crsytal", "RewardAmount": 3}]},
                         {"QuestID": "L-2", "NextQuestID": "Elsewhere-1"}])",
                      why);
    ASSERT_TRUE(table) << why;
    ASSERT_EQ(table->quests.size(), 2u);
    const QuestNPC& first = table->quests[0];
    EXPECT_EQ(first.markableTargetIDEnum, MarkableTargetID::sqWitch);
    EXPECT_EQ(first.availableTime, QuestAvailableTime::NightOnly);
    EXPECT_EQ(first.questType, QuestType::SideQuest);
    ASSERT_EQ(first.rewards.size(), 1u);
    EXPECT_EQ(first.rewards[0].RewardType, RewardType::Crsytal);
    EXPECT_TRUE(table->quests[1].isPlayStartQuestSFX) << "fields left out keep their defaults";
}

TEST_F(QuestTableTest, ATableWhoseNextLinksRunInACircleIsRefused)
{
    // The first quest links to itself. In the second list L-1 leads into the circle of L-2 and L-3
    // without being part of it, so looking just for a return to the starting quest would miss it.
    const char* circles[] = {
        R"([{"QuestID": "L-1", "NextQuestID": "L-1"}])",
        R"([{"QuestID": "L-1", "NextQuestID": "L-2"}, {"QuestID": "L-2", "NextQuestID": "L-3"}, {"QuestID": "L-3", "NextQuestID": "L-2"}])",
    };
    for (const char* quests : circles) {
        LogCapture log;
        std::string why;
        auto table = Load(quests, why);
        // The table object is still delivered; what is refused is its quest list, which stays
        // empty.
        ASSERT_TRUE(table) << why;
        EXPECT_TRUE(table->quests.empty()) << "the faulty list was taken: " << quests;
        // The text is matched up to "L-", so the error may name any quest of the list.
        EXPECT_TRUE(log.HasError("Quests/Table.json at /fields/quests: the next quests of 'L-")) << quests;
    }
}

} // namespace
