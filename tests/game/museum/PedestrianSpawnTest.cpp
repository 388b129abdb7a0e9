/*
 * Checks how walkers are spawned, steered, stopped, pooled and replaced on the fixture's ring, and
 * how the manager edits that ring. Most tests set options, run a few frames so the components can
 * start, call SpawnAt and then compare the state after timed runs. The times follow from 20 m
 * sides walked at 4 m a second, so changing the ring or the speed means working them out again.
 * The timed tests at the end leave spawning to the manager and only place the player and a wall.
 */
#include "PedestrianFixture.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Layers.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace {

using PedestrianSystem::Pedestrian;
using PedestrianSystem::PedestrianSystemManager;

using PedestrianSpawnTest = PedestrianFixture;

TEST_F(PedestrianSpawnTest, SpawningStopsAtTheLimit)
{
    // The limit is set before the first frame, so the manager starts up with it.
    manager->maxSpawnLimit = 3;
    Run(0.1f);
    std::vector<Pedestrian*> out;
    for (int i = 0; i < 3; ++i) out.push_back(manager->SpawnAt(*ring[0]));
    for (Pedestrian* p : out) ASSERT_NE(p, nullptr);
    // At the limit the call answers null and leaves the three walkers out as they are.
    EXPECT_EQ(manager->SpawnAt(*ring[0]), nullptr);
    EXPECT_EQ(manager->curPedestiansSpawnedAmount, 3);
    EXPECT_EQ(manager->spawned.size(), 3u);
    EXPECT_FALSE(manager->CanSpawnPedi());

    Pedestrian* first = out.front();
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    EXPECT_EQ(first->transform()->parent(), manager->PedestrianParent.get());
    EXPECT_EQ(first->gameObject()->layer(), engine::Layers::IgnoreRaycast);
    // The walker appears at ring[0] but heads for the node after it, not for the one it stands on.
    EXPECT_EQ(first->target.get(), ring[1]->transform());

    first->DestroyPedestrian(manager);
    first->DestroyPedestrian(manager);
    EXPECT_EQ(manager->curPedestiansSpawnedAmount, 2) << "a second removal does not count the walker out again";
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // With two of three out, one more fits again.
    EXPECT_NE(manager->SpawnAt(*ring[0]), nullptr);
}

TEST_F(PedestrianSpawnTest, AWalkerWalksTheRingWaypointByWaypoint)
{
    Run(0.1f);
    Pedestrian* walker = manager->SpawnAt(*ring[0]);
    ASSERT_NE(walker, nullptr);
    // 20 m to each corner at 4 m a second.
    for (std::size_t leg = 1; leg <= 5; ++leg) {
        // Leg 4 expects ring[0] and leg 5 expects ring[1] again, so five legs cover the step
        // across the ring's end.
        EXPECT_EQ(walker->target.get(), ring[leg % 4]->transform()) << "leg " << leg;
        // Each run is half a second longer than a side takes, and the surplus adds up: before leg
        // 5 is checked 22 s have passed, about 4.4 sides, which is still on the fifth side. Many
        // more legs would outrun the expected target.
        Run(5.5f);
    }
}

