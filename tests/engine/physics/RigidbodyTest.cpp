/*
 * Checks how a Rigidbody moves under gravity, forces, constraints, kinematic motion, sleep and
 * bouncing contacts. A test sets up bodies with the fixture's helpers, advances the simulation by
 * a number of fixed steps, and compares position and velocity with simple hand calculations; 50
 * steps make one second. Mover drives the kinematic platform from inside the step, so its motion
 * is part of the simulation. Tests that run a table of cases shut the loop down after each one and
 * build their objects again.
 */
#include "PhysicsTest.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"

#include <memory>

using engine::ForceMode;
using engine::Rigidbody;
using engine::RigidbodyConstraints;

namespace {

// Moves its object along +x at a fixed speed in each physics step, as moving platforms do.
class Mover : public engine::Behaviour {
public:
    glm::vec3 speed{2, 0, 0};
    glm::vec3 spin{0, 0, 0}; // degrees per second
    void OnPhysicsStep() override
    {
        // The target pose is worked out from the current one in each step. With a speed of 2 and a
        // step of 0.02 s the object advances 0.04, which makes 2.0 after 50 steps.
        auto* rb = GetComponent<Rigidbody>();
        const float dt = engine::Time::deltaTime();
        rb->MovePosition(rb->position() + speed * dt);
        // The spin is turned into radians for this step and multiplied on the right, so the turn
        // is about the body's own axes.
        rb->MoveRotation(rb->rotation() * glm::quat(glm::radians(spin * dt)));
    }
};

} // namespace

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FallingBodyComesToRestOnABox)
{
    Floor();
    Rigidbody* ball = Ball("Ball", {0, 5, 0});
    // Three simulated seconds leave time for the fall and for the contact to settle. At rest the
    // centre sits one radius, 0.5, above the floor.
    Steps(150);
    EXPECT_NEAR(ball->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(ball->velocity()), 0.0f, 0.05f);
    EXPECT_NEAR(ball->position().x, 0.0f, 1e-3f);
}

