/*
 * Reads lists whose elements are owned through a base type and checks that the "kind" text of each
 * element decides which derived record is made. RegisterKinds enters the bases, the kinds and an
 * asset holding such a list, and Load() writes a script file and reads it through Assets. One test
 * follows nested lists down and writes them back as JSON. The other feeds in faulty elements and
 * expects an exact place for each, with the asset loaded and its list empty.
 */
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Loop.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// An abstract base.
struct Step {
    // The pure virtual destructor makes Step abstract, so content that names its kind directly
    // cannot be given an object. Being virtual, it also lets a unique_ptr<Step> delete any derived
    // step correctly.
    virtual ~Step() = 0;
};
// A pure virtual destructor still needs a body, because the destructors of derived classes call
// it.
Step::~Step() = default;
struct AddStep : Step {
    int amount = 0;
};
// Holds lists of its own base, as a branch of steps does.
struct BranchStep : Step {
    std::string label;
    std::vector<std::unique_ptr<Step>> then;
    std::vector<std::unique_ptr<Step>> otherwise;
};
// A kind of another base.
struct Note {
    virtual ~Note() = default;
};
// Registered like the steps but under another base, so it is a known kind that still must not
// enter a list of Step.
struct LooseNote : Note {};

class Script : public engine::DataAsset {
public:
    std::vector<std::unique_ptr<Step>> steps;
};

void RegisterKinds()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Record<Step>("KindTestStep");
    // Base<Step>() is what allows a kind in a list of Step. The name alone is not enough, as the
    // KindTestLooseNote case below shows.
    engine::TypeRegistry::Record<AddStep>("KindTestAdd").Base<Step>().Field("amount", &AddStep::amount);
    engine::TypeRegistry::Record<BranchStep>("KindTestBranch")
        .Base<Step>()
        .Field("label", &BranchStep::label)
        .Field("then", &BranchStep::then)
        .Field("otherwise", &BranchStep::otherwise);
    engine::TypeRegistry::Record<Note>("KindTestNote");
    engine::TypeRegistry::Record<LooseNote>("KindTestLooseNote").Base<Note>();
    engine::TypeRegistry::Asset<Script>("KindTestScript").Field("steps", &Script::steps);
}

class KindListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterKinds();
        engine::Content::SetRoot(dir_.Path(""));
    }
    void TearDown() override
    {
        // The temporary folder belongs to this test alone, so the root is set back before dir_
        // goes away.
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::Loop::Shutdown();
    }
    // Writes Scripts/S.json with the given steps and loads it afresh.
    std::shared_ptr<Script> Load(const std::string& steps)
    {
        std::filesystem::create_directories(dir_.Path("Scripts"));
        std::ofstream(dir_.Path("Scripts/S.json")) << R"({"type": "KindTestScript", "fields": {"steps": )" << steps << "}}";
        // Each call writes to the same path, so the asset loaded before has to be dropped or it
        // could be returned again.
        engine::Assets::UnloadAll();
        return engine::Assets::Load<Script>("Scripts/S");
    }

private:
    support::TempDir dir_;
};

TEST_F(KindListTest, EachElementIsMadeAsItsKindWithNestedListsOfTheSameBase)
{
    // The innermost step lies three lists deep. The inner branch leaves out label and otherwise,
    // which is no fault: fields that are not given keep their defaults.
    const char* steps = R"([{"kind": "KindTestAdd", "amount": 3},
        {"kind": "KindTestBranch", "label": "noon", "then": [{"kind": "KindTestAdd", "amount": 5},
            {"kind": "KindTestBranch", "then": [{"kind": "KindTestAdd", "amount": 7}]}],
         "otherwise": []}])";
    LogCapture log;
    auto script = Load(steps);
    ASSERT_TRUE(script);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    ASSERT_EQ(script->steps.size(), 2u);
    auto* add = dynamic_cast<AddStep*>(script->steps[0].get());
    ASSERT_TRUE(add);
    EXPECT_EQ(add->amount, 3);
    auto* branch = dynamic_cast<BranchStep*>(script->steps[1].get());
    ASSERT_TRUE(branch);
    EXPECT_EQ(branch->label, "noon");
    EXPECT_TRUE(branch->otherwise.empty());
    ASSERT_EQ(branch->then.size(), 2u);
    // A cast to a reference throws on the wrong kind, which fails the test, while the pointer
    // casts above give null and are checked.
    EXPECT_EQ(dynamic_cast<AddStep&>(*branch->then[0]).amount, 5);
    auto& inner = dynamic_cast<BranchStep&>(*branch->then[1]);
    ASSERT_EQ(inner.then.size(), 1u);
    EXPECT_EQ(dynamic_cast<AddStep&>(*inner.then[0]).amount, 7);

    // Written back, each element names its kind again, so what is read compares with what was authored.
    nlohmann::json written;
    ASSERT_TRUE(engine::TypeRegistry::Find("KindTestScript")->WriteField(script.get(), "steps", written));
    EXPECT_EQ(written[1]["kind"], "KindTestBranch");
    EXPECT_EQ(written[1]["then"][1]["then"][0], nlohmann::json({{"kind", "KindTestAdd"}, {"amount", 7}}));
    // The written JSON is itself valid input. Loading it unloads the assets, but script still
    // holds its own share of the first one.
    EXPECT_EQ(Load(written.dump())->steps.size(), 2u);
}

TEST_F(KindListTest, AFaultyElementIsReportedWithFileAndPlaceAndTheListKeepsItsDefault)
{
    // One faulty element discards the whole list: in the first case the good KindTestAdd before
    // the unknown kind is not kept either. In a nested list the place goes on through the field,
    // as in /steps/0/then/1/kind, and the outer list is discarded too. KindTestStep is a
    // registered name but abstract, so it has a message of its own.
    const struct {
        const char* steps;
        const char* expected;
    } cases[] = {
        {R"([{"kind": "KindTestAdd"}, {"kind": "Nope"}])", "Scripts/S.json at /fields/steps/1/kind: unknown kind 'Nope'"},
        {R"([{"kind": "KindTestLooseNote"}])", "Scripts/S.json at /fields/steps/0/kind: kind 'KindTestLooseNote' is not a KindTestStep"},
        {R"([{"kind": "KindTestStep"}])", "Scripts/S.json at /fields/steps/0/kind: kind 'KindTestStep' cannot be made"},
        {R"([{"kind": "KindTestBranch", "then": [{"kind": "KindTestAdd"}, {"kind": "KindTestNote"}]}])",
         "Scripts/S.json at /fields/steps/0/then/1/kind: kind 'KindTestNote' is not a KindTestStep"},
        {R"([{"amount": 1}])", "Scripts/S.json at /fields/steps/0: a KindTestStep needs a \"kind\" text"},
        {R"([null])", "Scripts/S.json at /fields/steps/0: expected an object of a KindTestStep kind"},
        {R"([{"kind": "KindTestAdd", "amount": "two"}])", "Scripts/S.json at /fields/steps/0/amount: expected a whole number"},
        {R"([{"kind": "KindTestAdd", "amont": 2}])", "Scripts/S.json at /fields/steps/0/amont: KindTestAdd has no field 'amont'"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto script = Load(c.steps);
        ASSERT_TRUE(script) << "the asset loads without the faulty list";
        EXPECT_TRUE(script->steps.empty()) << c.steps;
        EXPECT_TRUE(log.HasError(c.expected)) << c.steps << ": " << (log.lines().empty() ? "" : log.lines().back());
    }
}

} // namespace
