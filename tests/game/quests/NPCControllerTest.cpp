/*
 * Drives an NPC's movement from start to arrival and checks what is switched off and on along the
 * way. A move turns off the interaction pieces and walks; on arrival the NPC turns Idle and a
 * settle tween carries it to the target's exact pose, after which the arrival step restores the
 * requested pieces, refreshes the quest markers and runs the action. Idle therefore comes before
 * the action, and the tests wait for the two separately. Other tests cover teleporting, talking,
 * turning in place, the quest giver and the markers. The navigation mesh is shared state, built in
 * SetUp and cleared in TearDown.
 */
#include "QuestFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/interaction/OnTriggerGiveItem.h"
#include "game/player/interaction/OnTriggerPayMoney.h"
#include "game/quests/npc/NPCControllerScript.h"
#include "game/quests/npc/NPCQuestCanvasScript.h"
#include "game/quests/npc/NPCQuestMapIconScript.h"
#include "game/quests/npc/NPCQuestScript.h"
#include "game/quests/npc/NPCQuestUtility.h"

#include <set>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace {

using engine::GameObject;

// The markers of a canvas or map icon that show, as "available", "progress" and "finished" joined by "+".
std::string Shown(const QuestMarkerSet& set)
{
    // Because the names of all active markers are joined, comparing with a single name also proves
    // that the other two are off. Two active ones would read "available+progress".
    std::string out;
    const std::pair<const engine::Ref<GameObject>*, const char*> markers[] = {{&set.availableQuestMarker, "available"},
                                                                              {&set.onProgressQuestMarker, "progress"},
                                                                              {&set.finishedQuestMarker, "finished"}};
    // Reads each marker's own switch and not its parents', so the markers can be checked even
    // while the whole canvas is off.
    for (const auto& [marker, name] : markers)
        if ((*marker)->activeSelf()) out += (out.empty() ? "" : "+") + std::string(name);
    return out;
}

// An NPC with every interaction piece, on a 40 x 40 floor (top at y = 0) with a navigation mesh, and a
// quest line of two quests ("Baker-1" then "Baker-2") for its quest giver.
class NPCControllerTest : public QuestFixture {
protected:
    void SetUp() override
    {
        QuestFixture::SetUp();
        StartScene();
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        // The box reaches 20 units from the centre on x and z, which is the edge that one arrival
        // case aims just past.
        floor->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
        // The mesh is built from the floor, so the collider must exist first. A failed assertion
        // in SetUp also keeps the test body from running.
        ASSERT_TRUE(engine::NavMesh::Build());
        // Each quest finishes after one unit of progress, and the first names the second as its
        // follower.
        quests = Manager({Quest("Baker-1", 1, "Baker-2"), Quest("Baker-2", 1)});
        Frames(3);
    }
    void TearDown() override
    {
        // The mesh is held statically and would otherwise carry over into the next test.
        engine::NavMesh::Clear();
        QuestFixture::TearDown();
    }

