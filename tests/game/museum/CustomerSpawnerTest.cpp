/*
 * Checks when the spawner sends a visitor, whom it picks, where tours begin and how the open state
 * and the rooms reach it. Its timer runs only while the museum is open and the visitor limit is
 * not reached; at the drawn delay it tries to spawn and starts again from zero. Popularity decides
 * which groups may come, and unlocked rooms decide the tour starts and the capacity. The open
 * state is kept in OfflineDataManager, taken over by the spawner after loading and switched by the
 * door trigger.
 */
#include "VisitorFixture.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/interface/TutorialState.h"
#include "game/museum/rooms/MuseumUnlockSingletonManager.h"
#include "game/museum/visitors/OnTriggerOpenCloseMuseum.h"

#include <set>
#include <string>
#include <vector>

namespace {

using CustomerSpawnerTest = VisitorFixture;

TEST_F(CustomerSpawnerTest, TheFirstVisitorComesWithinTheDelayRangeOnlyWhileOpen)
{
    spawner->SetIsMuseumOpen(false);
    spawner->maxSpawnedCustomers = 10;
    // The delay is drawn between half and one and a half times the mean: with a mean of 10 s, from
    // 5 to 15 s.
    EXPECT_FLOAT_EQ(spawner->MeanSpawnDelay(), 10.0f);
    EXPECT_GE(spawner->nextSpawnDelay(), 5.0f);
    EXPECT_LE(spawner->nextSpawnDelay(), 15.0f);
    // Longer than the longest delay of 15 s, so a timer that ran while closed would have brought
    // somebody.
    Run(20.0f);
    EXPECT_TRUE(spawner->currentlySpawnedCustomers.empty()) << "closed: nobody comes";
    EXPECT_FLOAT_EQ(spawner->spawnTimer(), 0.0f) << "closed: the timer does not run";

    spawner->SetIsMuseumOpen(true);
    int frames = 0;
    // Gives up after 20 s of frames at 60 a second, so a spawner that sends nobody fails the size
    // check below instead of hanging the test.
    while (spawner->currentlySpawnedCustomers.empty() && frames < 20 * 60) {
        Frames();
        ++frames;
    }
    const float seconds = static_cast<float>(frames) / 60.0f;
    // The tolerance is two frames, 1/30 s, because a spawn can only fall on a frame and not on the
    // exact moment of the delay.
    EXPECT_GE(seconds, 5.0f - 1.0f / 30.0f);
    EXPECT_LE(seconds, 15.0f + 1.0f / 30.0f);
    ASSERT_EQ(spawner->currentlySpawnedCustomers.size(), 1u);
    CustomerScript* visitor = spawner->currentlySpawnedCustomers.front().get();
    EXPECT_EQ(visitor->transform()->parent(), spawner->spawnedCustomerParent.get());
    EXPECT_EQ(visitor->target.get(), entrance->transform());
    EXPECT_EQ(visitor->state(), CustomerState::WalkToMuseum);
}

TEST_F(CustomerSpawnerTest, AtTheLimitTheTimerFreezesAndResumesWhenAVisitorLeaves)
{
    spawner->customersToSpawn = {{0, {VisitorTemplate("Statue", false, 0.0f)}}};
    spawner->maxSpawnedCustomers = 1;
    Run(2.0f);
    // The direct call fills the limit of 1 but does not reset the timer, so the 2 s that ran
    // before are still on it.
    CustomerScript* visitor = spawner->SpawnCustomer();
    ASSERT_NE(visitor, nullptr);
    const float stood = spawner->spawnTimer();
    EXPECT_NEAR(stood, 2.0f, 0.05f);
    Run(10.0f);
    EXPECT_FLOAT_EQ(spawner->spawnTimer(), stood) << "frozen at the limit";
    EXPECT_EQ(spawner->currentlySpawnedCustomers.size(), 1u);

    visitor->DespawnSelf();
    EXPECT_TRUE(Gone(visitor));
    Run(1.0f);
    EXPECT_NEAR(spawner->spawnTimer(), stood + 1.0f, 0.05f) << "resumes from where it stood";
    // The delay is random, so the remaining wait is read from the spawner; the extra 0.1 s carries
    // the timer past it.
    Run(spawner->nextSpawnDelay() - spawner->spawnTimer() + 0.1f);
    EXPECT_EQ(spawner->currentlySpawnedCustomers.size(), 1u) << "spawned when the delay was reached";
    EXPECT_FLOAT_EQ(spawner->spawnTimer(), 0.0f) << "reset by the spawn, then frozen at the limit again";
}

struct GroupCase {
    std::string name;
    // The popularity level; 0 for no popularity manager.
    float level = 0.0f;
    // Names of the visitors that must turn up, with no others allowed.
    std::set<std::string> expected;
};

class CustomerGroupTest : public VisitorFixture, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(CustomerGroupTest, OnlyTheGroupsTheLevelAllowsSpawn)
{
    const GroupCase& c = GetParam();
    // The number in each entry is the lowest level at which its group may come. At level 3 the
    // groups of 0 and 2 qualify and the one of 4 does not; without a popularity manager only the
    // group of 0 is left.
    spawner->customersToSpawn = {{0, {VisitorTemplate("Walker")}}, {2, {VisitorTemplate("Tourist")}}, {4, {VisitorTemplate("Critic")}}};
    if (c.level > 0.0f) Popularity(c.level);
    // Well above the 40 draws, so the limit cannot decide who is seen.
    spawner->maxSpawnedCustomers = 100;
    std::set<std::string> seen;
    // The pick is random, so it takes many draws to see each allowed group. If three groups are
    // drawn evenly, the chance that one stays unseen in 40 draws is below one in a million.
    for (int i = 0; i < 40; ++i)
        if (CustomerScript* visitor = spawner->SpawnCustomer()) seen.insert(visitor->gameObject()->name());
    EXPECT_EQ(seen, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, CustomerGroupTest,
                         ::testing::Values(GroupCase{"NoPopularity", 0.0f, {"Walker"}}, GroupCase{"LevelOne", 1.0f, {"Walker"}},
                                           GroupCase{"LevelThree", 3.0f, {"Walker", "Tourist"}},
                                           GroupCase{"LevelFive", 5.0f, {"Walker", "Tourist", "Critic"}}),
                         [](const ::testing::TestParamInfo<GroupCase>& info) { return info.param.name; });

TEST_F(CustomerSpawnerTest, NoEligibleGroupSpawnsNobodyAndTheTimerGoesOn)
{
    // The only group needs level 3 while the level is 1, so there is nobody to pick.
    spawner->customersToSpawn = {{3, {VisitorTemplate("Critic")}}};
    Popularity(1.0f);
    spawner->custSpawnMinMaxDelay = {1.0f, 1.0f};
    spawner->maxSpawnedCustomers = 10;
    // The first delay was drawn earlier and is read from the spawner; those after it are 1 s each.
    // The 2.5 s on top are two full delays and the 0.5 s expected on the timer, which shows that a
    // failed pick still resets it.
    Run(spawner->nextSpawnDelay() + 2.5f);
    EXPECT_TRUE(spawner->currentlySpawnedCustomers.empty());
    EXPECT_NEAR(spawner->spawnTimer(), 0.5f, 0.05f) << "two more delays drawn and counted";
}

struct TourCase {
    std::string name;
    // Which of the three entries (one start, two starts, one start) are open.
    std::vector<bool> open;
    // The indexes of the starts that may be drawn.
    std::set<int> expected;
};

class InitialWaypointTest : public VisitorFixture, public ::testing::WithParamInterface<TourCase> {};

TEST_P(InitialWaypointTest, ToursStartOnlyInOpenRooms)
{
    const TourCase& c = GetParam();
    std::vector<PedestrianSystem::Waypoint*> starts;
    // The index of a waypoint is the number used in the expected sets: 0 is in the hall, 1 and 2
    // are in the west wing and 3 is in the annex.
    for (int i = 0; i < 4; ++i) starts.push_back(MakeWaypoint({static_cast<float>(i) * 3.0f, 0, 8}));
    AddTour("room-hall", {starts[0]}, c.open[0]);
    AddTour("room-west-wing", {starts[1], starts[2]}, c.open[1]);
    AddTour("room-south-annex", {starts[3]}, c.open[2]);
    std::set<int> seen;
    // Enough random draws to see each of up to four starts.
    for (int i = 0; i < 60; ++i) {
        PedestrianSystem::Waypoint* drawn = spawner->GetRandomInitialWaypoint();
        for (int k = 0; k < 4; ++k)
            if (drawn == starts[static_cast<std::size_t>(k)]) seen.insert(k);
    }
    EXPECT_EQ(seen, c.expected);
}

// With no room open the first entry's start is used in spite of its closed flag, so a visitor
// still has somewhere to go. Otherwise closed entries give nothing, and an open one offers all its
// starts: the wing alone gives 1 and 2.
INSTANTIATE_TEST_SUITE_P(Rooms, InitialWaypointTest,
                         ::testing::Values(TourCase{"NoneOpenUsesTheFirst", {false, false, false}, {0}},
                                           TourCase{"OnlyTheWing", {false, true, false}, {1, 2}},
                                           TourCase{"HallAndAnnex", {true, false, true}, {0, 3}},
                                           TourCase{"All", {true, true, true}, {0, 1, 2, 3}}),
                         [](const ::testing::TestParamInfo<TourCase>& info) { return info.param.name; });

TEST_F(CustomerSpawnerTest, TheEntranceLeadsToATourStartOfTheSpawner)
{
    PedestrianSystem::Waypoint* start = MakeWaypoint({0, 0, 8});
    // The entrance also gets a next waypoint of its own, which the spawner's tour start must
    // override.
    entrance->nextWaypoint = MakeWaypoint({8, 0, 0});
    AddTour("room-hall", {start}, true);
    engine::GameObject* visitor = engine::GameObject::Create("Someone");
    EXPECT_EQ(entrance->GetNextWaypoint(visitor->transform()), start->transform());
}

TEST_F(CustomerSpawnerTest, TheRoomsAndTheCapacityFollowTheUnlockManager)
{
    engine::GameObject* object = engine::GameObject::Create("MuseumUnlockSingletonManager");
    // Kept inactive until the room table is filled, so the manager becomes active with its rooms
    // in place.
    object->SetActive(false);
    auto* rooms = object->AddComponent<MuseumUnlockSingletonManager>();
    rooms->unlockableRooms = {{"room-hall", CurrencyType::Lp, 0, 2, 40, {}, false},
                              {"room-west-wing", CurrencyType::Lp, 0, 5, 60, {"room-hall"}, false}};
    object->SetActive(true);
    // The scene's spawner, started after the room manager as in the museum.
    spawner->gameObject()->SetActive(false);
    spawner = engine::GameObject::Create("Visitors Again")->AddComponent<CustomerSpawnerScript>();
    AddTour("room-hall", {MakeWaypoint({0, 0, 8})}, false);
    AddTour("room-west-wing", {MakeWaypoint({4, 0, 8})}, false);

    // No purchase is passed in, and the hall opens all the same while the wing stays shut.
    rooms->Load({});
    EXPECT_TRUE(spawner->storeInitialWaypoints[0].isUnlocked);
    EXPECT_FALSE(spawner->storeInitialWaypoints[1].isUnlocked);
    // The figures fit a base of 10 plus the fourth value of each open room: 10 + 2 = 12 here, and
    // 12 + 5 = 17 once the wing is open.
    EXPECT_EQ(spawner->maxSpawnedCustomers, 12);

    Frames(2);
    rooms->unlockableRooms[1].isUnlocked = true;
    rooms->RecalculateCustomerCapacity();
    // Puts wrong values into the spawner after the manager has its new total, so only the event
    // raised next can set them right.
    spawner->storeInitialWaypoints[1].isUnlocked = false;
    spawner->maxSpawnedCustomers = 0;
    rooms->OnRoomUnlocked.Invoke("room-west-wing");
    EXPECT_TRUE(spawner->storeInitialWaypoints[1].isUnlocked) << "the purchase's event opens the entry";
    EXPECT_EQ(spawner->maxSpawnedCustomers, 17);
}

TEST_F(CustomerSpawnerTest, TheOpenStateRaisesItsEventAndLivesInTheStore)
{
    OfflineDataManager* store = OfflineDataManager::Instance();
    EXPECT_TRUE(store->isMuseumOpen);
    // The next museum load finds it open.
    spawner->gameObject()->SetActive(false);
    spawner = engine::GameObject::Create("Visitors Again")->AddComponent<CustomerSpawnerScript>();
    std::vector<std::string> raised;
    // Added before the first frames run, or the opened event raised while the stored state is
    // taken over would be missed.
    spawner->OnMuseumOpened.AddListener([&] { raised.push_back("opened"); });
    spawner->OnMusemClosed.AddListener([&] { raised.push_back("closed"); });
    Frames(2);
    EXPECT_TRUE(spawner->IsMuseumOpen()) << "taken from the store once the game has loaded";
    spawner->SetIsMuseumOpen(false);
    EXPECT_FALSE(store->isMuseumOpen);
    EXPECT_EQ(raised, (std::vector<std::string>{"opened", "closed"}));
}

} // namespace

namespace {

// A tutorial state that says what it is told.
class Tutorial : public TutorialState {
public:
    bool IsInTutorial() const override { return inTutorial; }
    bool inTutorial = false;
};

struct ToggleCase {
    std::string name;
    bool inTutorial = false;
    bool openBefore = false;
    bool openAfter = false;
    std::vector<std::string> raised;
    std::vector<std::string> banners;
};

class OpenCloseTriggerTest : public VisitorFixture, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(OpenCloseTriggerTest, TheTriggerTogglesTheMuseumOutsideTheTutorial)
{
    const ToggleCase& c = GetParam();
    Tutorial tutorial;
    tutorial.inTutorial = c.inTutorial;
    // Declared after the tutorial, so it is destroyed before the object it was joined with.
    Registration<TutorialState>::Handle tutorialJoin;
    tutorialJoin.Join(&tutorial);
    spawner->SetIsMuseumOpen(c.openBefore);
    auto* trigger = engine::GameObject::Create("Museum Doors")->AddComponent<OnTriggerOpenCloseMuseum>();
    std::vector<std::string> raised;
    trigger->OnToggleToOpened.AddListener([&] { raised.push_back("opened"); });
    trigger->OnToggleToClosed.AddListener([&] { raised.push_back("closed"); });
    // A refused press leaves the spawner, the store and both events untouched and shows only a
    // banner.
    trigger->Execute();
    EXPECT_EQ(spawner->IsMuseumOpen(), c.openAfter);
    EXPECT_EQ(OfflineDataManager::Instance()->isMuseumOpen, c.openAfter);
    EXPECT_EQ(raised, c.raised);
    EXPECT_EQ(notices.banners, c.banners);
}

INSTANTIATE_TEST_SUITE_P(Presses, OpenCloseTriggerTest,
                         ::testing::Values(ToggleCase{"Opens", false, false, true, {"opened"}, {}},
                                           ToggleCase{"Closes", false, true, false, {"closed"}, {}},
                                           ToggleCase{"RefusedInTheTutorial", true, false, false, {}, {"finish-tutorial-first@3"}}),
                         [](const ::testing::TestParamInfo<ToggleCase>& info) { return info.param.name; });

TEST_F(CustomerSpawnerTest, TheTriggerTellsTheStateAtStart)
{
    auto* trigger = engine::GameObject::Create("Museum Doors")->AddComponent<OnTriggerOpenCloseMuseum>();
    std::vector<std::string> raised;
    // Added right after creation, because the trigger reports the state as it starts, within the
    // two frames below. The fixture's museum is open, so only the opened event is expected.
    trigger->OnOpenedAtStart.AddListener([&] { raised.push_back("opened"); });
    trigger->OnClosedAtStart.AddListener([&] { raised.push_back("closed"); });
    Frames(2);
    EXPECT_EQ(raised, std::vector<std::string>{"opened"});
}

} // namespace
