/*
 * Plays the obstacle course from start to closing fade and checks its three endings, reached, out
 * of time and aborted, along with the refused start, the destination trigger and the moving
 * obstacles. The fixture wires a course, an NPC and a minigame host; StartRace brings the course
 * from IDLE through STARTING to GAMEPLAY, a test then causes an ending, and the course passes
 * through ENDING back to IDLE. Each ending is judged by the rewards at one spot and by
 * ExpectEverythingGivenBack, which holds only once the state is IDLE.
 */
#include "TimedMinigameFixture.h"
#include "engine/content/Template.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "game/minigames/host/MinigameManager.h"
#include "game/minigames/obstacle/MovingObstacle.h"
#include "game/minigames/obstacle/ObstacleCourseNPC.h"
#include "game/minigames/obstacle/ObstacleCourseSystem.h"
#include "game/minigames/obstacle/ObstacleDestination.h"
#include "game/minigames/obstacle/ObstaclePrefab.h"
#include "game/player/held/PickablesScript.h"
#include "game/quests/cutscene/QuestDialogScript.h"
#include "game/ui/UIUtilityManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using S = ObstacleCourseSystem::ObstacleCourseState;

// The town's course with its first layout, an NPC without result dialogues and a host switching one collider.
class ObstacleCourseTest : public TimedMinigameFixture {
protected:
    void SetUp() override
    {
        TimedMinigameFixture::SetUp();
        // Built inactive and switched on after its fields are set, so that the component does not
        // become active half wired. The course below is made the same way.
        engine::GameObject* npcObject = MakeInactive("Course Keeper");
        npc = npcObject->AddComponent<ObstacleCourseNPC>();
        npc->dialogScript = npcObject->AddComponent<QuestDialogScript>();
        npc->dialogueInteraction = engine::GameObject::Create("Talk Trigger");
        npcObject->SetActive(true);
        hostCollider = engine::GameObject::Create("Other Game")->AddComponent<engine::BoxCollider>();
        host = engine::GameObject::Create("Host")->AddComponent<MinigameManager>();
        host->minigames = {{MinigameID::MinigameObstacleCourse, {hostCollider}}};

        engine::GameObject* object = MakeInactive("Obstacle Course");
        course = object->AddComponent<ObstacleCourseSystem>();
        Wire(*course);
        ObstacleData layout;
        layout.obstaclePrefab = engine::Assets::LoadTemplate("Town/Obstacle Course/Layout A");
        // A failed ASSERT in SetUp keeps the test's body from running, so no test goes on with a
        // missing layout or item.
        ASSERT_NE(layout.obstaclePrefab, nullptr);
        std::string why;
        auto stone = engine::Assets::Load<BuildSystem::BuildItem>("Items/Ingredients/Ember Stone", why);
        ASSERT_NE(stone, nullptr) << why;
        layout.reward.itemChances = {{{stone}, 100, 100.0f, {}, 0.0f}};
        // Long enough for the tests that end the race themselves; the time-out test shortens it.
        layout.playTime = 20.0f;
        course->obstacles = {layout};
        course->npc = npc;
        rewardSpot = engine::GameObject::Create("Reward Spot");
        rewardSpot->transform()->SetPosition({5.0f, 0.5f, 5.0f});
        course->rewardSpawnPosition = rewardSpot->transform();
        object->SetActive(true);
        Run(kFrame);
    }
    // Runs until the timed part has begun.
    void StartRace()
    {
        course->StartGame();
        ASSERT_EQ(course->state(), S::STARTING);
        RunUntil([&] { return course->isPlaying; });
        ASSERT_EQ(course->state(), S::GAMEPLAY);
    }
    // The placed layout's destination.
    ObstacleDestination* Destination() const
    {
        auto* layout = course->spawnedObstacle ? course->spawnedObstacle->GetComponent<ObstaclePrefab>() : nullptr;
        return layout ? layout->destination.get() : nullptr;
    }
    // Items dropped at the reward spot (they fall from it).
    int RewardsSpawned() const
    {
        const auto all = engine::Object::FindObjectsOfType<PickablesScript>();
        const glm::vec3 spot = rewardSpot->transform()->position();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](PickablesScript* p) {
            const glm::vec3 at = p->transform()->position();
            // Only x and z are compared, within 0.01, because the height changes while an item
            // falls.
            return std::abs(at.x - spot.x) < 0.01f && std::abs(at.z - spot.z) < 0.01f;
        }));
    }
    // After the closing fade: nothing the game took is still held.
    void ExpectEverythingGivenBack() const
    {
        // The locks are checked one by one so that a failure prints the number of the one still
        // held. The host must have ended the game too, or its collider would stay off.
        EXPECT_EQ(course->state(), S::IDLE);
        for (InputLock lock :
             {InputLock::Movement, InputLock::Look, InputLock::HUDDisabled, InputLock::TopRightBtnsDisabled, InputLock::EscapeDisabled})
            EXPECT_FALSE(Held(lock)) << static_cast<int>(lock);
        EXPECT_FALSE(host->IsPlayed(MinigameID::MinigameObstacleCourse));
        EXPECT_TRUE(hostCollider->enabled());
        EXPECT_FALSE(course->spawnedObstacle);
        EXPECT_TRUE(npc->dialogueInteraction->activeSelf());
    }

    ObstacleCourseNPC* npc = nullptr;
    MinigameManager* host = nullptr;
    engine::BoxCollider* hostCollider = nullptr;
    ObstacleCourseSystem* course = nullptr;
    engine::GameObject* rewardSpot = nullptr;
};