    // Three markers under a new child of the parent, with the component of type T on the child.
    template <class T> T* Markers(GameObject* parent, const std::string& name)
    {
        GameObject* holder = Child(parent, name);
        // The creation order must match the child indices read below: 0 available, 1 in progress,
        // 2 finished.
        for (const char* marker : {"Available", "Progress", "Finished"}) Child(holder, marker);
        T* set = holder->AddComponent<T>();
        set->availableQuestMarker = holder->transform()->GetChild(0)->gameObject();
        set->onProgressQuestMarker = holder->transform()->GetChild(1)->gameObject();
        set->finishedQuestMarker = holder->transform()->GetChild(2)->gameObject();
        return set;
    }
    static GameObject* Child(GameObject* parent, const std::string& name)
    {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    // Makes the NPC at the origin, with or without a path agent and an animation controller.
    void MakeNPC(bool withAgent = true, bool withAnimator = true)
    {
        // Overwrites the members with the new NPC's parts, but leaves agent and animator untouched
        // when they are not asked for. A test that destroys an NPC with an agent and then makes
        // one without must clear the pointer itself.
        npc = GameObject::Create("NPC");
        if (withAgent) {
            agent = npc->AddComponent<engine::NavMeshAgent>();
            agent->speed = 2.0f;
        }
        if (withAnimator) {
            animator = npc->AddComponent<engine::Animator>();
            animator->parameters = {"speed", "talking", "talkingRandom"};
        }
        giver = npc->AddComponent<NPCQuestScript>();
        giver->startingQuestID = "Baker-1";
        utility = npc->AddComponent<NPCQuestUtility>();
        utility->interactionTrigger = Child(npc, "Trigger");
        utility->canvas = Markers<NPCQuestCanvasScript>(npc, "Canvas");
        utility->mapIcon = Markers<NPCQuestMapIconScript>(npc, "Map Icon");
        utility->giveItemInteraction = Child(npc, "Give Item")->AddComponent<OnTriggerGiveItem>();
        utility->payMoneyInteraction = Child(npc, "Pay Money")->AddComponent<OnTriggerPayMoney>();
        controller = npc->AddComponent<NPCControllerScript>();
        controller->questUtility = utility;
        // Half a second of settling sets the waits in the tests: 15 frames end inside it, 40
        // frames outlast it.
        controller->tweenToIdlePosDur = 0.5f;
    }
    // A target transform at the point facing the yaw.
    static engine::Transform* Spot(glm::vec3 at, float yaw = 0.0f)
    {
        GameObject* spot = GameObject::Create("Spot");
        spot->transform()->SetPosition(at);
        spot->transform()->SetEulerAngles({0, yaw, 0});
        return spot->transform();
    }
    // Sends the NPC to the target with the flags; the arrival action counts its runs in arrivals.
    void Move(engine::Transform* target, bool restoreTrigger = true, bool restoreGiveItem = false)
    {
        // Uses the shared counter for the action, so tests that loop over several moves reset
        // arrivals between rounds.
        controller->MoveToTarget(target, {"npc-line"}, 3.0f, restoreTrigger, restoreGiveItem, [this] { ++arrivals; });
    }
    // Runs frames until the NPC stands (at most the given number); true when it does.
    bool WalkUntilIdle(int frames = 1200)
    {
        // Idle begins with the settle and not after it. Callers that check the final pose, the
        // pieces or the action must run further frames once this returns true. It returns at once
        // if the NPC is not walking.
        for (int i = 0; i < frames && controller->State() == NPCState::Walk; ++i) Frames();
        return controller->State() == NPCState::Idle;
    }
    // The switches of the pieces as "trigger canvas map give pay", each 1 or 0.
    std::string Pieces() const
    {
        // For example, "01101" means that the trigger and the give-item interaction are off while
        // the canvas, the map icon and the pay-money interaction are on.
        std::string out;
        for (const GameObject* o : {utility->interactionTrigger.get(), utility->canvas->gameObject(), utility->mapIcon->gameObject(),
                                    utility->giveItemInteraction->gameObject(), utility->payMoneyInteraction->gameObject()})
            out += o->activeSelf() ? '1' : '0';
        return out;
    }
    void ExpectPose(engine::Transform* target) const
    {
        EXPECT_LT(glm::distance(npc->transform()->position(), target->position()), 1e-4f);
        // The absolute value is needed because a quaternion and its negative describe the same
        // rotation. A dot product of 0.99999 allows about half a degree of difference.
        EXPECT_GT(std::abs(glm::dot(npc->transform()->rotation(), target->rotation())), 0.99999f);
    }

    QuestManager* quests = nullptr;
    GameObject* npc = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    engine::Animator* animator = nullptr;
    NPCQuestScript* giver = nullptr;
    NPCQuestUtility* utility = nullptr;
    NPCControllerScript* controller = nullptr;
    int arrivals = 0;
};

TEST_F(NPCControllerTest, MoveToTargetSwitchesEveryPieceOffAndWalks)
{
    MakeNPC();
    // Switched off beforehand to show that a move enables the agent itself.
    agent->SetEnabled(false);
    Move(Spot({6, 0, 0}));
    EXPECT_EQ(controller->State(), NPCState::Walk);
    EXPECT_TRUE(agent->enabled());
    // The walking value of the animation parameter is 0.5, independent of the agent's speed of 2.
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.5f);
    EXPECT_EQ(Pieces(), "00000");
    Frames(30);
    EXPECT_GT(npc->transform()->position().x, 0.5f) << "the agent walks it toward the target";
    EXPECT_EQ(arrivals, 0);
}

