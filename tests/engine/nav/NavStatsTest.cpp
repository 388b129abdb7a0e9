/*
 * Checks the totals that navigation work leaves in NavStats: path plans, point look-ups and agent
 * updates, with the seconds spent on them. The totals are read through static calls and shared by
 * the whole process, so the fixture builds a fresh mesh and resets them before a test starts. A
 * test then does a known amount of work and compares the counts exactly, while times need only be
 * above zero.
 */
#include "engine/nav/NavStats.h"

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

namespace {

// A 20 x 20 floor with a mesh built on it, counting from zero.
class NavStatsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
        ASSERT_TRUE(engine::NavMesh::Build());
        // Comes after Build, so that nothing done during set-up can show in a test's counts.
        engine::NavStats::Reset();
    }
    void TearDown() override
    {
        engine::NavMesh::Clear();
        engine::Loop::Shutdown();
    }
    static const engine::NavStats::Totals& Stats() { return engine::NavStats::Read(); }
};

TEST_F(NavStatsTest, PathPlansAndLookUpsCountFoundOrNot)
{
    engine::NavMeshPath path;
    EXPECT_TRUE(engine::NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    // The floor reaches 10 from its centre, so a start at 50 finds no path. The attempt still
    // counts, which makes pathPlans 2.
    EXPECT_FALSE(engine::NavMesh::CalculatePath({50, 0, 50}, {0, 0, 5}, path));
    engine::NavMeshHit hit;
    EXPECT_TRUE(engine::NavMesh::SamplePosition({3, 1, 3}, hit, 2));
    EXPECT_EQ(Stats().pathPlans, 2);
    EXPECT_GT(Stats().pathSeconds, 0.0);
    EXPECT_EQ(Stats().samples, 1);
    EXPECT_GT(Stats().sampleSeconds, 0.0);
    EXPECT_EQ(Stats().agentUpdates, 0);
    EXPECT_DOUBLE_EQ(Stats().seconds(), Stats().pathSeconds + Stats().sampleSeconds);
}

TEST_F(NavStatsTest, EachRunningAgentCountsOncePerFrameUntilReset)
{
    auto* walker = engine::GameObject::Create("Walker")->AddComponent<engine::NavMeshAgent>();
    ASSERT_TRUE(walker->SetDestination({0, 0, 5}));
    engine::GameObject::Create("Idle")->AddComponent<engine::NavMeshAgent>();
    auto* off = engine::GameObject::Create("Off")->AddComponent<engine::NavMeshAgent>();
    off->SetEnabled(false);
    engine::Loop::RunFrames(10, 1.0f / 60.0f);
    EXPECT_TRUE(walker->hasPath());
    // Two enabled agents over 10 frames give 20. The single path plan below comes from
    // SetDestination: walking the path plans nothing more.
    EXPECT_EQ(Stats().agentUpdates, 20) << "the walking and the idle agent, not the switched-off one";
    EXPECT_GT(Stats().agentSeconds, 0.0);
    EXPECT_EQ(Stats().pathPlans, 1);

    engine::NavStats::Reset();
    EXPECT_EQ(Stats().agentUpdates, 0);
    EXPECT_EQ(Stats().pathPlans, 0);
    EXPECT_EQ(Stats().seconds(), 0.0);
    engine::Loop::RunFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(Stats().agentUpdates, 2);
    // TearDown calls Shutdown again, so a second call in a row must do no harm.
    engine::Loop::Shutdown();
    EXPECT_EQ(Stats().agentUpdates, 0) << "a new run counts from zero";
}

} // namespace