TEST_F(ObstacleCourseTest, ReachingTheDestinationWinsTheRewardAndAMissingResultDialogueGivesTheControlsBack)
{
    StartRace();
    EXPECT_TRUE(host->IsPlayed(MinigameID::MinigameObstacleCourse));
    EXPECT_FALSE(hostCollider->enabled());
    EXPECT_FALSE(npc->dialogueInteraction->activeSelf());
    EXPECT_TRUE(Held(InputLock::HUDDisabled));
    EXPECT_FALSE(Held(InputLock::Movement)) << "the countdown has given movement back";
    ObstacleDestination* destination = Destination();
    ASSERT_NE(destination, nullptr);
    ASSERT_TRUE(destination->OnReachDestination);
    // Calling the handler directly stands for the player entering the trigger, so no player has to
    // run the course.
    destination->OnReachDestination();
    // The course takes up the reached destination in its next frame, not inside the handler.
    Run(kFrame);
    EXPECT_EQ(course->state(), S::ENDING);
    EXPECT_TRUE(Held(InputLock::Movement));
    // The NPC has no result dialogue that could hand the controls back, so the course has to reach
    // IDLE and release them without one.
    RunUntil([&] { return course->state() == S::IDLE; });
    EXPECT_EQ(RewardsSpawned(), 1);
    ExpectEverythingGivenBack();
}

TEST_F(ObstacleCourseTest, RunningOutOfTimeLosesAndTheDestinationNoLongerCounts)
{
    // Set before the start, so that the race begins with 1 s instead of 20.
    course->obstacles[0].playTime = 1.0f;
    StartRace();
    RunUntil([&] { return course->state() == S::ENDING; });
    EXPECT_EQ(Shown(timer), "00:00");
    // The layout is still placed while the course is ending, so the handler can be called late; it
    // must not turn the loss into a win.
    Destination()->OnReachDestination();
    EXPECT_FALSE(course->destinationReached);
    RunUntil([&] { return course->state() == S::IDLE; });
    EXPECT_EQ(RewardsSpawned(), 0);
    ExpectEverythingGivenBack();
}

TEST_F(ObstacleCourseTest, ConfirmedAbortEndsAtOnceAsAFailure)
{
    StartRace();
    Run(2.0f);
    course->AbortGame();
    // Asking alone does not end the race; the state changes only with the answer below.
    ASSERT_TRUE(course->isAskingAbort);
    // Presses the Yes button. No frame runs before the checks, so the end and the cleared timer
    // must come from the click itself, with most of the 20 s unplayed.
    UIUtilityManager::Instance()->popUpWindow2BtnsYesButton->onClick.Invoke();
    EXPECT_EQ(course->state(), S::ENDING);
    EXPECT_EQ(Shown(timer), "00:00");
    RunUntil([&] { return course->state() == S::IDLE; });
    EXPECT_EQ(RewardsSpawned(), 0);
    ExpectEverythingGivenBack();
}

