/*
 * Feeds scripted mouse input to the player and checks the pitch limits, the turning of the body
 * and the control lock.
 */
#include "CourseTest.h"
#include "engine/core/Mathf.h"
#include "game/player/controller/SmoothLook.h"

namespace {

using LookTest = CourseTest;

TEST_F(LookTest, PitchStaysWithinItsLimits)
{
    Trekkor::SmoothLook* look = player->smoothLook.get();
    ASSERT_NE(look, nullptr);
    script.SetValue("Mouse Look", {0.0f, 100.0f}); // 20 degrees a frame
    Run(0.5f);
    EXPECT_FLOAT_EQ(look->rotationY, 89.0f);
    // Looking up is a negative turn about x, and the Euler angle is read in the range up to 360,
    // so 89 degrees up appears as 271.
    EXPECT_NEAR(engine::Mathf::ToEuler(look->transform()->rotation()).x, 360.0f - 89.0f, 1.0f) << "looking up";
    script.SetValue("Mouse Look", {0.0f, -100.0f});
    Run(0.5f);
    EXPECT_FLOAT_EQ(look->rotationY, -89.0f);
}

TEST_F(LookTest, YawTurnsTheBody)
{
    script.SetValue("Mouse Look", {180.0f, 0.0f}); // 90 degrees a frame at a new player's sensitivity 0.5
    Run(1.0f / 60.0f);
    // Input lasts exactly one frame; left on, it would keep turning the body during the second
    // that lets the view settle.
    script.SetValue("Mouse Look", {0.0f, 0.0f});
    Run(1.0f);
    EXPECT_NEAR(engine::Mathf::ToEuler(player->transform()->rotation()).y, 90.0f, 1.0f);
}

TEST_F(LookTest, ALockedPlayerNeitherLooksNorWalks)
{
    Trekkor::Player::SetControl(false);
    const glm::vec3 start = Position();
    script.SetValue("Mouse Look", {0.0f, 500.0f});
    Walk({0.0f, 1.0f});
    Run(1.0f);
    EXPECT_FLOAT_EQ(player->smoothLook->rotationY, 0.0f);
    EXPECT_NEAR(Position().z, start.z, 0.05f);
}

} // namespace