TEST_F(RigidbodyTest, BodyWithoutGravityKeepsItsVelocity)
{
    Rigidbody* ball = Ball("Ball", {0, 0, 0});
    ball->SetUseGravity(false);
    ball->SetVelocity({1, 0, 0});
    Steps(50); // one second
    EXPECT_NEAR(ball->position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(ball->position().y, 0.0f, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicPlatformReportsTheVelocityOfItsMotion)
{
    engine::BoxCollider* deck = Box("Platform", {0, 0, 0}, {4, 0.2f, 4});
    auto* platform = deck->gameObject()->AddComponent<Rigidbody>();
    platform->SetIsKinematic(true);
    auto* mover = deck->gameObject()->AddComponent<Mover>();
    mover->spin = {0, 90, 0};
    // The deck's top is at y = 0.1, so a ball of radius 0.5 starts just touching it and does not
    // drop first.
    Rigidbody* rider = Ball("Rider", {0, 0.6f, 0});
    Steps(5);
    // Nobody sets a velocity on the platform; it has to be derived from the poses passed to
    // MovePosition and MoveRotation. Angular velocity is in radians per second, while the mover's
    // spin is in degrees.
    EXPECT_NEAR(platform->velocity().x, 2.0f, 1e-3f);
    EXPECT_NEAR(glm::radians(90.0f), platform->angularVelocity().y, 1e-3f);
    Steps(45);
    EXPECT_NEAR(platform->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(platform->position().y, 0.0f, 1e-6f); // not moved by gravity or the rider
    EXPECT_GT(rider->position().x, 0.5f); // friction carries the rider along
}

TEST_F(RigidbodyTest, ForceModesScaleByMassOrNot)
{
    struct Case {
        ForceMode mode;
        float expected; // velocity after one step with mass 2 and a push of 1
    };
    const float dt = engine::Time::fixedDeltaTime();
    // With mass 2, VelocityChange gives 1 and Impulse 1 / 2 = 0.5. The two continuous modes also
    // scale by the step of 0.02: Acceleration gives 0.02 and Force 0.02 / 2 = 0.01.
    const Case cases[] = {{ForceMode::VelocityChange, 1.0f},
                          {ForceMode::Impulse, 0.5f},
                          {ForceMode::Acceleration, dt},
                          {ForceMode::Force, dt / 2}};
    for (const Case& c : cases) {
        Rigidbody* ball = Ball("Ball", {0, 0, 0});
        ball->SetUseGravity(false);
        ball->SetMass(2);
        ball->AddForce({1, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(ball->velocity().x, c.expected, 1e-5f) << static_cast<int>(c.mode);
        // The next case puts its ball at the same spot, so this one must be gone by then.
        engine::Loop::Shutdown();
    }
}

TEST_F(RigidbodyTest, FrozenAxesDoNotMoveOrTurn)
{
    Rigidbody* ball = Ball("Ball", {0, 0, 0});
    ball->SetUseGravity(false);
    ball->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
    // The push acts 0.5 to the side of the centre, so a free body would spin about y and z as well
    // as move along both. Just the z motion is left unfrozen.
    ball->AddForceAtPosition({0, 1, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
    Steps(10);
    // Frozen axes are compared exactly, since they must not drift even by a rounding error.
    EXPECT_EQ(ball->angularVelocity(), glm::vec3(0));
    EXPECT_EQ(ball->position().y, 0.0f);
    EXPECT_GT(ball->position().z, 0.1f);
}

TEST_F(RigidbodyTest, SwitchingToKinematicStopsTheSimulation)
{
    Rigidbody* ball = Ball("Ball", {0, 5, 0});
    Steps(10);
    ball->SetIsKinematic(true);
    // The height is read after the switch, while the ball still had falling speed; any motion
    // carried over would change it.
    const float y = ball->position().y;
    Steps(10);
    EXPECT_EQ(ball->position().y, y);
    ball->SetIsKinematic(false);
    Steps(10);
    EXPECT_LT(ball->position().y, y);
}

TEST_F(RigidbodyTest, TeleportedBodyIsSeenByQueriesAfterSync)
{
    Rigidbody* ball = Ball("Ball", {0, 0, 0});
    ball->SetUseGravity(false);
    Steps(1);
    ball->transform()->SetPosition({10, 0, 0});
    // Moving the transform does not move the collider that queries see. The ray finds nothing at
    // the new place until SyncTransforms passes the pose on.
    EXPECT_FALSE(engine::Physics::Raycast({10, 5, 0}, {0, -1, 0}));
    engine::Physics::SyncTransforms();
    EXPECT_TRUE(engine::Physics::Raycast({10, 5, 0}, {0, -1, 0}));
}

TEST_F(RigidbodyTest, SleepingBodyStaysUntilWoken)
{
    Rigidbody* ball = Ball("Ball", {0, 5, 0});
    Steps(1);
    ball->Sleep();
    Steps(10);
    EXPECT_TRUE(ball->IsSleeping());
    // The tolerance covers the small drop during the one step before Sleep.
    EXPECT_NEAR(ball->position().y, 5.0f, 0.01f);
    // The push goes along z, so the later drop in y shows that gravity acts again on the woken
    // body.
    ball->AddForce({0, 0, 1}, ForceMode::VelocityChange);
    EXPECT_FALSE(ball->IsSleeping());
    Steps(10);
    EXPECT_LT(ball->position().y, 4.9f);
}

TEST_F(RigidbodyTest, BouncinessCombinesByTheStrongerMode)
{
    struct Case {
        float ballBounce;
        engine::PhysicsMaterialCombine mode;
        bool bounces;
    };
    // The ball's combine mode must win over the floor's. The same bounciness of 1 bounces under
    // Maximum but not under Minimum, where the floor's lower value counts.
    const Case cases[] = {{1.0f, engine::PhysicsMaterialCombine::Maximum, true},
                          {1.0f, engine::PhysicsMaterialCombine::Minimum, false},
                          {0.0f, engine::PhysicsMaterialCombine::Maximum, false}};
    for (const Case& c : cases) {
        Floor();
        Rigidbody* ball = Ball("Ball", {0, 2, 0});
        auto material = std::make_shared<engine::PhysicsMaterial>();
        material->bounciness = c.ballBounce;
        material->bounceCombine = c.mode;
        ball->GetComponent<engine::SphereCollider>()->SetMaterial(material);
        float highest = 0;
        for (int i = 0; i < 60; ++i) { // falls for about 0.5 s, then a bounce has 0.7 s to rise
            Steps(1);
            // The ball starts at 2, above the limit of 1.0 used below, so the fall has to be left
            // out. Counting begins after 0.72 s, when a ball that does not bounce lies near 0.5.
            if (i > 35) highest = std::max(highest, ball->position().y);
        }
        EXPECT_EQ(highest > 1.0f, c.bounces) << c.ballBounce << " " << static_cast<int>(c.mode);
        engine::Loop::Shutdown();
    }
}