TEST_F(ObstacleCourseTest, AnEmptyCourseRefusesToStartWithAnErrorNamingIt)
{
    course->obstacles.clear();
    LogCapture log;
    course->StartGame();
    EXPECT_EQ(course->state(), S::IDLE);
    EXPECT_EQ(CountLines(log, "ObstacleCourseSystem on 'Obstacle Course': the course has no layouts"), 1);
    // The refusal has to come before the host is told and the locks are taken, since no ending
    // would follow to undo them.
    EXPECT_FALSE(host->IsPlayed(MinigameID::MinigameObstacleCourse));
    EXPECT_FALSE(Held(InputLock::HUDDisabled));
}

TEST_F(ObstacleCourseTest, OnlyThePlayerReachesTheDestination)
{
    int reached = 0;
    auto* destination = engine::GameObject::Create("Finish")->AddComponent<ObstacleDestination>();
    destination->OnReachDestination = [&] { ++reached; };
    engine::GameObject* visitor = engine::GameObject::Create("Visitor");
    // The trigger is called by hand, so neither object needs a place in the world. The visitor has
    // no tag set here, and the tag is what tells the player apart.
    destination->OnTriggerEnter(visitor->AddComponent<engine::BoxCollider>());
    EXPECT_EQ(reached, 0);
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->SetTag("Player");
    destination->OnTriggerEnter(player->AddComponent<engine::BoxCollider>());
    EXPECT_EQ(reached, 1);
}

// A moving obstacle over the given waypoints.
MovingObstacle* Obstacle(const std::vector<glm::vec3>& points)
{
    auto* obstacle = engine::GameObject::Create("Obstacle")->AddComponent<MovingObstacle>();
    obstacle->movingObstacleObj = engine::GameObject::Create("Block");
    obstacle->movingSpeed = 10.0f;
    for (const glm::vec3& at : points) {
        engine::GameObject* point = engine::GameObject::Create("Waypoint");
        point->transform()->SetPosition(at);
        obstacle->waypoint.emplace_back(point);
    }
    // Comes after the waypoints and the block are set, because it places the block and picks the
    // first target from them.
    obstacle->Initialized();
    return obstacle;
}

TEST_F(ObstacleCourseTest, AnObstacleWithFewerThanTwoWaypointsStandsStill)
{
    LogCapture log;
    MovingObstacle* none = Obstacle({});
    MovingObstacle* one = Obstacle({{3.0f, 0.0f, 0.0f}});
    Run(1.0f);
    EXPECT_FALSE(none->isMoving);
    EXPECT_FALSE(one->isMoving);
    // A single waypoint still serves as the place to stand: the block is moved onto it.
    EXPECT_EQ(one->movingObstacleObj->transform()->position(), glm::vec3(3.0f, 0.0f, 0.0f));
    // One line for each of the two obstacles, the one without waypoints included.
    EXPECT_EQ(CountLines(log, "it needs two to move and stands still"), 2);
}

TEST_F(ObstacleCourseTest, AnObstacleRunsItsWaypointsAsAClosedLoop)
{
    MovingObstacle* obstacle = Obstacle({{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 2.0f}});
    // The block begins at waypoint 0, so the first target is 1.
    EXPECT_EQ(obstacle->targetWaypoint, 1);
    std::vector<int> targets{1};
    for (int frame = 0; frame < 60; ++frame) {
        engine::Loop::RunFrame(kFrame);
        // Only changes are kept, so the list is the order of targets however many frames each leg
        // takes.
        if (obstacle->targetWaypoint != targets.back()) targets.push_back(obstacle->targetWaypoint);
    }
    // Must stop the test when there are fewer, as the line below reads five entries from the
    // start.
    ASSERT_GE(targets.size(), 5u);
    // After waypoint 2 comes 0 and then 1 again: the path closes instead of turning back, which
    // would give 1, 2, 1.
    EXPECT_EQ(std::vector<int>(targets.begin(), targets.begin() + 5), (std::vector<int>{1, 2, 0, 1, 2}));
}

} // namespace
