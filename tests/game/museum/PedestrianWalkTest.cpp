/*
 * Checks which node a walker is sent to next on small hand-made graphs, without running a frame,
 * since the calls answer at once. Build turns rows of plain data into linked waypoints, and the
 * table test asks one of them for its successor. The later tests call the waypoints directly to
 * cover the chance draw, the hold a walker has on a stop place, and teleporting. Each test shuts
 * the loop down at its end, so its objects do not reach the next one.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "game/museum/pedestrians/Waypoint.h"

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

namespace {

using PedestrianSystem::Waypoint;

// One node of a small graph: a stop place or not, its chance, switched off or held, and the index of its next node.
struct Node {
    bool stop = false;
    float chance = 100.0f;
    bool off = false;
    bool held = false;
    // A value of -1 leaves the link unset, which ends the path at this node.
    int next = -1;
};

struct WalkCase {
    std::string name;
    std::vector<Node> graph;
    // Where the walk starts: GetNextWaypoint of this node.
    int from = 0;
    // The node answered, -1 for none.
    int expected = -1;
};

class PedestrianWalkTest : public ::testing::TestWithParam<WalkCase> {
protected:
    void TearDown() override { engine::Loop::Shutdown(); }

    // Makes the nodes in one pass and links them in a second, because a node may point to a later
    // one or to itself.
    std::vector<Waypoint*> Build(const std::vector<Node>& graph)
    {
        std::vector<Waypoint*> nodes;
        for (std::size_t i = 0; i < graph.size(); ++i) {
            engine::GameObject* o = engine::GameObject::Create("Waypoint " + std::to_string(i));
            o->transform()->SetPosition({static_cast<float>(i) * 4.0f, 0.0f, 0.0f});
            Waypoint* w = o->AddComponent<Waypoint>();
            w->canPedestrianStopHere = graph[i].stop;
            w->pedestrianStopChance = graph[i].chance;
            w->isSkipIdlePos = graph[i].off;
            // The holder is a different object from the walker under test, so the place counts as
            // taken by somebody else.
            if (graph[i].held) w->stoppedPedestrian = engine::GameObject::Create("Other walker");
            nodes.push_back(w);
        }
        for (std::size_t i = 0; i < graph.size(); ++i)
            if (graph[i].next >= 0) nodes[i]->nextWaypoint = nodes[static_cast<std::size_t>(graph[i].next)];
        return nodes;
    }
};

TEST_P(PedestrianWalkTest, NextWaypointFollowsTheGraph)
{
    const WalkCase& c = GetParam();
    std::vector<Waypoint*> nodes = Build(c.graph);
    engine::GameObject* walker = engine::GameObject::Create("Walker");
    engine::Transform* answer = nodes[static_cast<std::size_t>(c.from)]->GetNextWaypoint(walker->transform());
    // This case has to return first, as -1 cannot be used as an index into the nodes below.
    if (c.expected < 0) {
        EXPECT_EQ(answer, nullptr);
        return;
    }
    Waypoint* expected = nodes[static_cast<std::size_t>(c.expected)];
    ASSERT_EQ(answer, expected->transform());
    if (expected->canPedestrianStopHere) {
        EXPECT_EQ(expected->stoppedPedestrian.get(), walker) << "the stop place is held for the walker";
    }
    // Places passed on the way may still be held by the other walker, but none may be left held
    // for this one, or it would block a place it never goes to.
    for (Waypoint* w : nodes) {
        if (w != expected && w->stoppedPedestrian) {
            EXPECT_NE(w->stoppedPedestrian.get(), walker) << "only one place is held";
        }
    }
}

// Both helpers fill Node by position, so a change in the order of its fields must be made here
// too.
Node Walk(int next) { return Node{false, 100.0f, false, false, next}; }
Node Stop(int next, float chance = 100.0f, bool off = false, bool held = false) { return Node{true, chance, off, held, next}; }

// In each row the two numbers after the graph are the start and the expected node. For
// NeverStoppingPlaceIsPassed the walk leaves node 0, is refused at 1 and 2, as a chance of -1 lies
// below even a draw of 0, and ends at 3. The ring of stop places refuses for three different
// reasons, by chance, hold and switch, and must answer none instead of going round for ever; the
// self loop is its smallest form.
INSTANTIATE_TEST_SUITE_P(Graphs, PedestrianWalkTest,
                         ::testing::Values(WalkCase{"Chain", {Walk(1), Walk(2), Walk(-1)}, 0, 1},
                                           WalkCase{"ChainEnds", {Walk(1), Walk(2), Walk(-1)}, 2, -1},
                                           WalkCase{"LoopComesRound", {Walk(1), Walk(2), Walk(0)}, 2, 0},
                                           WalkCase{"FreeStopPlaceIsTaken", {Walk(1), Stop(2), Walk(0)}, 0, 1},
                                           WalkCase{"HeldStopPlaceIsPassed", {Walk(1), Stop(2, 100.0f, false, true), Walk(0)}, 0, 2},
                                           WalkCase{"SwitchedOffStopPlaceIsPassed", {Walk(1), Stop(2, 100.0f, true), Walk(0)}, 0, 2},
                                           WalkCase{"NeverStoppingPlaceIsPassed", {Walk(1), Stop(2, -1.0f), Stop(3, -1.0f), Walk(0)}, 0, 3},
                                           WalkCase{"GraphEndsAfterStopPlaces", {Walk(1), Stop(2, -1.0f), Stop(-1, 100.0f, true)}, 0, -1},
                                           WalkCase{"OnlyStopPlacesInARingEnds", {Stop(1, -1.0f), Stop(2, 100.0f, false, true), Stop(0, 100.0f, true)}, 0, -1},
                                           WalkCase{"SelfLoopStopPlaceEnds", {Stop(0, -1.0f)}, 0, -1},
                                           WalkCase{"MissingNext", {Walk(-1)}, 0, -1}),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

TEST(PedestrianStopChanceTest, ChanceZeroStopsOnADrawOfZeroAndNinetyNineAlways)
{
    engine::GameObject* walker = engine::GameObject::Create("Walker");
    Waypoint* place = engine::GameObject::Create("Place")->AddComponent<Waypoint>();
    place->canPedestrianStopHere = true;
    // Counts how often the place itself is answered. It has no next node, so a refusal cannot be
    // mistaken for a stop.
    const auto stopsIn = [&](float chance, int tries) {
        place->pedestrianStopChance = chance;
        int stops = 0;
        for (int i = 0; i < tries; ++i) {
            // Without freeing the place first, one successful try would hold it and spoil the
            // tries that follow.
            place->RemoveStoppedPed();
            if (place->GetNextWaypointOrStop(walker) == place->transform()) ++stops;
        }
        return stops;
    };
    // One in a hundred of 3000 tries is about 30. The bounds of 5 and 80 lie more than four
    // standard deviations away, so a random run hardly ever fails.
    const int rare = stopsIn(0.0f, 3000);
    EXPECT_GT(rare, 5);
    EXPECT_LT(rare, 80) << "about one in a hundred";
    EXPECT_EQ(stopsIn(99.0f, 500), 500);
    engine::Loop::Shutdown();
}

TEST(PedestrianStopChanceTest, TheSecondWalkerGoesOnPastAPlaceTheFirstHolds)
{
    Waypoint* place = engine::GameObject::Create("Place")->AddComponent<Waypoint>();
    Waypoint* after = engine::GameObject::Create("After")->AddComponent<Waypoint>();
    place->canPedestrianStopHere = true;
    place->pedestrianStopChance = 100.0f;
    place->nextWaypoint = after;
    engine::GameObject* first = engine::GameObject::Create("First");
    engine::GameObject* second = engine::GameObject::Create("Second");
    // GetNextWaypointOrStop considers the node it is called on, while GetNextWaypoint starts with
    // the one after it.
    EXPECT_EQ(place->GetNextWaypointOrStop(first), place->transform());
    EXPECT_EQ(place->GetNextWaypointOrStop(second), after->transform());
    // The second walker's request was turned down without touching the first one's hold.
    EXPECT_EQ(place->stoppedPedestrian.get(), first);
    place->RemoveStoppedPed();
    EXPECT_EQ(place->GetNextWaypointOrStop(second), place->transform()) << "a freed place takes the next walker";
    engine::Loop::Shutdown();
}

TEST(PedestrianTeleportTest, ALeavingWalkerIsMovedToTheNextNode)
{
    Waypoint* gate = engine::GameObject::Create("Gate")->AddComponent<Waypoint>();
    Waypoint* far = engine::GameObject::Create("Far")->AddComponent<Waypoint>();
    far->transform()->SetPosition({30, 0, -7});
    gate->nextWaypoint = far;
    gate->IsTeleport = true;
    engine::Transform* walker = engine::GameObject::Create("Walker")->transform();
    // Asking for the next node also moves the walker when the node teleports. No frame runs in
    // between, so the new position comes from the call itself.
    EXPECT_EQ(gate->GetNextWaypoint(walker), far->transform());
    EXPECT_EQ(walker->position(), glm::vec3(30, 0, -7));
    engine::Loop::Shutdown();
}

} // namespace