// Arrival comes from the controller's own radius on the ground plane (the agent held still on its
// path), from the agent's answers, or at once without an agent.
TEST_F(NPCControllerTest, TheNPCArrivesWithinItsRadiusOnTheGroundOrWhenTheAgentEndsItsWalk)
{
    enum class Agent { Held, Walking, None };
    // The distances decide the held cases. For the height case the ground distance is 0.5, inside
    // the radius of 0.6, while the distance in space would be about 1.58 and fail. The wide case
    // lies at about 1.8 of 2, and the one outside at 3 of 2.
    const struct {
        const char* what;
        Agent agentKind;
        float targetMinDist;
        glm::vec3 target;
        float speed; // of the agent
        bool arrives;
    } cases[] = {
        {"radius 0 reads as the least radius", Agent::Held, 0.0f, {0.05f, 0, 0}, 2, true},
        {"height does not count", Agent::Held, 0.6f, {0.5f, 1.5f, 0}, 2, true},
        {"within a wide radius", Agent::Held, 2.0f, {1.5f, 0, 1}, 2, true},
        {"outside the radius while the agent is held", Agent::Held, 2.0f, {3, 0, 0}, 2, false},
        {"radius 0 after the agent's whole walk", Agent::Walking, 0.0f, {8, 0, 5}, 2, true},
        {"the agent's path ends short of a target past the mesh's edge", Agent::Walking, 0.0f, {20.2f, 0, 0}, 4, true},
        {"the agent is stuck", Agent::Walking, 0.0f, {8, 0, 0}, 0, true},
        {"without an agent at once", Agent::None, 0.0f, {8, 0, 5}, 0, true},
    };
    for (const auto& c : cases) {
        arrivals = 0;
        MakeNPC(c.agentKind != Agent::None);
        if (agent) {
            agent->speed = c.speed;
            // Shortens the wait for the case with speed 0, where the agent makes no headway and
            // has to give up before the NPC may arrive.
            agent->stuckTime = 0.5f;
            // A held agent stays on its path, and its own arrival radius is narrower than the NPC's.
            agent->SetStopped(c.agentKind == Agent::Held);
            if (c.agentKind == Agent::Held) agent->arrivalRadius = 0.01f;
        }
        controller->targetMinDist = c.targetMinDist;
        engine::Transform* target = Spot(c.target, 90);
        Move(target);
        // Without an agent a single frame must be enough. The other limit covers the longest
        // walks, roughly 9.4 units at speed 2 or 20 at speed 4, so about five seconds.
        const bool idle = WalkUntilIdle(c.agentKind == Agent::None ? 1 : 720);
        EXPECT_EQ(idle, c.arrives) << c.what;
        // Outlasts the settle after an arrival, and gives a wrong arrival time to show in the case
        // that must not arrive.
        Frames(40);
        if (c.arrives) {
            // The settle ends on the target itself, even where the agent could not go: 1.5 units
            // up or beyond the edge of the mesh.
            ExpectPose(target);
            EXPECT_EQ(arrivals, 1) << c.what;
            EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.0f) << c.what;
            EXPECT_TRUE(!agent || !agent->enabled()) << c.what;
        } else {
            EXPECT_EQ(arrivals, 0) << c.what;
        }
        engine::Object::Destroy(npc);
        engine::Object::Destroy(target->gameObject());
        Frames();
        // MakeNPC(false) does not touch this pointer, so without the reset the last case would
        // configure the agent destroyed with the previous NPC.
        agent = nullptr;
    }
}

