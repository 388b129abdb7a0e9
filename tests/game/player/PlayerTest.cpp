/*
 * Checks the player as a whole on the test course: control locks, recovery from a fall,
 * interaction, teleports, audio settings, field of view and force platforms. Most tests move or
 * place the player, let simulated time pass and then compare the position or the events collected
 * by a connected lambda. Time has to run after each change, since triggers and smoothed values
 * only react as frames pass.
 */
#include "CourseTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/player/controller/AddForcePlatform.h"
#include "game/player/controller/AudioManager.h"
#include "game/player/controller/InteractReceiver.h"
#include "game/player/controller/Switcher.h"
#include "game/player/controller/Teleport.h"

namespace {

using PlayerTest = CourseTest;
using Trekkor::Player;

TEST_F(PlayerTest, LocksCountUpAndAForcedReleaseFreesAtOnce)
{
    for (int i = 0; i < 3; ++i) Player::SetControl(false);
    // Three locks less two releases leave one, so control is still off. The forced release drops
    // the count to 0 at once, and a further release keeps it at 0 instead of taking it to -1.
    Player::SetControl(true);
    Player::SetControl(true);
    EXPECT_FALSE(Player::canControl());
    EXPECT_EQ(Player::controlLockCount(), 1);
    Player::SetControl(true, true);
    EXPECT_TRUE(Player::canControl());
    Player::SetControl(true);
    EXPECT_EQ(Player::controlLockCount(), 0);
}

TEST_F(PlayerTest, AFallOutOfTheWorldReturnsToTheLastGround)
{
    Walk({0.0f, 1.0f});
    Run(1.5f);
    StopWalking();
    // Copied before the teleport, so the expected spot cannot change during the fall.
    const glm::vec3 ground = movement->lastOnGroundPosition();
    player->Teleport({0.0f, -90.0f, -200.0f}); // nothing below
    // The player starts at -90 and only falls further, so a height above -50 can only mean that it
    // was brought back.
    ASSERT_TRUE(RunUntil([&] { return Position().y > -50.0f && movement->grounded(); }, 8.0f)) << "lost at " << Position().y;
    EXPECT_NEAR(Position().x, ground.x, 0.5f);
    EXPECT_NEAR(Position().z, ground.z, 0.5f);
}

TEST_F(PlayerTest, InteractOnReleaseUsesTheSwitchInView)
{
    auto* lamp = engine::GameObject::Find("Switch");
    ASSERT_NE(lamp, nullptr);
    auto* switcher = lamp->GetComponent<Trekkor::Extras::Switcher>();
    std::vector<bool> states;
    switcher->OnPress.Connect([&](bool on) { states.push_back(on); });
    // The switch hangs at (-3, 1.5, 3); stand 1.5 in front of it and look at it.
    Place({-3.0f, 1.05f, 1.5f});
    // Negative input tilts the view down towards the switch; it is set back to zero afterwards so
    // that the aim holds still.
    script.SetValue("Mouse Look", {0.0f, -3.0f});
    Run(0.2f);
    script.SetValue("Mouse Look", {0.0f, 0.0f});
    script.Hold("Interact", 0.1);
    Run(0.6f);
    // Comparing the whole list checks the number of presses as well as the value: a second request
    // would add an entry.
    EXPECT_EQ(states, std::vector<bool>{true});
    switcher->GetComponent<Trekkor::Extras::InteractReceiver>()->SetEnabled(false);
    Run(1.2f);
    script.Hold("Interact", 0.1);
    Run(0.6f);
    EXPECT_EQ(states, std::vector<bool>{true}) << "a disabled receiver gets no request";
}

TEST_F(PlayerTest, TeleportPairSendsThePlayerOnceUntilItLeaves)
{
    Place({-10.0f, 1.05f, -3.0f});
    auto* b = engine::GameObject::Find("TeleportB")->GetComponent<Trekkor::Extras::Teleport>();
    Walk({0.0f, 1.0f});
    ASSERT_TRUE(RunUntil([&] { return Position().z > 20.0f; }, 3.0f)) << "at z " << Position().z;
    EXPECT_NEAR(Position().z, 27.0f, 0.5f) << "arrived at the exit of the other teleport";
    StopWalking();
    // The cast gives both sides the same pointer type for the comparison.
    EXPECT_EQ(b->waitForColliderExit.get(), static_cast<engine::Collider*>(player->capsule())) << "B remembers the arrival";
    // Stepping into B while remembered does nothing; once out again, B sends the player back.
    player->Teleport({-10.0f, 1.05f, 30.0f});
    Run(0.3f);
    EXPECT_NEAR(Position().z, 30.0f, 0.3f);
    // The order of the three moves matters. At z 30 the player is inside B but still remembered,
    // so it stays. At z 25 it is outside and B forgets it. Only then does entering at z 30 send it
    // back to about z 3.
    player->Teleport({-10.0f, 1.05f, 25.0f});
    Run(0.3f);
    EXPECT_FALSE(b->waitForColliderExit);
    player->Teleport({-10.0f, 1.05f, 30.0f});
    Run(0.3f);
    EXPECT_NEAR(Position().z, 3.0f, 0.5f);
}

TEST_F(PlayerTest, ConfigureAndPlayLeavesNegativeSettingsAlone)
{
    auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    source->SetVolume(0.3f);
    auto clip = std::make_shared<engine::AudioClip>();
    clip->length = 1.0f;
    Trekkor::AudioManager::ConfigureAndPlay(source, clip);
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);
    EXPECT_TRUE(source->isPlaying());
    // The last setting is 0.9 and not negative, yet it is not applied either, because the missing
    // clip ends the call first.
    Trekkor::AudioManager::ConfigureAndPlay(source, nullptr, -1, -1, -1, 0.9f);
    EXPECT_FLOAT_EQ(source->volume(), 0.3f) << "without a clip nothing changes";
    EXPECT_EQ(Trekkor::AudioManager::PlayClipAt(nullptr, {0, 0, 0}), nullptr);
}

} // namespace

namespace {

TEST_F(PlayerTest, FieldOfViewWidensWhileSprinting)
{
    engine::Camera* camera = player->playerCamera.get();
    // Gives the field of view time to settle, so the widening from 75 to 85 is measured from a
    // steady value.
    Run(1.0f);
    EXPECT_NEAR(camera->fieldOfView, 75.0f, 0.1f);
    Walk({0.0f, 1.0f});
    script.Press("Sprint");
    Run(1.5f);
    EXPECT_NEAR(camera->fieldOfView, 85.0f, 0.5f);
    script.Release("Sprint");
    StopWalking();
    Run(1.5f);
    EXPECT_NEAR(camera->fieldOfView, 75.0f, 0.5f);
}

TEST_F(PlayerTest, ContinuousForcePlatformRampsUpOverASecond)
{
    engine::GameObject* pad = engine::GameObject::Create("pad");
    // The pad is created around the player, so contact begins without any walking.
    pad->transform()->SetPosition(Position());
    pad->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* force = pad->AddComponent<Trekkor::Extras::AddForcePlatform>();
    force->continuous = true;
    int raised = 0;
    force->OnAddForce.AddListener([&] { ++raised; });
    Run(0.5f);
    EXPECT_NEAR(force->rampFactor(), 0.5f, 0.05f);
    Run(0.6f);
    // After 1.1 seconds in total the factor is exactly 1, not 1.1, so the ramp is capped. The
    // event was raised once for the whole contact, not once per step.
    EXPECT_FLOAT_EQ(force->rampFactor(), 1.0f);
    EXPECT_EQ(raised, 1);
}

} // namespace
