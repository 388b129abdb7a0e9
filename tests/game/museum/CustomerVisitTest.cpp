/*
 * Follows single visitors from their spawn point through the entrance, the ticket, the stop places
 * and the exit back home. Each test lays out waypoints, spawns a visitor, and then lets time run
 * or plays a touch by calling OnTriggerEnter. The state goes from WalkToMuseum to InMuseum to
 * WalkBackToSpawn; closing the museum or a path without an exit leads to the last state early. A
 * visitor that is done goes back to a pool, so it must give up its stop place and its tweens
 * first.
 */
#include "VisitorFixture.h"
#include "engine/animation/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/museum/cases/DisplayCaseManager.h"

#include <set>
#include <string>

namespace {

using CustomerVisitTest = VisitorFixture;

// OnTriggerEnter takes the collider that was touched, so a test can play a touch without walking
// the visitor there.
engine::Collider* ColliderOf(engine::GameObject* o) { return o->GetComponent<engine::Collider>(); }

TEST_F(CustomerVisitTest, AVisitorPaysTheTicketAtTheEntranceTouringStopsAndGoesHome)
{
    GameManager* game = GameManager::Instance();
    MuseumPopularityManager* popularity = Popularity();
    // Another visitor's spawn point lies on the way in.
    SpawnPoint({-10, 0, 0});
    PedestrianSystem::Waypoint* first = MakeStop({6, 0, 0}, 1.0f);
    PedestrianSystem::Waypoint* second = MakeStop({6, 0, 6}, 1.0f);
    PedestrianSystem::Waypoint* exit = MakeWaypoint({0, 0, 6});
    // Reaching a waypoint with this flag ends the tour and sends the visitor home.
    exit->isCustomerStoreExitPoint = true;
    first->nextWaypoint = second;
    second->nextWaypoint = exit;
    AddTour("room-hall", {first}, true);
    Frames();
    // The ticket costs the total value of the display cases, so the uneven amount shows up
    // unchanged in the player's money.
    DisplayCaseManager::Instance()->TotalAllDisplayCasesValues = 173.5f;

    CustomerScript* visitor = spawner->SpawnCustomer();
    ASSERT_NE(visitor, nullptr);
    // The three runs of 6, 8 and 10 s bring the visitor past the entrance, through both one-second
    // stops and the exit, and home again.
    Run(6.0f);
    EXPECT_EQ(visitor->state(), CustomerState::InMuseum) << "crossing another spawn point does not end the visit";
    EXPECT_FLOAT_EQ(game->moneyLp(), 173.5f);
    EXPECT_EQ(notices.feed.size(), 1u) << "the ticket shows in the feed";
    Run(8.0f);
    EXPECT_FLOAT_EQ(popularity->totalRating, 2.0f) << "a point per finished stop";
    // Both places must be free again, or later visitors could not stop there.
    EXPECT_EQ(first->stoppedPedestrian.get(), nullptr);
    EXPECT_EQ(second->stoppedPedestrian.get(), nullptr);
    EXPECT_EQ(visitor->state(), CustomerState::WalkBackToSpawn);
    Run(10.0f);
    EXPECT_TRUE(Gone(visitor));
    EXPECT_FLOAT_EQ(game->moneyLp(), 173.5f) << "one ticket per visit";
}

TEST_F(CustomerVisitTest, WithoutDisplayCasesVisitorsEnterFree)
{
    AddTour("room-hall", {MakeWaypoint({6, 0, 0})}, true);
    Frames();
    CustomerScript* visitor = spawner->SpawnCustomer();
    ASSERT_NE(visitor, nullptr);
    Run(6.0f);
    // Checks only that the entrance is passed. The tour is a single waypoint with no next, so the
    // visitor may already be on its way home.
    EXPECT_NE(visitor->state(), CustomerState::WalkToMuseum);
    EXPECT_FLOAT_EQ(GameManager::Instance()->moneyLp(), 0.0f);
    EXPECT_TRUE(notices.feed.empty());
}

struct DeadEndCase {
    std::string name;
    // True: a ring of switched-off stop places; false: a waypoint with no next.
    bool ring = false;
};

class CustomerDeadEndTest : public VisitorFixture, public ::testing::WithParamInterface<DeadEndCase> {};

TEST_P(CustomerDeadEndTest, APathWithoutAnExitSendsTheVisitorHome)
{
    PedestrianSystem::Waypoint* start = MakeWaypoint({6, 0, 0});
    if (GetParam().ring) {
        PedestrianSystem::Waypoint* a = MakeStop({6, 0, 6}, 1.0f);
        PedestrianSystem::Waypoint* b = MakeStop({0, 0, 6}, 1.0f);
        // Both stops are switched off and point at each other, so a search for the next usable
        // place would go round and round without meeting an end. The visitor has to give up the
        // tour instead.
        a->isSkipIdlePos = b->isSkipIdlePos = true;
        start->nextWaypoint = a;
        a->nextWaypoint = b;
        b->nextWaypoint = a;
    }
    AddTour("room-hall", {start}, true);
    Frames();
    CustomerScript* visitor = spawner->SpawnCustomer();
    ASSERT_NE(visitor, nullptr);
    Run(8.0f);
    EXPECT_EQ(visitor->state(), CustomerState::WalkBackToSpawn);
    Run(10.0f);
    EXPECT_TRUE(Gone(visitor));
}

INSTANTIATE_TEST_SUITE_P(Paths, CustomerDeadEndTest,
                         ::testing::Values(DeadEndCase{"NoNextWaypoint", false}, DeadEndCase{"RingOfStopsSwitchedOff", true}),
                         [](const ::testing::TestParamInfo<DeadEndCase>& info) { return info.param.name; });

TEST_F(CustomerVisitTest, ClosingTurnsBackOnlyTheVisitorsOnTheirWayIn)
{
    MuseumPopularityManager* popularity = Popularity();
    // The stop lasts 3 s, long enough for the first visitor to be still inside when the museum
    // closes, and short enough to finish within the 5.5 s run after that.
    PedestrianSystem::Waypoint* stop = MakeStop({2, 0, 0}, 3.0f);
    PedestrianSystem::Waypoint* exit = MakeWaypoint({2, 0, 6});
    exit->isCustomerStoreExitPoint = true;
    stop->nextWaypoint = exit;
    AddTour("room-hall", {stop}, true);
    Frames();
    CustomerScript* inside = spawner->SpawnCustomer();
    Run(5.5f);
    ASSERT_EQ(inside->state(), CustomerState::InMuseum);
    CustomerScript* coming = spawner->SpawnCustomer();
    Frames();
    ASSERT_EQ(coming->state(), CustomerState::WalkToMuseum);

    spawner->SetIsMuseumOpen(false);
    // Checked without a frame in between: closing turns the arriving visitor round within the call
    // itself.
    EXPECT_EQ(coming->state(), CustomerState::WalkBackToSpawn);
    EXPECT_TRUE(coming->canDespawn());
    EXPECT_EQ(coming->target.get(), home->transform());
    EXPECT_EQ(inside->state(), CustomerState::InMuseum);
    Run(5.5f);
    EXPECT_TRUE(Gone(coming));
    EXPECT_FLOAT_EQ(popularity->totalRating, 1.0f) << "the visitor inside still finishes its stop";
    EXPECT_EQ(inside->state(), CustomerState::WalkBackToSpawn);
}

struct SpawnPointCase {
    std::string name;
    // The visitor's own spawn point, else another.
    bool own = true;
    // The visitor is on its way home, else on its way in.
    bool goingHome = true;
    // Seconds after spawning.
    float after = 0.6f;
    bool despawned = false;
};

class CustomerSpawnPointTest : public VisitorFixture, public ::testing::WithParamInterface<SpawnPointCase> {};

TEST_P(CustomerSpawnPointTest, OnlyItsOwnSpawnPointOnTheWayHomeEndsTheVisit)
{
    const SpawnPointCase& c = GetParam();
    spawner->customersToSpawn = {{0, {VisitorTemplate("Statue", false, 0.0f)}}};
    PedestrianSystem::Waypoint* exit = MakeWaypoint({0, 0, 10});
    exit->isCustomerStoreExitPoint = true;
    engine::GameObject* other = SpawnPoint({-20, 0, 10});
    Frames();
    CustomerScript* visitor = spawner->SpawnCustomer();
    ASSERT_NE(visitor, nullptr);
    // Off the point's middle, so only the touch can end the visit.
    visitor->transform()->SetPosition({-19, 0, 0});
    if (c.goingHome) {
        visitor->WalkTo(exit->transform());
        // Plays the touch of the exit by hand, so the visitor is on its way home at once and no
        // time has passed since its spawn.
        visitor->OnTriggerEnter(ColliderOf(exit->gameObject()));
        ASSERT_EQ(visitor->state(), CustomerState::WalkBackToSpawn);
    }
    // No frame has run since the spawn, so this is the visitor's whole age at the touch.
    Run(c.after);
    visitor->OnTriggerEnter(ColliderOf(c.own ? home : other));
    EXPECT_EQ(Gone(visitor), c.despawned);
}

// The visit ends only if the point is the visitor's own, the visitor is going home and it is old
// enough: 0.6 s counts, 0.3 s is too early. Each of the other three rows breaks just one of these
// conditions.
INSTANTIATE_TEST_SUITE_P(Touches, CustomerSpawnPointTest,
                         ::testing::Values(SpawnPointCase{"OwnOnTheWayHome", true, true, 0.6f, true},
                                           SpawnPointCase{"OwnWithinHalfASecond", true, true, 0.3f, false},
                                           SpawnPointCase{"OwnOnTheWayIn", true, false, 0.6f, false},
                                           SpawnPointCase{"AnotherOnTheWayHome", false, true, 0.6f, false}),
                         [](const ::testing::TestParamInfo<SpawnPointCase>& info) { return info.param.name; });

struct PooledCase {
    std::string name;
    // Pooled while standing at the stop place, else on the way to it.
    bool standing = false;
};

class CustomerPooledTest : public VisitorFixture, public ::testing::WithParamInterface<PooledCase> {};

TEST_P(CustomerPooledTest, APooledVisitorFreesItsStopPlaceAndEndsItsTweens)
{
    MuseumPopularityManager* popularity = Popularity();
    PedestrianSystem::Waypoint* stop = MakeStop({6, 0, 0}, 2.0f);
    AddTour("room-hall", {stop}, true);
    Frames();
    CustomerScript* visitor = spawner->SpawnCustomer();
    // After 5.1 s the visitor is still walking to the stop, after 7 s it stands there in its 2 s
    // stop. The two asserts below confirm that this timing still holds.
    Run(GetParam().standing ? 7.0f : 5.1f);
    // The place is taken as soon as the visitor heads for it, so it has to be freed even if the
    // visitor never arrives.
    ASSERT_EQ(stop->stoppedPedestrian.get(), visitor->gameObject()) << "the place is held for the visitor";
    ASSERT_EQ(engine::Tween::IsTweening(visitor->gameObject()), GetParam().standing);
    visitor->DespawnSelf();
    EXPECT_TRUE(Gone(visitor));
    EXPECT_EQ(stop->stoppedPedestrian.get(), nullptr);
    // The visitor is pooled and not destroyed, so its object can still be asked. A tween left
    // running would act on the next visitor made from it.
    EXPECT_FALSE(engine::Tween::IsTweening(visitor->gameObject()));
    // Longer than the 2 s stop, so a stop that had not been cancelled would have added its point
    // by now.
    Run(3.0f);
    EXPECT_FLOAT_EQ(popularity->totalRating, 0.0f) << "the cancelled stop adds nothing";
}

INSTANTIATE_TEST_SUITE_P(When, CustomerPooledTest, ::testing::Values(PooledCase{"OnTheWay", false}, PooledCase{"Standing", true}),
                         [](const ::testing::TestParamInfo<PooledCase>& info) { return info.param.name; });

struct PoseCase {
    std::string name;
    bool photos = false;
    // The pose numbers that must be seen, and no others; 0 is the pose without a camera.
    std::set<int> poses;
};

class CustomerPoseTest : public VisitorFixture, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(CustomerPoseTest, AStopUsesThePosesTheVisitorMayUse)
{
    spawner->customersToSpawn = {{0, {VisitorTemplate(GetParam().photos ? "Photographer" : "Onlooker", GetParam().photos)}}};
    spawner->maxSpawnedCustomers = 100;
    PedestrianSystem::Waypoint* stop = MakeStop({-20, 0, 0}, 5.0f);
    Frames();
    std::set<int> seen;
    // The pose is drawn at random, so many visitors are needed to see each of up to three poses.
    for (int i = 0; i < 40; ++i) {
        CustomerScript* visitor = spawner->SpawnCustomer();
        // Heading for the stop and then playing its touch puts the visitor into its pose at once;
        // no frame runs inside this loop.
        visitor->WalkTo(stop->transform());
        visitor->OnTriggerEnter(ColliderOf(stop->gameObject()));
        // The animator keeps the pose as a float, and the cast makes it a whole number for the
        // set.
        const int pose =
            static_cast<int>(visitor->gameObject()->GetComponent<engine::Animator>()->GetFloat(CustomerScript::kIdleRandomAnim));
        seen.insert(pose);
        EXPECT_EQ(visitor->cameraModel->activeSelf(), pose != 0) << "the camera shows in photo poses only";
        EXPECT_EQ(visitor->gameObject()->GetComponent<engine::Animator>()->GetInteger(CustomerScript::kMoveState), 0);
        // The agent is switched off while the visitor stands, so it does not go on steering the
        // visitor.
        EXPECT_FALSE(visitor->gameObject()->GetComponent<engine::NavMeshAgent>()->enabled());
        // A place holds one visitor, so it must be freed before the next round can use it.
        visitor->DespawnSelf();
    }
    EXPECT_EQ(seen, GetParam().poses);
}

INSTANTIATE_TEST_SUITE_P(Visitors, CustomerPoseTest,
                         ::testing::Values(PoseCase{"NoPhotos", false, {0}}, PoseCase{"Photos", true, {0, 1, 2}}),
                         [](const ::testing::TestParamInfo<PoseCase>& info) { return info.param.name; });

} // namespace