TEST_F(NPCControllerTest, AWideRadiusStopsTheWalkOnItsEdgeAndTheSettleBringsItIn)
{
    MakeNPC();
    controller->targetMinDist = 2.0f;
    engine::Transform* target = Spot({8, 0, 0}, -45);
    Move(target);
    ASSERT_TRUE(WalkUntilIdle());
    // The walk itself ends at the radius, so the remaining two units are covered by the settle
    // alone.
    EXPECT_NEAR(glm::distance(npc->transform()->position(), target->position()), 2.0f, 0.1f);
    // Fifteen frames fall inside the half-second settle, when the pieces must still be off; twenty
    // more carry it past its end.
    Frames(15);
    EXPECT_EQ(arrivals, 0) << "the settle is still under way";
    EXPECT_EQ(Pieces(), "00000");
    Frames(20);
    ExpectPose(target);
    EXPECT_EQ(arrivals, 1);
}

// After the settle the arrival step restores what the move asked for and refreshes the markers:
// the map icon first goes to available, then to in progress for a started quest.
TEST_F(NPCControllerTest, TheArrivalStepRestoresTheAskedPiecesRefreshesTheMarkersAndRunsTheActionOnce)
{
    const struct {
        const char* what;
        bool restoreTrigger, restoreGiveItem, questStarted;
        const char* pieces;
        const char* markers; // canvas and map icon
    } cases[] = {
        {"trigger back, quest available", true, false, false, "11100", "available"},
        {"trigger back, quest in progress", true, false, true, "11100", "progress"},
        {"give-item back hides the trigger again", true, true, true, "01110", "progress"},
        {"nothing back", false, false, false, "00000", "available"},
    };
    for (const auto& c : cases) {
        arrivals = 0;
        // Without an agent the settle starts at once, so the 40 frames below cover the whole move.
        MakeNPC(false);
        utility->canvas->SetQuestAvailable();
        utility->mapIcon->SetQuestAvailable();
        if (c.questStarted) quests->StartQuest("Baker-1");
        Move(Spot({1, 0, 1}), c.restoreTrigger, c.restoreGiveItem);
        Frames(40);
        EXPECT_EQ(Pieces(), c.pieces) << c.what;
        EXPECT_EQ(Shown(*utility->canvas), c.markers) << c.what;
        EXPECT_EQ(Shown(*utility->mapIcon), c.markers) << c.what;
        EXPECT_EQ(utility->canvas->trackedQuestID, c.questStarted ? "Baker-1" : "") << c.what;
        EXPECT_EQ(arrivals, 1) << c.what;
        // A second wait of the same length shows that the action does not run again once the
        // arrival step is over.
        Frames(40);
        EXPECT_EQ(arrivals, 1) << c.what;
        engine::Object::Destroy(npc);
        Frames();
        // Puts the quest back to not started. The last case expects the available marker and would
        // otherwise find the quest still running from the case before.
        quests->GetQuestData("Baker-1")->CurrentProgress = -1;
    }
}

