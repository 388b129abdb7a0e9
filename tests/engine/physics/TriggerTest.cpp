/*
 * Checks which enter, stay and exit reports two overlapping objects receive when at least one of
 * their colliders is a trigger. The fixture gives both the zone and the ball a ReportLog, and the
 * tests bring the two together by velocity, by moving the transform or by switching a collider on.
 * Stepping the simulation produces the reports, which are then read from both sides. Take empties
 * a log and shows a run of equal reports once, so tests that count repeats read the reports field
 * directly.
 */
#include "PhysicsTest.h"
#include "engine/physics/Physics.h"

using Reports = std::vector<std::string>;
using engine::Rigidbody;

class TriggerTest : public PhysicsTest {
protected:
    // A static trigger box of size 2 at the origin with a report log, and a ball gliding along +x from x = -3.
    void SetUp() override
    {
        zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
        zone->SetIsTrigger(true);
        zoneLog = zone->gameObject()->AddComponent<ReportLog>();
        ball = Ball("Ball", {-3, 0, 0});
        // With no gravity the ball keeps its place or its course, so a test decides alone when it
        // meets the zone.
        ball->SetUseGravity(false);
        ballLog = ball->gameObject()->AddComponent<ReportLog>();
    }
    engine::BoxCollider* zone = nullptr;
    ReportLog* zoneLog = nullptr;
    Rigidbody* ball = nullptr;
    ReportLog* ballLog = nullptr;
};

TEST_F(TriggerTest, BodyPassingThroughGetsEnterStayExitOnBothSides)
{
    ball->SetVelocity({5, 0, 0});
    Steps(15); // 1.5 units: still outside
    EXPECT_TRUE(zoneLog->Take().empty());
    // The ball touches the zone between x = -1.5 and 1.5, about 30 steps at 0.1 per step, and ends
    // at x = 3.
    Steps(45); // through the zone and out on the far side
    EXPECT_EQ(zoneLog->Take(), (Reports{"TriggerEnter Ball", "TriggerStay Ball", "TriggerExit Ball"}));
    EXPECT_EQ(ballLog->Take(), (Reports{"TriggerEnter Zone", "TriggerStay Zone", "TriggerExit Zone"}));
    EXPECT_NEAR(ball->velocity().x, 5.0f, 1e-4f); // a trigger does not push
}

TEST_F(TriggerTest, StayIsReportedOncePerStep)
{
    ball->transform()->SetPosition({0, 0, 0});
    Steps(1);
    // Drops the report of arrival, so the four steps that follow must yield exactly four stays.
    zoneLog->reports.clear();
    Steps(4);
    EXPECT_EQ(zoneLog->reports, Reports(4, "TriggerStay Ball"));
}

TEST_F(TriggerTest, TriggerAgainstTriggerReports)
{
    ball->GetComponent<engine::SphereCollider>()->SetIsTrigger(true);
    ball->SetIsKinematic(true);
    Steps(1);
    ball->transform()->SetPosition({0, 0, 0});
    Steps(1);
    // The step in which the overlap begins yields an enter without a stay.
    EXPECT_EQ(zoneLog->Take(), (Reports{"TriggerEnter Ball"}));
    EXPECT_EQ(ballLog->Take(), (Reports{"TriggerEnter Zone"}));
}

TEST_F(TriggerTest, TriggerSwitchedOnAroundABodyReportsEnter)
{
    zone->SetEnabled(false);
    ball->transform()->SetPosition({0, 0, 0});
    Steps(3);
    EXPECT_TRUE(zoneLog->Take().empty());
    // The ball has not moved since; switching the collider on is enough to begin an overlap in the
    // next step.
    zone->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(zoneLog->Take(), (Reports{"TriggerEnter Ball"}));
    EXPECT_EQ(ballLog->Take(), (Reports{"TriggerEnter Zone"}));
}

TEST_F(TriggerTest, SwitchingOffOrDestroyingOneSideReportsExitToTheOther)
{
    ball->transform()->SetPosition({0, 0, 0});
    Steps(2);
    zoneLog->Take();
    ballLog->Take();
    zone->SetEnabled(false);
    // The exit arrives during SetEnabled itself, with no step in between.
    EXPECT_EQ(ballLog->Take(), (Reports{"TriggerExit Zone"}));
    zone->SetEnabled(true);
    Steps(1);
    ballLog->Take();
    engine::Object::Destroy(ball->gameObject());
    Steps(1);
    // The zone's log was last emptied before it was switched off, yet holds no exit from that
    // moment: the side that is switched off is not told. The list starts with the enter after
    // switching on again and ends with the exit caused by destroying the ball.
    EXPECT_EQ(zoneLog->Take(), (Reports{"TriggerEnter Ball", "TriggerExit Ball"}));
}

TEST_F(TriggerTest, ReportsReachTheRigidbodysObjectFromAChildCollider)
{
    engine::GameObject* child = Object("Sensor", {-3, 0, 0});
    child->transform()->SetParent(ball->transform());
    // The child has no Rigidbody of its own, so its collider belongs to the ball's body and moves
    // with it.
    child->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    auto* childLog = child->AddComponent<ReportLog>();
    ball->transform()->SetPosition({0, 0, 0});
    Steps(1);
    // The ball's log hears its own sphere and its child's trigger; the child hears only its own.
    EXPECT_EQ(ballLog->reports, (Reports{"TriggerEnter Zone", "TriggerEnter Zone"}));
    EXPECT_EQ(childLog->reports, (Reports{"TriggerEnter Zone"}));
}

TEST_F(TriggerTest, IgnoredLayersReportNothing)
{
    zone->gameObject()->SetLayer(8);
    ball->gameObject()->SetLayer(9);
    engine::Physics::IgnoreLayerCollision(8, 9);
    ball->transform()->SetPosition({0, 0, 0});
    Steps(3);
    EXPECT_TRUE(zoneLog->Take().empty());
    // The two already overlap when the pair is allowed again, and the next step must report that
    // as a new enter.
    engine::Physics::IgnoreLayerCollision(8, 9, false);
    Steps(1);
    EXPECT_EQ(zoneLog->Take(), (Reports{"TriggerEnter Ball"}));
}
