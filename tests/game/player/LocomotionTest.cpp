/*
 * Drives a player body around a physics course with scripted input and checks how it walks,
 * sprints, crouches, jumps, slides, falls, rides, dashes and leans. A test sets input, lets
 * simulated time pass with Run or RunUntil, then reads the result from movement and Position.
 * Walking input stays on until StopWalking, so the order of these calls decides what the body is
 * doing when a value is read. Speeds and distances get tolerances because the body needs time to
 * reach them.
 */
#include "CourseTest.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

#include <glm/geometric.hpp>

namespace {

using LocomotionTest = CourseTest;

float HorizontalSpeed(const Trekkor::PlayerMovement* m)
{
    // The vertical part is dropped, so a fall or a climb does not count as walking speed.
    glm::vec3 v = m->velocity();
    return glm::length(glm::vec2(v.x, v.z));
}

TEST_F(LocomotionTest, WalksForwardAtWalkingSpeed)
{
    const glm::vec3 start = Position();
    EXPECT_TRUE(movement->grounded());
    Walk({0.0f, 1.0f});
    Run(2.0f);
    EXPECT_NEAR(HorizontalSpeed(movement), 4.0f, 0.3f);
    // Two seconds at 4 units a second would cover 8 units; 6.5 leaves room for getting up to
    // speed.
    EXPECT_GT(Position().z - start.z, 6.5f);
    EXPECT_NEAR(Position().x, start.x, 0.1f);
    EXPECT_NEAR(Position().y, start.y, 0.1f);
    EXPECT_TRUE(movement->grounded());
}

} // namespace