// A second move replaces the target, the flags and the action, while walking or while settling.
TEST_F(NPCControllerTest, ASecondMoveReplacesTheTargetTheFlagsAndTheAction)
{
    for (const bool duringSettle : {false, true}) {
        MakeNPC();
        int firstRuns = 0;
        engine::Transform* first = Spot({6, 0, 0});
        engine::Transform* second = Spot({-4, 0, 3}, 180);
        // Asks for the trigger and not the give-item interaction, the reverse of the second move,
        // so the final pieces reveal whose flags were used.
        controller->MoveToTarget(first, {}, 3, true, false, [&firstRuns] { ++firstRuns; });
        if (duringSettle) {
            ASSERT_TRUE(WalkUntilIdle());
            // Five frames lie well inside the settle, so the second move has to cancel a running
            // tween.
            Frames(5);
        } else {
            Frames(30);
        }
        Move(second, false, true);
        // Long enough for the first settle to have ended had it gone on. The NPC must still be
        // walking, since the second target is several seconds away.
        Frames(40);
        EXPECT_EQ(controller->State(), NPCState::Walk) << duringSettle;
        EXPECT_EQ(arrivals, 0) << "no arrival step before the second target: " << duringSettle;
        ASSERT_TRUE(WalkUntilIdle());
        Frames(40);
        ExpectPose(second);
        EXPECT_EQ(firstRuns, 0) << duringSettle;
        EXPECT_EQ(arrivals, 1) << duringSettle;
        // Canvas and map icon stay off as well, because they come back together with the trigger,
        // which this move did not ask for.
        EXPECT_EQ(Pieces(), "00010") << "the give-item interaction only: " << duringSettle;
        engine::Object::Destroy(npc);
        Frames();
        arrivals = 0;
    }
}

TEST_F(NPCControllerTest, AnArrivalActionMayStartTheNextMoveWhoseActionThenRuns)
{
    MakeNPC(false);
    engine::Transform* first = Spot({2, 0, 0});
    engine::Transform* second = Spot({4, 0, 0});
    // The action calls Move from inside the arrival step. That step must have let go of its own
    // action before running it; clearing it afterwards would wipe out the one just stored by the
    // new move.
    controller->MoveToTarget(first, {}, 3, false, false, [this, second] { Move(second); });
    Frames(40);
    // By now the first settle is over and the target has already changed, which shows that the
    // nested move took hold.
    ASSERT_EQ(controller->moveTarget.get(), second);
    Frames(40);
    ExpectPose(second);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Pieces(), "11100");
}

TEST_F(NPCControllerTest, TeleportPlacesTheNPCThenSwitchesTheGiveItemAndPayMoneyInteractions)
{
    const struct {
        bool show, giveItem, payMoney;
        const char* pieces;
    } cases[] = {
        {true, false, false, "11100"},  {true, true, false, "01110"}, {true, false, true, "01101"},
        {false, false, false, "00000"}, {false, true, true, "00011"},
    };
    MakeNPC();
    quests->StartQuest("Baker-1");
    for (const auto& c : cases) {
        engine::Transform* target = Spot({3, 1, -2}, 30);
        controller->TeleportNPC(target, c.show, c.giveItem, c.payMoney);
        // No frame runs between the call and the checks: a teleport takes effect immediately,
        // including at a point one unit above the floor.
        ExpectPose(target);
        EXPECT_EQ(Pieces(), c.pieces) << c.show << c.giveItem << c.payMoney;
        if (c.show) {
            EXPECT_EQ(Shown(*utility->canvas), "progress");
            EXPECT_EQ(Shown(*utility->mapIcon), "progress");
        }
        // Returns the NPC to the origin with the trigger, canvas and map icon on, so every case
        // starts from the same state.
        controller->TeleportNPC(Spot({0, 0, 0}), true, false, false);
    }
}

TEST_F(NPCControllerTest, TalkingWritesTheFlagAndAFreshPoseOnEveryCall)
{
    MakeNPC();
    engine::Random::InitState(3);
    std::set<float> poses;
    for (int i = 0; i < 60; ++i) {
        const bool talking = i % 2 == 0;
        // Lies outside the range of poses, so a call that failed to write one would leave -1 in
        // the set and break the comparison at the end.
        animator->SetFloat("talkingRandom", -1.0f);
        controller->SetTalkingAnim(talking);
        EXPECT_EQ(animator->GetBool("talking"), talking);
        poses.insert(animator->GetFloat("talkingRandom"));
    }
    // A pose is one of four whole numbers, and it is drawn when talking stops as well as when it
    // starts.
    EXPECT_EQ(poses, (std::set<float>{0, 1, 2, 3}));
}

