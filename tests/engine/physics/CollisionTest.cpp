/*
 * Checks which objects collide and what both sides are told about it. A ReportLog on an object
 * records its reports; Take merges repeats and empties the log, so a check covers just the steps
 * since the one before. The layer tests look at positions instead: a ball that falls below the
 * floor's top at y = 0 was not held by it.
 */
#include "PhysicsTest.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

using Reports = std::vector<std::string>;

using CollisionTest = PhysicsTest;

TEST_F(CollisionTest, LandingReportsContactsWithNormalsTowardsTheReceiver)
{
    engine::BoxCollider* floor = Floor();
    auto* floorLog = floor->gameObject()->AddComponent<ReportLog>();
    engine::Rigidbody* ball = Ball("Ball", {0, 1, 0});
    auto* ballLog = ball->gameObject()->AddComponent<ReportLog>();
    Steps(40);
    EXPECT_EQ(ballLog->Take(), (Reports{"CollisionEnter Floor", "CollisionStay Floor"}));
    EXPECT_EQ(floorLog->Take(), (Reports{"CollisionEnter Ball", "CollisionStay Ball"}));
    ASSERT_GT(ballLog->last.contactCount(), 0);
    const engine::ContactPoint contact = ballLog->last.GetContact(0);
    // Normals point towards the object that gets the report: up for the ball, down for the floor.
    EXPECT_NEAR(contact.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(contact.point.y, 0.0f, 0.02f);
    EXPECT_EQ(contact.thisCollider.get(), ball->GetComponent<engine::SphereCollider>());
    EXPECT_EQ(ballLog->last.collider(), floor);
    EXPECT_NEAR(floorLog->last.GetContact(0).normal.y, -1.0f, 1e-3f);

    // Without gravity the ball can't fall back, so the contact ends once. No second CollisionEnter
    // appears, as Take has already removed the first.
    ball->SetUseGravity(false);
    ball->SetVelocity({0, 3, 0});
    Steps(5);
    EXPECT_EQ(ballLog->Take(), (Reports{"CollisionStay Floor", "CollisionExit Floor"}));
}

TEST_F(CollisionTest, IgnoredLayersPassThroughEachOther)
{
    Floor(9);
    engine::Rigidbody* ball = Ball("Ball", {0, 1, 0}, 8);
    auto* log = ball->gameObject()->AddComponent<ReportLog>();
    engine::Physics::IgnoreLayerCollision(8, 9);
    // The order of the two layers doesn't matter: set as 8 and 9, read as 9 and 8.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(9, 8));
    Steps(50);
    EXPECT_LT(ball->position().y, -2.0f);
    EXPECT_TRUE(log->Take().empty());
}

TEST_F(CollisionTest, IgnoringLayersDropsABodyAlreadyResting)
{
    Floor(9);
    engine::Rigidbody* ball = Ball("Ball", {0, 0.5f, 0}, 8);
    Steps(20);
    EXPECT_NEAR(ball->position().y, 0.5f, 0.02f);
    // The ball is already at rest, so the new rule must also end a contact made before it.
    engine::Physics::IgnoreLayerCollision(8, 9);
    Steps(30);
    EXPECT_LT(ball->position().y, -0.5f);
}

TEST_F(CollisionTest, ChangingTheLayerOfARestingBodyAppliesTheMatrix)
{
    Floor(9);
    engine::Rigidbody* ball = Ball("Ball", {0, 0.5f, 0}, 8);
    engine::Physics::IgnoreLayerCollision(engine::Layers::HeldObject, 9);
    Steps(20);
    // Here the matrix stays as it is and the ball changes layer. On layer 8 it rested, as only the
    // pair of HeldObject and 9 is ignored.
    ball->gameObject()->SetLayer(engine::Layers::HeldObject);
    Steps(30);
    EXPECT_LT(ball->position().y, -0.5f);
}

TEST_F(CollisionTest, KinematicAgainstStaticReportsNothing)
{
    engine::BoxCollider* floor = Floor();
    auto* log = floor->gameObject()->AddComponent<ReportLog>();
    // At height 0.4 with radius 0.5 the ball reaches 0.1 into the floor, so the empty log is not
    // due to a gap between them.
    engine::Rigidbody* ball = Ball("Ball", {0, 0.4f, 0});
    ball->SetIsKinematic(true);
    Steps(5);
    EXPECT_TRUE(log->Take().empty());
}
