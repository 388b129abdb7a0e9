/*
 * Builds navigation meshes from box colliders and checks paths, nearest-point queries, walking
 * agents and meshes baked to a file. The colliders go into one current mesh behind static calls,
 * which path queries, samples and agents then read, so a mesh has to exist before they can
 * succeed. It comes from Build, from an active NavMeshSurface, or from LoadBaked, which builds
 * from the current geometry when the file cannot be used. Agents advance as the loop runs frames
 * of 1/60 s, so the expected distances and angles are speed times frames divided by 60.
 */
#include "engine/nav/NavMesh.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

namespace {

// Makes an object with a box collider centred on the position. With no Rigidbody added it counts
// as static geometry, which a mesh build takes in if its layer is chosen.
engine::BoxCollider* Box(const std::string& name, glm::vec3 position, glm::vec3 size, int layer = 0)
{
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->SetLayer(layer);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

// Sums the straight pieces between neighbouring corners. Counting from 1 makes a path with one
// corner or none come out as 0.
float Length(const engine::NavMeshPath& path)
{
    float total = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i) total += glm::length(path.corners[i] - path.corners[i - 1]);
    return total;
}

} // namespace

// A 20 x 20 floor (top at y = 0) with a wall across its middle that leaves a gap at x > 6.
class NavMeshTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        // Centred at x = -2 and 16 long, the wall runs from x = -10, the edge of the floor, to x =
        // 6. The way from one side to the other therefore leads through the gap in the east.
        Box("Wall", {-2, 1, 0}, {16, 2, 1});
    }
    void TearDown() override
    {
        // The mesh is shared state behind static calls, so it is dropped here; otherwise a test
        // that expects no mesh could find the one of the test before it.
        engine::NavMesh::Clear();
        engine::Loop::Shutdown();
    }
};