namespace {

TEST_F(LocomotionTest, SprintHeldPastTheThresholdRunsUntilReleased)
{
    Walk({0.0f, 1.0f});
    Run(0.5f);
    script.Press("Sprint");
    Run(1.5f);
    EXPECT_TRUE(movement->sprintActive);
    EXPECT_NEAR(HorizontalSpeed(movement), 9.0f, 0.5f);
    script.Release("Sprint");
    Run(1.0f);
    EXPECT_FALSE(movement->sprint);
    EXPECT_NEAR(HorizontalSpeed(movement), 4.0f, 0.5f);
}

TEST_F(LocomotionTest, SprintTapTogglesOnAndTheNextTapOff)
{
    Walk({0.0f, 1.0f});
    Run(0.2f);
    script.Hold("Sprint", 0.1); // a tap the physics steps see
    Run(1.0f);
    // The key has been up for most of this second, yet sprint is still on; a long hold, as in the
    // test above, ends with the release instead.
    EXPECT_TRUE(movement->sprint);
    script.Hold("Sprint", 0.1); // a tap the physics steps see
    Run(0.2f);
    EXPECT_FALSE(movement->sprint);
}

TEST_F(LocomotionTest, CrouchedUnderALowCeilingCannotStandUp)
{
    Place({10.0f, 1.05f, 2.0f});
    int crouchEvents = 0;
    // The uneven weights expose a stand event: one crouch gives 1, while a crouch and a stand give
    // -99, so a later check for 1 rules out both a second crouch and a stand.
    movement->OnCrouch.Connect([&](bool down) { crouchEvents += down ? 1 : -100; });
    script.Tap("Crouch");
    Run(1.0f);
    ASSERT_TRUE(movement->crouched);
    EXPECT_EQ(crouchEvents, 1);
    EXPECT_NEAR(movement->capsule->height(), movement->crouchCapsuleHeight, 0.01f);
    Walk({0.0f, 1.0f});
    ASSERT_TRUE(RunUntil([&] { return Position().z > 10.0f; }, 6.0f)) << "stuck at z " << Position().z;
    StopWalking();
    Run(0.3f);
    // This tap asks to stand under the ceiling and must change nothing, not even raise an event.
    // The same tap beyond z 15 then succeeds, which shows that the ceiling caused the refusal.
    script.Tap("Crouch");
    Run(1.0f);
    EXPECT_TRUE(movement->crouched) << "stood up under the ceiling";
    EXPECT_EQ(crouchEvents, 1);
    Walk({0.0f, 1.0f});
    ASSERT_TRUE(RunUntil([&] { return Position().z > 15.0f; }, 6.0f));
    StopWalking();
    script.Tap("Crouch");
    Run(1.0f);
    EXPECT_FALSE(movement->crouched);
    EXPECT_NEAR(movement->capsule->height(), movement->standingCapsuleHeight, 0.01f);
}

TEST_F(LocomotionTest, JumpRisesAndLandsAndHoldingDoesNotJumpAgain)
{
    int jumps = 0, lands = 0;
    movement->OnJump.Connect([&] { ++jumps; });
    movement->OnLand.Connect([&] { ++lands; });
    const float ground = Position().y;
    script.Press("Jump");
    float peak = ground;
    // Steps 120 single frames, two seconds in all, to catch the highest point on the way. Jump
    // stays pressed past the landing, so a count of 1 proves that holding it does not start a
    // second jump.
    for (int i = 0; i < 120; ++i) {
        engine::Loop::RunFrame(1.0f / 60.0f);
        peak = std::max(peak, Position().y);
    }
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(lands, 1);
    EXPECT_GT(peak - ground, 0.3f);
    EXPECT_TRUE(movement->grounded());
    EXPECT_FALSE(movement->jumping());
    EXPECT_NEAR(Position().y, ground, 0.1f);
    script.Release("Jump");
    Run(0.3f);
    script.Tap("Jump");
    Run(0.1f);
    EXPECT_EQ(jumps, 2);
}

TEST_F(LocomotionTest, WalksUpAStep)
{
    Place({20.0f, 1.05f, 3.0f});
    const float start = Position().y;
    Walk({0.0f, 1.0f});
    ASSERT_TRUE(RunUntil([&] { return Position().z > 10.0f; }, 5.0f)) << "stopped at z " << Position().z;
    Run(0.3f);
    EXPECT_NEAR(Position().y - start, 0.3f, 0.08f);
    EXPECT_TRUE(movement->grounded());
}

TEST_F(LocomotionTest, WalksUpAGentleSlopeButNotASteepOne)
{
    Place({30.0f, 1.05f, 0.0f});
    Walk({0.0f, 1.0f});
    Run(3.0f);
    // The body starts at height 1.05, so passing 2.0 takes a climb of about 0.95, or some 2.6
    // units forward at 20 degrees. The steep case below allows a rise of only 0.55.
    EXPECT_GT(Position().y, 2.0f) << "the 20 degree slope is walkable";
    StopWalking();
    Place({40.0f, 1.05f, 0.0f});
    Walk({0.0f, 1.0f});
    Run(3.0f);
    EXPECT_LT(Position().y, 1.6f) << "the 55 degree slope is too steep";
}

TEST_F(LocomotionTest, SlidesDownATooSteepSlope)
{
    // Dropped onto the middle of the 55 degree slope, the body slides down toward -z.
    player->Teleport({40.0f, 6.2f, 9.4f});
    // Lets the dropped body reach the slope first, so the distances below measure the slide and
    // not the drop.
    Run(0.5f);
    const glm::vec3 before = Position();
    Run(1.0f);
    EXPECT_LT(Position().y, before.y - 0.5f);
    EXPECT_LT(Position().z, before.z - 0.3f);
}

TEST_F(LocomotionTest, FallFromTheTowerReportsFallDamage)
{
    Place({110.0f, 11.05f, 10.0f});
    std::vector<int> damage;
    movement->OnFallDamage.Connect([&](int d) { damage.push_back(d); });
    Walk({0.0f, 1.0f});
    // The fall must be seen to begin before the landing is awaited: on top of the tower the body
    // is already grounded, and the second wait would end at once.
    ASSERT_TRUE(RunUntil([&] { return movement->falling(); }, 3.0f));
    StopWalking();
    ASSERT_TRUE(RunUntil([&] { return movement->grounded() && !movement->falling(); }, 5.0f));
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_NEAR(damage[0], 20, 1); // 10 units down, twice the height
}

TEST_F(LocomotionTest, JumpingInPlaceReportsNoFallDamage)
{
    int damage = 0;
    // Counts reports and ignores their amount, so even a report of 0 damage would fail the test.
    movement->OnFallDamage.Connect([&](int) { ++damage; });
    script.Tap("Jump");
    Run(1.5f);
    EXPECT_EQ(damage, 0);
}

TEST_F(LocomotionTest, RidesAMovingPlatform)
{
    Place({90.0f, 1.6f, 6.0f});
    ASSERT_TRUE(movement->grounded());
    auto* platform = engine::GameObject::Find("MovingPlatform");
    ASSERT_NE(platform, nullptr);
    // Measured relative to the platform, so its own travel cancels out; a body left behind would
    // change the offset by the distance the platform moved.
    const glm::vec3 offset = Position() - platform->transform()->position();
    Run(2.0f);
    const glm::vec3 now = Position() - platform->transform()->position();
    EXPECT_NEAR(now.z, offset.z, 0.3f) << "the body stays on its spot of the platform";
    EXPECT_NEAR(now.x, offset.x, 0.3f);
    EXPECT_TRUE(movement->grounded());
}

TEST_F(LocomotionTest, DashBurstsForThreeQuartersOfASecondThenCoolsDown)
{
    Walk({0.0f, 1.0f});
    Run(0.5f);
    script.Hold("Dash", 0.1);
    Run(0.2f);
    EXPECT_TRUE(movement->dashActive());
    EXPECT_GT(HorizontalSpeed(movement), 10.0f);
    // Counting the Run calls, the dash is seen active at 0.2 s and over at 0.9 s. A new press at
    // 0.9 s is refused and one at 2.2 s is accepted, which brackets the cooldown without fixing
    // its exact length.
    Run(0.7f);
    EXPECT_FALSE(movement->dashActive());
    script.Hold("Dash", 0.1);
    Run(0.1f);
    EXPECT_FALSE(movement->dashActive()) << "still cooling down";
    Run(1.2f);
    script.Hold("Dash", 0.1);
    Run(0.1f);
    EXPECT_TRUE(movement->dashActive());
}

TEST_F(LocomotionTest, DashWithoutMovementDoesNothing)
{
    script.Hold("Dash", 0.1);
    Run(0.2f);
    EXPECT_FALSE(movement->dashActive());
}

TEST_F(LocomotionTest, LeansFreelyButNotIntoAWall)
{
    script.Press("Lean Left");
    Run(0.5f);
    EXPECT_TRUE(movement->leanState);
    EXPECT_FLOAT_EQ(movement->leanAmt, -0.75f);
    EXPECT_NEAR(movement->leanPos, -0.75f, 0.02f);
    script.Release("Lean Left");
    Run(0.5f);
    EXPECT_NEAR(movement->leanPos, 0.0f, 0.02f);

    // The tower's wall is 0.1 to the right of the capsule.
    Place({107.5f, 1.05f, 10.0f});
    script.Press("Lean Right");
    Run(0.5f);
    // Next to the wall the lean is refused outright, not shortened: the amount stays 0, where the
    // free lean reached 0.75.
    EXPECT_FALSE(movement->leanState);
    EXPECT_FLOAT_EQ(movement->leanAmt, 0.0f);
}

TEST_F(LocomotionTest, NoLeanWhileWalkingForward)
{
    Walk({0.0f, 1.0f});
    script.Press("Lean Right");
    Run(0.5f);
    EXPECT_FALSE(movement->leanState);
}

} // namespace