TEST_F(PedestrianSpawnTest, AStopPlaceHoldsTheWalkerThenLetsItGoOn)
{
    PedestrianSystem::Waypoint* bench = ring[1];
    bench->canPedestrianStopHere = true;
    bench->pedestrianStopChance = 100.0f;
    // Equal bounds leave no spread, so the stop lasts 3 s. The walker arrives after about 5 s, is
    // checked standing at 5.5 s, has gone on by 8.5 s, and at 14 s is past ring[2], which it
    // reaches at about 13 s.
    bench->pedestrianStopRandomDur = {3.0f, 3.0f};
    Run(0.1f);
    Pedestrian* walker = manager->SpawnAt(*ring[0]);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(bench->stoppedPedestrian.get(), walker->gameObject()) << "the place is held as soon as it is chosen";
    engine::Animator* animator = walker->gameObject()->GetComponent<engine::Animator>();
    Run(1.0f);
    EXPECT_EQ(animator->GetInteger("MoveState"), 1) << "walking";
    Run(4.5f);
    EXPECT_FALSE(walker->moving);
    EXPECT_EQ(animator->GetInteger("MoveState"), 0) << "standing";
    EXPECT_LT(glm::distance(walker->transform()->position(), bench->transform()->position()), 0.05f) << "it stands on the place";
    Run(3.0f);
    EXPECT_TRUE(walker->moving);
    EXPECT_EQ(animator->GetInteger("MoveState"), 1) << "walking on";
    EXPECT_EQ(bench->stoppedPedestrian.get(), nullptr);
    EXPECT_EQ(walker->target.get(), ring[2]->transform());
    Run(5.5f);
    EXPECT_EQ(walker->target.get(), ring[3]->transform()) << "it walked on to the next corner";
}

TEST_F(PedestrianSpawnTest, AWalkerPooledDuringAStopFreesThePlace)
{
    PedestrianSystem::Waypoint* bench = ring[1];
    bench->canPedestrianStopHere = true;
    bench->pedestrianStopChance = 100.0f;
    // Arrival is at about 5 s, so a 30 s stop is certain to be still running when the walker is
    // pooled at 6 s.
    bench->pedestrianStopRandomDur = {30.0f, 30.0f};
    Run(0.1f);
    Pedestrian* walker = manager->SpawnAt(*ring[0]);
    ASSERT_NE(walker, nullptr);
    Run(6.0f);
    ASSERT_FALSE(walker->moving);
    walker->DestroyPedestrian(manager);
    // Pooling has to undo both sides of the stop: the hold on the place and the walker's own
    // standing state, which would otherwise carry over into its next use.
    EXPECT_EQ(bench->stoppedPedestrian.get(), nullptr);
    EXPECT_TRUE(walker->moving) << "a reused walker starts out walking";
}

TEST_F(PedestrianSpawnTest, AWalkerPooledOnItsWayToAStopPlaceFreesThePlaceItChose)
{
    PedestrianSystem::Waypoint* bench = ring[1];
    bench->canPedestrianStopHere = true;
    bench->pedestrianStopChance = 100.0f;
    Run(0.1f);
    Pedestrian* walker = manager->SpawnAt(*ring[0]);
    ASSERT_NE(walker, nullptr);
    ASSERT_EQ(bench->stoppedPedestrian.get(), walker->gameObject());
    // After one second the walker has gone about 4 of the 20 m, so the hold under test was taken
    // by choosing the place, not by arriving there.
    Run(1.0f);
    walker->DestroyPedestrian(manager);
    EXPECT_EQ(bench->stoppedPedestrian.get(), nullptr) << "nobody else could ever stop there";
}

TEST_F(PedestrianSpawnTest, AWalkerLeavingTheVolumeGoesBackToThePoolAndIsReused)
{
    manager->maxSpawnLimit = 1;
    // The volume holds the two southern corners; the walker leaves it on the way north.
    MakeSpawner({10, 0, 0}, {30, 4, 8});
    Run(0.2f);
    ASSERT_EQ(manager->curPedestiansSpawnedAmount, 1) << "a waypoint entering the volume spawned a walker";
    // Inactive walkers are counted too, so this number stays the same as long as the pool is
    // reused and grows if a walker is made.
    const std::size_t made = AllWalkers().size();
    Pedestrian* first = manager->spawned.front().get();
    int returns = 0;
    for (int second = 0; second < 60; ++second) {
        Run(1.0f);
        if (!first->gameObject()->activeSelf()) ++returns;
        ASSERT_LE(manager->curPedestiansSpawnedAmount, 1);
        ASSERT_EQ(AllWalkers().size(), made) << "walkers come from the pool, none is made";
        // With nobody out, the last known walker is kept, so the next pass still has an object to
        // ask.
        first = manager->spawned.empty() ? first : manager->spawned.front().get();
    }
    EXPECT_GE(returns, 3) << "walkers left the volume and went back to the pool";
    EXPECT_EQ(manager->curPedestiansSpawnedAmount, static_cast<int>(manager->spawned.size()));
}

