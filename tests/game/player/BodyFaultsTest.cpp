/*
 * Puts the player's body through awkward situations: a jump under a low ceiling, water, and a
 * teleport in mid-fall. The tests move the player to fixed spots on the course loaded by
 * CourseTest, act through scripted input or the rigidbody, run frames and read the movement state
 * back. Waits go through RunUntil with a time limit, so a body that gets stuck fails the test
 * instead of hanging it.
 */
#include "CourseTest.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

using BodyFaultsTest = CourseTest;

TEST_F(BodyFaultsTest, CrouchedJumpUnderALowCeilingStaysCrouched)
{
    Place({10.0f, 1.05f, 2.0f});
    script.Tap("Crouch");
    Run(1.0f);
    Walk({0.0f, 1.0f});
    ASSERT_TRUE(RunUntil([&] { return Position().z > 10.0f; }, 6.0f)) << "stuck at z " << Position().z;
    StopWalking();
    Run(0.3f);
    script.Tap("Jump");
    Run(1.0f);
    EXPECT_TRUE(movement->crouched) << "stood up into the ceiling";
    EXPECT_NEAR(movement->capsule->height(), movement->crouchCapsuleHeight, 0.01f);
}

TEST_F(BodyFaultsTest, SwimmingUpReachesTheSurface)
{
    Place({70.0f, 1.05f, 15.0f});
    ASSERT_TRUE(movement->belowWater());
    script.Press("Jump");
    EXPECT_TRUE(RunUntil([&] { return movement->swimming() && !movement->belowWater(); }, 4.0f)) << "the surface was never reached";
    script.Release("Jump");
    Run(1.0f);
    EXPECT_TRUE(movement->swimming());
    EXPECT_FALSE(movement->belowWater()) << "floats at the surface";
}

TEST_F(BodyFaultsTest, FallIntoWaterIsNoLandingWhenWalkingOut)
{
    int lands = 0;
    // Connected only now, after SetUp has let the player settle, so the count covers this fall
    // alone.
    movement->OnLand.Connect([&] { ++lands; });
    player->Teleport({70.0f, 6.0f, 15.0f});
    ASSERT_TRUE(RunUntil([&] { return movement->inWater(); }, 3.0f));
    Run(0.5f);
    EXPECT_FALSE(movement->falling()) << "the fall stays open in the water";
    Walk({-1.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return !movement->inWater() && movement->grounded(); }, 8.0f)) << "x " << Position().x;
    StopWalking();
    Run(0.5f);
    EXPECT_EQ(lands, 0);
}

TEST_F(BodyFaultsTest, TeleportArrivesAtRest)
{
    player->rigidbody()->SetVelocity({0.0f, -30.0f, 0.0f});
    player->Teleport({0.0f, 1.05f, 0.0f});
    EXPECT_EQ(player->rigidbody()->velocity(), glm::vec3(0.0f));
    engine::Loop::RunFrame(1.0f / 60.0f);
    // The bound leaves room for one frame of gravity, while a leftover of the -30 set above would
    // fail it.
    EXPECT_GT(player->rigidbody()->velocity().y, -1.0f) << "arrived still falling";
}

} // namespace
