/*
 * Follows the player on and off the course's ladder: grabbing with interact, hanging, climbing,
 * stepping off at the top and letting go by hand. Input goes in through the script, and frames
 * must run before its effect shows in climbingState. The tests start from the same spot in front
 * of the ladder, so only the facing and the input differ between them.
 */
#include "CourseTest.h"
#include "engine/physics/Rigidbody.h"

namespace {

using ClimbingTest = CourseTest;
using State = Trekkor::PlayerMovement::ClimbingState;

TEST_F(ClimbingTest, GrabsOnInteractClimbsAndLeavesAtTheTop)
{
    Place({50.0f, 1.05f, 8.6f});
    EXPECT_TRUE(movement->hoverClimbable()) << "the ladder is in reach and in view";
    EXPECT_FALSE(movement->climbing()) << "touching a ladder does nothing without interact";
    script.Hold("Interact", 0.1);
    ASSERT_TRUE(RunUntil([&] { return movement->climbingState == State::Grabbed; }, 1.0f));
    EXPECT_FALSE(player->rigidbody()->useGravity());
    Run(0.5f);
    // The height is taken half a second after the grab, so the pull towards the ladder does not
    // count as drift.
    const float hanging = Position().y;
    Run(0.5f);
    EXPECT_NEAR(Position().y, hanging, 0.05f) << "without input the body hangs still";

    Walk({0.0f, 1.0f});
    Run(0.3f);
    EXPECT_NEAR(player->rigidbody()->velocity().y, movement->climbingSpeed, 0.2f) << "climbing speed is per second";
    ASSERT_TRUE(RunUntil([&] { return movement->climbingState == State::None; }, 3.0f));
    StopWalking();
    Run(0.5f);
    EXPECT_GT(Position().y, 4.8f);
    EXPECT_GT(Position().z, 10.2f) << "stepped off onto the platform";
    EXPECT_TRUE(movement->grounded());
    EXPECT_TRUE(player->rigidbody()->useGravity());
}

TEST_F(ClimbingTest, LettingGoWithInteractNeedsAReleaseBeforeTheNextGrab)
{
    Place({50.0f, 1.05f, 8.6f});
    script.Hold("Interact", 0.1);
    ASSERT_TRUE(RunUntil([&] { return movement->climbingState == State::Grabbed; }, 1.0f));
    // Press keeps the key down until Release. The first press lets go, and climbInteract then
    // stays set while the key is down, which keeps that same press from grabbing the ladder again.
    script.Press("Interact");
    Run(0.1f);
    EXPECT_FALSE(movement->climbing());
    EXPECT_TRUE(movement->climbInteract);
    Run(0.5f);
    EXPECT_FALSE(movement->climbing()) << "the held press is not a new grab";
    script.Release("Interact");
    Run(0.1f);
    EXPECT_FALSE(movement->climbInteract);
}

TEST_F(ClimbingTest, FacingAwayTheLadderIsNotOffered)
{
    // Same position as in the other tests but turned by 180 degrees, so reach alone must not be
    // enough.
    Place({50.0f, 1.05f, 8.6f}, 180.0f);
    EXPECT_FALSE(movement->hoverClimbable());
    script.Hold("Interact", 0.1);
    Run(0.5f);
    EXPECT_FALSE(movement->climbing());
}

} // namespace