TEST_F(PedestrianSpawnTest, AWalkerAtTheEndOfThePathKeepsGoingStraightAhead)
{
    // Cutting the link makes ring[1] the end of the path, so a walker spawned there has no target.
    ring[1]->nextWaypoint.Reset();
    ring[1]->transform()->SetEulerAngles({0, 90, 0});
    Run(0.1f);
    Pedestrian* walker = manager->SpawnAt(*ring[1]);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->target.get(), nullptr);
    const glm::vec3 from = walker->transform()->position();
    const glm::vec3 ahead = walker->transform()->forward();
    // Two seconds at 4 m a second give the 8 m expected below. The floor reaches at least 30 m
    // from this corner, so the walker stays on it in any direction.
    Run(2.0f);
    const glm::vec3 moved = walker->transform()->position() - from;
    EXPECT_NEAR(glm::length(moved), 8.0f, 0.3f) << "at its speed";
    // A dot product above 0.999 allows a drift of less than 3 degrees.
    EXPECT_GT(glm::dot(glm::normalize(moved), ahead), 0.999f) << "without turning";
}

TEST_F(PedestrianSpawnTest, TheFeetSnapTheWalkerToTheGroundEveryHalfSecond)
{
    engine::GameObject* o = engine::GameObject::Create("Walker");
    o->transform()->SetPosition({5, 3, 5});
    engine::Transform* feet = engine::GameObject::Create("Feet")->transform();
    feet->SetParent(o->transform(), false);
    feet->SetLocalPosition({0, -0.9f, 0});
    auto* walker = o->AddComponent<Pedestrian>();
    walker->feetPos = feet;
    // Standing still leaves the snap as the only thing that changes the height. With the feet 0.9
    // m below the origin and the floor at 0, the origin must come to rest at y = 0.9.
    walker->moving = false;
    Run(0.1f);
    EXPECT_NEAR(o->transform()->position().y, 0.9f, 1e-3f) << "snapped at once";
    o->transform()->SetPosition({5, 2, 5});
    // Lifting the walker between two snaps shows the interval: 0.2 s later it still hangs at 2,
    // and after 0.6 s in all a snap has come due.
    Run(0.2f);
    EXPECT_NEAR(o->transform()->position().y, 2.0f, 1e-3f) << "not before the half second";
    Run(0.4f);
    EXPECT_NEAR(o->transform()->position().y, 0.9f, 1e-3f);
}