TEST_F(NavMeshTest, PathGoesAroundTheWall)
{
    ASSERT_TRUE(engine::NavMesh::Build());
    engine::NavMeshPath path;
    ASSERT_TRUE(engine::NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_EQ(path.status, engine::NavMeshPathStatus::Complete);
    // A straight path has two corners, so a third one shows that the path bends.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(glm::length(path.corners.front() - glm::vec3(0, 0, -5)), 0.0f, 0.3f);
    EXPECT_NEAR(glm::length(path.corners.back() - glm::vec3(0, 0, 5)), 0.0f, 0.3f);
    EXPECT_GT(Length(path), 14.0f); // the straight line would be 10
    // A corner has to lie either in the gap or more than 1 from the wall's middle line. The wall
    // is 0.5 deep on each side of that line, and the rest is room for the agent's width.
    for (const glm::vec3& c : path.corners) EXPECT_TRUE(c.x > 5.5f || std::abs(c.z) > 1.0f) << c.x << "," << c.z;
}

TEST_F(NavMeshTest, SamplePositionFindsTheNearestPointWithinTheDistance)
{
    ASSERT_TRUE(engine::NavMesh::Build());
    engine::NavMeshHit hit;
    // The point hangs 2 above the floor, so the nearest mesh point is straight below at a distance
    // of 2, within the limit of 3. From a height of 5 the same limit is too short.
    ASSERT_TRUE(engine::NavMesh::SamplePosition({3, 2, 3}, hit, 3));
    EXPECT_NEAR(hit.position.x, 3.0f, 0.1f);
    EXPECT_NEAR(hit.position.y, 0.0f, 0.25f);
    EXPECT_NEAR(hit.distance, 2.0f, 0.25f);
    EXPECT_FALSE(engine::NavMesh::SamplePosition({3, 5, 3}, hit, 3));
    // The struct still held the successful result from above, so a failed query has to reset the
    // flag and not just return false.
    EXPECT_FALSE(hit.hit);
    EXPECT_FALSE(engine::NavMesh::SamplePosition({40, 0, 0}, hit, 3));
}

TEST_F(NavMeshTest, OnlyChosenLayersAndStaticCollidersAreWalkable)
{
    Box("Platform", {0, 5, 30}, {4, 0.2f, 4}, 3);
    // The crate is on the default layer like the floor, so it is its Rigidbody that keeps it out
    // of the mesh.
    engine::Rigidbody* crate = Box("Crate", {0, 5, 40}, {4, 0.2f, 4})->gameObject()->AddComponent<engine::Rigidbody>();
    crate->SetUseGravity(false);
    engine::NavMeshBuildSettings settings;
    ASSERT_TRUE(engine::NavMesh::Build(settings));
    engine::NavMeshHit hit;
    EXPECT_FALSE(engine::NavMesh::SamplePosition({0, 5.1f, 30}, hit, 1));
    EXPECT_FALSE(engine::NavMesh::SamplePosition({0, 5.1f, 40}, hit, 1));
    // The mask has one bit per layer. 1 << 3 chooses layer 3 alone, so the platform comes in while
    // the floor on layer 0 drops out, and the new build replaces the old mesh.
    settings.layerMask = 1 << 3;
    ASSERT_TRUE(engine::NavMesh::Build(settings));
    EXPECT_TRUE(engine::NavMesh::SamplePosition({0, 5.1f, 30}, hit, 1));
    EXPECT_FALSE(engine::NavMesh::SamplePosition({0, 0, 0}, hit, 1));
}

TEST_F(NavMeshTest, NothingWalkableIsReported)
{
    LogCapture log;
    engine::NavMeshBuildSettings settings;
    // None of the boxes is on layer 7, so the build finds no geometry. It returns false and leaves
    // no mesh behind, and a path query then fails with the status Invalid.
    settings.layerMask = 1 << 7;
    EXPECT_FALSE(engine::NavMesh::Build(settings));
    EXPECT_FALSE(engine::NavMesh::hasData());
    engine::NavMeshPath path;
    EXPECT_FALSE(engine::NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_EQ(path.status, engine::NavMeshPathStatus::Invalid);
}

TEST_F(NavMeshTest, AgentWalksToItsDestinationAtItsSpeed)
{
    // Adding the surface to an active object builds the mesh at once, without a frame and without
    // a call to Build.
    engine::GameObject::Create("Surface")->AddComponent<engine::NavMeshSurface>();
    ASSERT_TRUE(engine::NavMesh::hasData());
    auto* agent = engine::GameObject::Create("Walker")->AddComponent<engine::NavMeshAgent>();
    agent->speed = 4;
    // Warp puts the agent on the nearest mesh point, so the starting height of 0.3 is brought down
    // to about 0.
    ASSERT_TRUE(agent->Warp({0, 0.3f, -5}));
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.25f);
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    const float total = agent->remainingDistance();
    engine::Loop::RunFrames(30, 1.0f / 60.0f); // half a second: 2 units walked
    EXPECT_NEAR(total - agent->remainingDistance(), 2.0f, 0.05f);
    EXPECT_NEAR(glm::length(agent->velocity()), 4.0f, 0.05f);
    EXPECT_TRUE(agent->hasPath());
    // 300 frames are 5 s, enough for 20 units at speed 4. The way around the wall is about 16
    // long, so the agent has arrived well before the end and must have dropped its path and
    // stopped.
    engine::Loop::RunFrames(300, 1.0f / 60.0f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(glm::length(agent->transform()->position() - glm::vec3(0, 0, 5)), 0.0f, 0.3f);
    EXPECT_EQ(agent->velocity(), glm::vec3(0));
}

TEST_F(NavMeshTest, AgentTurnsTowardTheWayItWalksAtItsAngularSpeedUnlessToldNot)
{
    engine::GameObject::Create("Surface")->AddComponent<engine::NavMeshSurface>();
    for (bool turn : {true, false}) {
        auto* agent = engine::GameObject::Create("Walker")->AddComponent<engine::NavMeshAgent>();
        agent->updateRotation = turn;
        agent->angularSpeed = 180.0f;
        // The first stretch leads toward the gap, well over 3 degrees away from +x, so the first
        // frame uses the whole turn that the angular speed allows.
        agent->transform()->SetEulerAngles({0, 90, 0}); // facing +x
        ASSERT_TRUE(agent->Warp({0, 0, -5}));
        ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
        engine::Loop::RunFrames(1, 1.0f / 60.0f);
        const glm::vec3 forward = agent->transform()->forward();
        if (turn) {
            // The x part of the forward vector is the cosine of the angle to +x. Rounding can lift
            // it slightly above 1, where acos gives NaN, hence the min.
            EXPECT_NEAR(glm::degrees(std::acos(std::min(1.0f, forward.x))), 3.0f, 0.1f) << "180 degrees a second: 3 in a frame";
            engine::Loop::RunFrames(60, 1.0f / 60.0f);
            glm::vec3 way = agent->velocity();
            // The agent turns about the vertical axis, so any climb or drop in its velocity is
            // left out before the directions are compared.
            way.y = 0.0f;
            EXPECT_NEAR(glm::dot(agent->transform()->forward(), glm::normalize(way)), 1.0f, 1e-4f) << "it faces the way it walks";
        } else {
            EXPECT_NEAR(forward.x, 1.0f, 1e-4f) << "the object keeps its rotation";
        }
        engine::Object::Destroy(agent->gameObject());
        engine::Loop::RunFrames(1, 1.0f / 60.0f);
    }
}

TEST_F(NavMeshTest, AgentWarpOffTheMeshFailsAndStays)
{
    ASSERT_TRUE(engine::NavMesh::Build());
    auto* agent = engine::GameObject::Create("Walker")->AddComponent<engine::NavMeshAgent>();
    agent->transform()->SetPosition({1, 0, -5});
    EXPECT_FALSE(agent->Warp({50, 0, 50}));
    // Compared exactly: a failed warp must not move the agent at all, not even to the nearest mesh
    // point.
    EXPECT_EQ(agent->transform()->position(), glm::vec3(1, 0, -5));
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
}

// Runs one walk per row and checks how it ends. A walk is Arrived within the arrival radius,
// PathComplete when the path ends farther from the target than that, and Stuck when the agent
// makes no progress for stuckTime seconds.
TEST_F(NavMeshTest, AWalkEndsArrivedAtTheEndOfAShortPathOrStuck)
{
    ASSERT_TRUE(engine::NavMesh::Build());
    const struct {
        const char* what;
        glm::vec3 target;
        float arrivalRadius;
        float speed;
        engine::NavMeshAgentStatus status;
        float minDistance, maxDistance; // from the target over x and z when the walk has ended
    } cases[] = {
        {"radius 0 arrives within the default", {0, 0, 5}, 0, 4, engine::NavMeshAgentStatus::Arrived, 0, 0.1f},
        {"a wider radius stops on its edge", {0, 0, 5}, 3, 4, engine::NavMeshAgentStatus::Arrived, 2.8f, 3},
        {"height does not count", {8, 1.5f, 5}, 0, 4, engine::NavMeshAgentStatus::Arrived, 0, 0.1f},
        {"a point past the edge ends the path short", {0, 0, 10.3f}, 0, 4, engine::NavMeshAgentStatus::PathComplete, 0.3f, 1.5f},
        {"no progress", {0, 0, 5}, 0, 0, engine::NavMeshAgentStatus::Stuck, 10, 10},
    };
    for (const auto& c : cases) {
        auto* agent = engine::GameObject::Create("Walker")->AddComponent<engine::NavMeshAgent>();
        agent->speed = c.speed;
        agent->arrivalRadius = c.arrivalRadius;
        agent->stuckTime = 1;
        ASSERT_TRUE(agent->Warp({0, 0, -5}));
        EXPECT_EQ(agent->status(), engine::NavMeshAgentStatus::Idle);
        ASSERT_TRUE(agent->SetDestination(c.target)) << c.what;
        // 50 frames are 0.83 s. That is less than the stuck time of 1 s, so the agent with speed 0
        // still counts as walking, and at speed 4 the others have covered about 3.3 units and are
        // still on their way.
        engine::Loop::RunFrames(50, 1.0f / 60.0f);
        EXPECT_EQ(agent->status(), engine::NavMeshAgentStatus::Walking) << c.what;
        // Another 10 s: at speed 4 that is 40 units, more than the longest path here, and it is
        // far beyond the stuck time.
        engine::Loop::RunFrames(600, 1.0f / 60.0f);
        EXPECT_EQ(agent->status(), c.status) << c.what;
        EXPECT_FALSE(agent->hasPath()) << c.what;
        const glm::vec3 at = agent->transform()->position();
        // Measured over x and z, as arrival is. With y included, the row whose target is 1.5 above
        // the floor could not come out near 0.
        const float distance = glm::length(glm::vec2(c.target.x - at.x, c.target.z - at.z));
        EXPECT_GE(distance, c.minDistance - 0.01f) << c.what;
        EXPECT_LE(distance, c.maxDistance + 0.01f) << c.what;
        engine::Object::Destroy(agent->gameObject());
    }
}

// Checks the statuses that SetDestination sets by itself; no frame runs in this test.
TEST_F(NavMeshTest, NoPathIsStuckAtOnceAndANearTargetIsReachedAtOnce)
{
    ASSERT_TRUE(engine::NavMesh::Build());
    auto* agent = engine::GameObject::Create("Walker")->AddComponent<engine::NavMeshAgent>();
    agent->transform()->SetPosition({40, 0, 40}); // off the mesh: no path starts
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
    EXPECT_EQ(agent->status(), engine::NavMeshAgentStatus::Stuck);
    EXPECT_FALSE(agent->hasPath());
    // A successful warp clears the Stuck status, so the agent can be used again.
    ASSERT_TRUE(agent->Warp({0, 0, -5}));
    EXPECT_EQ(agent->status(), engine::NavMeshAgentStatus::Idle);
    // The target is 0.05 away, already within the default arrival distance. The call succeeds, and
    // the status goes to Arrived without passing through Walking.
    EXPECT_TRUE(agent->SetDestination({0.05f, 0, -5}));
    EXPECT_EQ(agent->status(), engine::NavMeshAgentStatus::Arrived);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
    // The refused request replaces the earlier Arrived, so a caller that reads just the status
    // does not mistake an old success for the new walk.
    EXPECT_EQ(agent->status(), engine::NavMeshAgentStatus::Stuck);
}

// The same floor and wall, with a content folder of its own for baked meshes.
class NavMeshBakeTest : public NavMeshTest {
protected:
    void SetUp() override
    {
        NavMeshTest::SetUp();
        engine::Content::SetRoot(dir_.Path(""));
    }
    void TearDown() override
    {
        // The content root is shared by the whole program, so it is set back for later tests. This
        // happens while dir_ still exists, because the fixture's members are destroyed after
        // TearDown.
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        NavMeshTest::TearDown();
    }
    // The corners of the path from one side of the wall to the other; none without a mesh.
    static std::vector<glm::vec3> Across()
    {
        engine::NavMeshPath path;
        engine::NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path);
        return path.corners;
    }
    // True when a warning containing the text was logged.
    static bool Warned(const LogCapture& log, const std::string& text)
    {
        for (const std::string& line : log.lines())
            if (line.starts_with("[warning]") && line.find(text) != std::string::npos) return true;
        return false;
    }

    support::TempDir dir_;
};

TEST_F(NavMeshBakeTest, PathsWaitForTheMeshThenTheBakedMeshGivesTheBuiltPaths)
{
    ASSERT_TRUE(engine::NavMesh::Build());
    ASSERT_TRUE(engine::NavMesh::Bake("Floor.navmesh"));
    const std::vector<glm::vec3> built = Across();
    ASSERT_GE(built.size(), 3u);
    engine::NavMesh::Clear();
    EXPECT_FALSE(engine::NavMesh::hasData());
    EXPECT_TRUE(Across().empty());
    LogCapture log;
    ASSERT_TRUE(engine::NavMesh::LoadBaked("Floor.navmesh"));
    // The paths alone would not prove that the file was used, since a rebuilt mesh gives the same
    // ones. Falling back to a build logs warnings, so an empty log shows that the mesh came from
    // the file.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(Across(), built);
}

TEST_F(NavMeshBakeTest, AStaleOrDamagedBakeIsBuiltAgainFromTheCurrentGeometry)
{
    struct Case {
        const char* name;
        // Makes the bake unusable, either through the file, through the settings passed to the
        // later load, or through the scene. The lambdas capture nothing, so they convert to plain
        // function pointers.
        void (*change)(const support::TempDir& dir, engine::NavMeshBuildSettings& settings);
        const char* warning;
    };
    const Case cases[] = {
        {"file damaged",
         [](const support::TempDir& dir, engine::NavMeshBuildSettings&) {
             // Opening for both reading and writing keeps the content, so one byte is overwritten
             // in place and the file keeps its length as long as it is longer than 200 bytes.
             std::fstream file(dir.Path("Floor.navmesh"), std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(200);
             file.put('\x5a');
         },
         "is no baked navigation mesh"},
        {"file cut short",
         [](const support::TempDir& dir, engine::NavMeshBuildSettings&) { std::filesystem::resize_file(dir.Path("Floor.navmesh"), 20); },
         "is no baked navigation mesh"},
        {"file missing",
         [](const support::TempDir& dir, engine::NavMeshBuildSettings&) { std::filesystem::remove(dir.Path("Floor.navmesh")); },
         "no content file"},
        {"other agent", [](const support::TempDir&, engine::NavMeshBuildSettings& settings) { settings.agentRadius = 0.3f; },
         "baked from other geometry"},
        // The wall slides east: the gap is now at x < -6.
        {"wall moved",
         [](const support::TempDir&, engine::NavMeshBuildSettings&) {
             // The wall now runs from x = -6 to x = 10. It stays there after the loop, where the
             // last check relies on it.
             engine::GameObject::Find("Wall")->transform()->SetPosition({2, 1, 0});
         },
         "baked from other geometry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bake with default settings at the start of each pass replaces the file that the
        // case before it damaged or removed.
        ASSERT_TRUE(engine::NavMesh::Build());
        ASSERT_TRUE(engine::NavMesh::Bake("Floor.navmesh"));
        engine::NavMeshBuildSettings settings;
        c.change(dir_, settings);
        // The reference is built after the change, with the changed settings, so it shows what a
        // build from the current state gives. The file on disk is not rewritten, so the bake stays
        // stale for the load below.
        ASSERT_TRUE(engine::NavMesh::Build(settings));
        const std::vector<glm::vec3> fresh = Across();
        engine::NavMesh::Clear();
        LogCapture log;
        ASSERT_TRUE(engine::NavMesh::LoadBaked("Floor.navmesh", settings));
        EXPECT_TRUE(Warned(log, c.warning)) << testing::PrintToString(log.lines());
        EXPECT_TRUE(Warned(log, "building it instead"));
        EXPECT_EQ(Across(), fresh);
    }
    // The mesh left by the last case has to lead through the new gap in the west. An outdated bake
    // would send the path through x > 6, where the wall now stands.
    for (const glm::vec3& corner : Across()) EXPECT_TRUE(corner.x < -5.5f || std::abs(corner.z) > 1.0f) << corner.x << "," << corner.z;
}

TEST_F(NavMeshBakeTest, ABakeWithoutAMeshOrOutsideTheContentFolderIsRefused)
{
    LogCapture noMesh;
    EXPECT_FALSE(engine::NavMesh::Bake("Floor.navmesh"));
    EXPECT_TRUE(noMesh.HasError("no mesh"));
    ASSERT_TRUE(engine::NavMesh::Build());
    // One path climbs out of the content folder; the other points into it but is a full path
    // instead of one relative to the root. Both are refused with an error.
    for (const std::string& path : {std::string("../Floor.navmesh"), dir_.Path("Floor.navmesh")}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_FALSE(engine::NavMesh::Bake(path));
        EXPECT_TRUE(log.HasError("content"));
    }
    EXPECT_FALSE(std::filesystem::exists(dir_.Path("../Floor.navmesh")));
    EXPECT_FALSE(std::filesystem::exists(dir_.Path("Floor.navmesh")));
}

// The surface bakes the mesh it made when it became active, so a collider made after it (later in
// the scene file) does not make the bake stale.
TEST_F(NavMeshBakeTest, SurfaceBakesTheMeshOfItsActivationAndLoadsItNextTime)
{
    engine::GameObject* go = engine::GameObject::Create("Surface");
    // The object is inactive while the component is added, so that bakedMesh is set before the
    // surface looks for its file. On an active object the surface would start at once, with no
    // file name.
    go->SetActive(false);
    auto* surface = go->AddComponent<engine::NavMeshSurface>();
    surface->bakedMesh = "Floor.navmesh";
    LogCapture log;
    go->SetActive(true);
    EXPECT_TRUE(Warned(log, "no content file"));
    const std::vector<glm::vec3> built = Across();
    ASSERT_GE(built.size(), 3u);
    // Spans x = 6 to 10 and so closes the gap. Had the bake used the colliders present at that
    // moment, the saved mesh would have no way through.
    engine::GameObject* late = Box("Late", {8, 1, 0}, {4, 2, 1})->gameObject();
    surface->BakeNavMesh();
    go->SetActive(false);
    EXPECT_FALSE(engine::NavMesh::hasData());
    // With the late box inactive the scene matches the one the surface first saw. Like a collider
    // that is made later in the scene file, it is not there when the surface becomes active.
    late->SetActive(false);

    LogCapture reload;
    go->SetActive(true);
    // No warning means that the file was loaded and not replaced by a new build.
    EXPECT_TRUE(reload.lines().empty()) << testing::PrintToString(reload.lines());
    EXPECT_EQ(Across(), built);
    go->SetActive(false);
    // With the file cut short, the next activation has to warn and build again. The geometry is
    // unchanged, so the path is the same as before.
    std::filesystem::resize_file(dir_.Path("Floor.navmesh"), 20);
    go->SetActive(true);
    EXPECT_TRUE(Warned(reload, "is no baked navigation mesh"));
    EXPECT_EQ(Across(), built);
}
