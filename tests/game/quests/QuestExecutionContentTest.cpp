/*
 * Checks how quests' step lists are read from a JSON content file: nested steps must become
 * objects of their named kinds, and an unknown kind must be reported with its file and its place
 * in it. The fixture registers a small asset type, writes the file to a temporary content root and
 * loads it through the ordinary asset path.
 */
#include "../../engine/core/LogCapture.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Loop.h"
#include "game/quests/steps/AddMoneyExecution.h"
#include "game/quests/steps/DayNightExecution.h"
#include "game/quests/steps/QuestExecutions.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A content file holding quests' step lists.
class QuestStepsAsset : public engine::DataAsset {
public:
    std::vector<QuestExecutions> quests;
};

class QuestExecutionContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A local static is initialised once in the process, so the type is registered a single
        // time although SetUp runs for each test.
        static const bool registered =
            engine::TypeRegistry::Asset<QuestStepsAsset>("QuestStepsAsset").Field("quests", &QuestStepsAsset::quests);
        (void)registered;
        engine::Content::SetRoot(dir_.Path(""));
    }
    void TearDown() override
    {
        // Puts the shared content root back, as the temporary directory goes away with the
        // fixture.
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::Loop::Shutdown();
    }
    // Writes Quests/Steps.json with the quest's start list and loads it afresh.
    std::shared_ptr<QuestStepsAsset> Load(const std::string& startQuest)
    {
        std::filesystem::create_directories(dir_.Path("Quests"));
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before it is loaded.
        std::ofstream(dir_.Path("Quests/Steps.json"))
            << R"({"type": "QuestStepsAsset", "fields": {"quests": [{"questID": "Q-1", "startQuest": )" << startQuest << "}]}}";
        // Repeated loads use the same path; without this the second could be answered with the
        // asset read before.
        engine::Assets::UnloadAll();
        return engine::Assets::Load<QuestStepsAsset>("Quests/Steps");
    }

private:
    support::TempDir dir_;
};

TEST_F(QuestExecutionContentTest, NestedListsReadAsTheirKindsAndAnUnknownKindIsNamedWithFileAndPointer)
{
    {
        // The inner block ends this capture before the second one begins, so the error expected
        // below cannot mix with this part's log.
        LogCapture log;
        auto steps =
            Load(R"([{"kind": "DayNightExecution", "noonExecution": [{"kind": "AddMoneyExecution", "type": "Crystal", "value": 2}]}])");
        ASSERT_TRUE(steps);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        ASSERT_EQ(steps->quests.size(), 1u);
        auto* dayNight = dynamic_cast<DayNightExecution*>(steps->quests[0].startQuest.at(0).get());
        ASSERT_TRUE(dayNight);
        auto* pay = dynamic_cast<AddMoneyExecution*>(dayNight->noonExecution.at(0).get());
        ASSERT_TRUE(pay);
        EXPECT_EQ(pay->type, CurrencyType::Crystal);
    }
    LogCapture log;
    auto steps = Load(R"([{"kind": "AddMoneyExecution"}, {"kind": "DayNightExecution", "noonExecution": [{"kind": "PayEveryone"}]}])");
    ASSERT_TRUE(steps);
    // The pointer follows the nesting down: quest 0, its start step 1, then the first noon step
    // and its kind. The valid step 0 shows that the index is really counted.
    EXPECT_TRUE(log.HasError("Quests/Steps.json at /fields/quests/0/startQuest/1/noonExecution/0/kind: unknown kind 'PayEveryone'"))
        << (log.lines().empty() ? "" : log.lines().back());
    // One bad step deep inside costs the whole quests field, not just that step, while the asset
    // itself still loads.
    EXPECT_TRUE(steps->quests.empty()) << "the faulty list keeps its default";
}

} // namespace