TEST_F(PedestrianSpawnTest, AddingAndRemovingWaypointsKeepsTheGraphARing)
{
    manager->waypoint = std::make_shared<engine::Template>(
        "Town/Stop", "Town/Stop.json",
        nlohmann::json{{"name", "Stop"},
                       {"components", {{{"type", "PedestrianSystem::Waypoint"}, {"fields", {{"canPedestrianStopHere", true}}}}}}});
    // Collects the four nodes made by the fixture, so that the next one is added behind ring[3].
    manager->GetWaypoints();
    ASSERT_EQ(manager->waypointObjects.size(), 4u);
    ring[3]->transform()->SetEulerAngles({0, 90, 0});
    manager->AddWaypoint();
    ASSERT_EQ(manager->waypointObjects.size(), 5u);
    engine::GameObject* added = manager->waypointObjects.back().get();
    auto* w = added->GetComponent<PedestrianSystem::Waypoint>();
    EXPECT_EQ(added->name(), "5");
    EXPECT_EQ(added->transform()->parent(), manager->transform());
    // The new node stands 5 m along z from ring[3] at (0, 0, 20) and takes over its yaw of 90
    // degrees.
    EXPECT_LT(glm::distance(added->transform()->position(), glm::vec3(0, 0, 25)), 1e-4f);
    EXPECT_NEAR(added->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(ring[3]->nextWaypoint.get(), w);
    EXPECT_EQ(w->nextWaypoint.get(), ring[0]);
    EXPECT_EQ(w->manager.get(), manager);
    EXPECT_TRUE(w->isSkipIdlePos) << "a new stop place starts switched off";

    manager->RemoveLastWaypoint();
    EXPECT_TRUE(added->destroyed());
    EXPECT_EQ(manager->waypointObjects.size(), 4u);
    // Removing the last node must close the ring again, here from ring[3] back to ring[0].
    EXPECT_EQ(ring[3]->nextWaypoint.get(), ring[0]);
    manager->RemoveLastWaypoint();
    manager->RemoveLastWaypoint();
    ASSERT_EQ(manager->waypointObjects.size(), 2u);
    EXPECT_EQ(ring[1]->nextWaypoint.get(), ring[0]);
    // Down to two nodes, a further removal changes nothing.
    manager->RemoveLastWaypoint();
    EXPECT_EQ(manager->waypointObjects.size(), 2u) << "the first two stay";
    EXPECT_FALSE(ring[1]->destroyed());
}

TEST_F(PedestrianSpawnTest, EachWalkerLeavingTheVolumeIsReplacedOnce)
{
    // The limit lies well above the two walkers expected, so it cannot be what hides a double
    // replacement.
    manager->maxSpawnLimit = 5;
    // The box covers x from -5 to 25 and z from -4 to 4, which takes in ring[0] and ring[1] and
    // leaves out the two corners at z = 20.
    MakeSpawner({10, 0, 0}, {30, 4, 8});
    Run(0.2f);
    ASSERT_EQ(manager->curPedestiansSpawnedAmount, 2) << "the two waypoints in the volume spawned one walker each";
    int most = 0;
    for (int step = 0; step < 120; ++step) {
        Run(0.5f);
        // The highest count is kept because an extra walker might be out only for a while and be
        // gone again by the end of the minute.
        most = std::max(most, manager->curPedestiansSpawnedAmount);
    }
    EXPECT_EQ(most, 2) << "a walker put away is not replaced twice";
}

// One line of sight: with a wall between player and spawn point or without, and the walkers
// expected after the run.
struct HiddenCase {
    const char* name;
    bool wall;
    int expectedSpawns;
};

class PedestrianTimedSpawnTest : public PedestrianFixture, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(PedestrianTimedSpawnTest, TimedSpawnsOnlyAtPointsThePlayerCannotSee)
{
    const HiddenCase& c = GetParam();
    manager->spawnType = PedestrianSystemManager::SpawnType::AUTO;
    // Equal bounds fix the delay at one second, so 2.5 s hold two attempts. Behind the wall both
    // spawn a walker; in sight neither does.
    manager->timeDelayMin = 1.0f;
    manager->timeDelayMax = 1.0f;
    ring[2]->isSpawnPoint = true;
    manager->player = engine::GameObject::Create("Player")->transform();
    manager->player->SetPosition({20, 1, -20});
    if (c.wall) {
        auto* wall = engine::GameObject::Create("Wall")->AddComponent<engine::BoxCollider>();
        // The player at z = -20 and the spawn point at z = 20 share x = 20, so the wall at z = 0
        // stands halfway. It covers x from 17 to 23 and y from -0.5 to 2.5, enough to cut the line
        // between them.
        wall->transform()->SetPosition({20, 1, 0});
        wall->SetSize({6, 3, 1});
    }
    Run(2.5f);
    EXPECT_EQ(manager->curPedestiansSpawnedAmount, c.expectedSpawns);
}

INSTANTIATE_TEST_SUITE_P(Sight, PedestrianTimedSpawnTest,
                         ::testing::Values(HiddenCase{"BehindAWall", true, 2}, HiddenCase{"InSight", false, 0}),
                         [](const ::testing::TestParamInfo<HiddenCase>& info) { return std::string(info.param.name); });

} // namespace