TEST_F(NPCControllerTest, SwitchingTheInteractionsOnHidesTheTriggerAndTheSharedSwitchMovesAllThree)
{
    MakeNPC();
    // Moves the trigger, the canvas and the map icon but not the give-item and pay-money
    // interactions, which stay on from creation.
    controller->SetInteractionTriggerAndCanvas(false);
    EXPECT_EQ(Pieces(), "00011");
    controller->SetInteractionTriggerAndCanvas(true);
    EXPECT_EQ(Pieces(), "11111");
    EXPECT_EQ(Shown(*utility->mapIcon), "available");
    controller->SetGiveItemInteraction(false);
    EXPECT_EQ(Pieces(), "11101") << "off leaves the trigger";
    // The pay-money interaction was already on, yet the call still hides the trigger: the hiding
    // follows from the request, not from a change of state.
    controller->SetPayMoneyInteraction(true);
    EXPECT_EQ(Pieces(), "01101");
}

TEST_F(NPCControllerTest, RotateInPlaceTurnsToTheTargetInHalfASecond)
{
    MakeNPC();
    engine::Transform* target = Spot({5, 0, 5}, 120);
    controller->RotateInPlace(target);
    Frames(15);
    // A dot product under 0.999 means that at least about five degrees are left, so the turn is
    // gradual and not a jump.
    EXPECT_LT(std::abs(glm::dot(npc->transform()->rotation(), target->rotation())), 0.999f);
    Frames(20);
    EXPECT_GT(std::abs(glm::dot(npc->transform()->rotation(), target->rotation())), 0.99999f);
    EXPECT_LT(glm::length(npc->transform()->position()), 1e-4f) << "in place";
}

// The settle tweens belong to the NPC's object: destroying it (or only its controller) mid-settle
// runs no arrival step on what is gone.
TEST_F(NPCControllerTest, DestroyingTheNPCDuringItsSettleRunsNoArrivalStep)
{
    for (const bool onlyTheController : {false, true}) {
        MakeNPC(false);
        controller->tweenToIdlePosDur = 1.0f;
        Move(Spot({3, 0, 0}));
        Frames(10);
        // Confirms that the settle is running when the object is destroyed; without an agent it
        // begins almost at once.
        ASSERT_EQ(controller->State(), NPCState::Idle);
        // The cast gives both branches of the conditional a common type, since a controller
        // pointer and a game object pointer do not convert to each other.
        engine::Object::Destroy(onlyTheController ? static_cast<engine::Object*>(controller) : npc);
        Frames(90);
        EXPECT_EQ(arrivals, 0) << onlyTheController;
        // With the NPC gone, its pieces are gone too and cannot be read. The rest applies when
        // just the controller was destroyed: the pieces stay off as the move left them.
        if (!onlyTheController) continue;
        EXPECT_EQ(Pieces(), "00000");
        engine::Object::Destroy(npc);
        Frames();
    }
}

TEST_F(NPCControllerTest, AnNPCWithoutPiecesAnimatorOrQuestGiverStillWalksAndArrives)
{
    npc = GameObject::Create("Bare");
    // No quest utility is assigned and no agent or animator is added, so each call below has to
    // cope with those being null.
    controller = npc->AddComponent<NPCControllerScript>();
    engine::Transform* target = Spot({2, 0, 2}, 45);
    controller->MoveToTarget(target, {}, 0, true, true, [this] { ++arrivals; });
    controller->SetTalkingAnim(true);
    // The teleport does not end the move under way: the NPC still finishes on the first target and
    // runs the action once.
    controller->TeleportNPC(Spot({1, 0, 0}), true, true, true);
    controller->SetInteractionTriggerAndCanvas(true);
    Frames(3);
    ExpectPose(target);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(NPCControllerTest, AMoveOrTeleportToNoTargetLeavesTheNPCAsItWas)
{
    MakeNPC();
    controller->MoveToTarget(nullptr);
    // The flags ask for the trigger, canvas and map icon to go off, so the unchanged "11111" shows
    // that a null target stops the call before any switching.
    controller->TeleportNPC(nullptr, false, true, true);
    EXPECT_EQ(controller->State(), NPCState::Idle);
    EXPECT_EQ(Pieces(), "11111");
}

// The quest giver's current quest is the first unclaimed one of its line.
TEST_F(NPCControllerTest, TheQuestGiverAnswersItsLinesFirstUnclaimedQuest)
{
    MakeNPC();
    EXPECT_EQ(giver->GetCurrQuestID(), "Baker-1");
    EXPECT_FALSE(giver->IsQuestStarted());
    quests->StartQuest("Baker-1");
    EXPECT_TRUE(giver->IsQuestStarted());
    // Sets the flag directly on the quest data, which moves the line forward without going through
    // a claim and its rewards.
    quests->GetQuestData("Baker-1")->isClaimed = true;
    EXPECT_EQ(giver->GetCurrQuestID(), "Baker-2");
    EXPECT_FALSE(giver->IsQuestStarted());
    quests->GetQuestData("Baker-2")->isClaimed = true;
    // A line whose quests are all claimed has no current quest, and the same answer is given for a
    // starting ID that no quest has.
    EXPECT_EQ(giver->GetCurrQuestID(), std::nullopt);
    EXPECT_FALSE(giver->IsQuestStarted());
    giver->startingQuestID = "Nobody-1";
    EXPECT_EQ(giver->GetCurrQuestID(), std::nullopt);
}

// The canvas and the map icon follow one quest for its finish and stop listening when destroyed.
TEST_F(NPCControllerTest, TheMarkersFollowTheTrackedQuestsFinishAndStopListeningWhenDestroyed)
{
    MakeNPC();
    quests->StartQuest("Baker-1");
    quests->StartQuest("Baker-2");
    for (QuestMarkerSet* set :
         {static_cast<QuestMarkerSet*>(utility->canvas.get()), static_cast<QuestMarkerSet*>(utility->mapIcon.get())}) {
        // The second call must replace the first, leaving the set tracking one quest. If both were
        // followed, the finish of Baker-2 below would already switch the marker.
        set->SetQuestOnProgress("Baker-2");
        set->SetQuestOnProgress("Baker-1");
        EXPECT_EQ(Shown(*set), "progress");
    }
    quests->AddQuestProgress("Baker-2", 1);
    EXPECT_EQ(Shown(*utility->canvas), "progress") << "another quest's finish";
    quests->AddQuestProgress("Baker-1", 1);
    EXPECT_EQ(Shown(*utility->canvas), "finished");
    EXPECT_EQ(Shown(*utility->mapIcon), "finished");
    // Baker-2 finished earlier while it was not being tracked, so no event is still to come and
    // the state has to be read when tracking begins.
    utility->canvas->SetQuestOnProgress("Baker-2");
    EXPECT_EQ(Shown(*utility->canvas), "finished") << "a quest already complete shows finished at once";
    // The event is raised by hand after the objects are gone; a marker set that had not
    // disconnected on destruction would be called through a dead pointer.
    engine::Object::Destroy(npc);
    Frames();
    quests->OnQuestFinish.Invoke("Baker-1"); // reaches no marker set that is gone
}

TEST_F(NPCControllerTest, TheMapIconLiesFlatEveryFrame)
{
    MakeNPC();
    // The icon is a child of the NPC and would turn with its yaw of 70 degrees. The expected
    // result is a world rotation of 90 degrees about x with no yaw, so the icon has to correct
    // itself within the frame.
    npc->transform()->SetEulerAngles({0, 70, 0});
    Frames();
    const glm::quat flat = glm::quat(glm::radians(glm::vec3(90, 0, 0)));
    EXPECT_GT(std::abs(glm::dot(utility->mapIcon->transform()->rotation(), flat)), 0.99999f);
}

} // namespace
