/*
 * Pins down the edge cases of the shared utility functions and of the timed destroy component. The
 * pure functions for angles, random picks and geometry are compared with values worked out by
 * hand. The timed ones need a host component and advance only as frames of 1/60 s run, so those
 * tests count frames to find out when a callback or a destruction happens.
 */
#include "game/player/controller/GameUtils.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/player/controller/DestroyAfter.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Trekkor::Utils::GameUtils;

// An empty behaviour, needed only because the timed calls run on a component.
class Host : public engine::Behaviour {};

class GameUtilsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Loop::Shutdown(); }
    static void Frame() { engine::Loop::RunFrame(1.0f / 60.0f); }
};

TEST_F(GameUtilsTest, ClampAngleKeepsTheRemainderThenClamps)
{
    struct Case {
        float angle, expected;
    };
    // 370 leaves 10 and -370 leaves -10, so the remainder keeps its sign. 200 is not wrapped to
    // -160, which would clamp to -90; it stays 200 and clamps to 90.
    for (Case c : {Case{370.0f, 10.0f}, Case{-370.0f, -10.0f}, Case{200.0f, 90.0f}, Case{-200.0f, -90.0f}, Case{45.0f, 45.0f}})
        EXPECT_FLOAT_EQ(GameUtils::ClampAngle(c.angle, -90.0f, 90.0f), c.expected) << c.angle;
}

TEST_F(GameUtilsTest, PickRandomOfNothingIsEmpty)
{
    EXPECT_EQ(GameUtils::PickRandom(std::vector<std::shared_ptr<int>>{}), nullptr);
    EXPECT_EQ(GameUtils::PickRandom(std::vector<int>{7}), 7);
}

TEST_F(GameUtilsTest, DelayedCallRunsAtOnceForZeroAndNeverWithoutAHost)
{
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    int calls = 0;
    // The result is -1 whenever nothing is left pending, both when the call ran at once and when
    // it was refused for want of a host. Callers cannot tell the two apart by it.
    EXPECT_EQ(GameUtils::DelayedCall(host, 0.0f, [&] { ++calls; }), -1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GameUtils::DelayedCall(nullptr, 0.0f, [&] { ++calls; }), -1);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(GameUtils::DelayedCall(host, 0.1f, [&] { ++calls; }), -1);
    // Five frames are about 0.083 s, short of the 0.1 s delay; two more make about 0.117 s, past
    // it.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(calls, 1);
    for (int i = 0; i < 2; ++i) Frame();
    EXPECT_EQ(calls, 2);
}

TEST_F(GameUtilsTest, FadeReachesTheTargetThenCallsBackNextFrame)
{
    engine::GameObject* object = engine::GameObject::Create("speaker");
    auto* host = object->AddComponent<Host>();
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetVolume(1.0f);
    bool done = false;
    GameUtils::FadeAudio(host, source, 0.0f, 0.25f, [&] { done = true; });
    int frames = 0;
    // The limit of 60 frames ends the loop if the volume never gets to zero, so the count below
    // fails instead of the test hanging.
    while (source->volume() > 0.0f && frames < 60) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 15); // 0.25 s of frames
    EXPECT_FALSE(done);
    Frame();
    EXPECT_TRUE(done);
}

TEST_F(GameUtilsTest, DestroyAfterCountsFromItsStart)
{
    engine::Ref<engine::GameObject> never = engine::GameObject::Create("never");
    // Disabled before its first frame, so its countdown must never begin.
    never->AddComponent<Trekkor::Utils::DestroyAfter>()->SetEnabled(false);
    engine::Ref<engine::GameObject> soon = engine::GameObject::Create("soon");
    soon->AddComponent<Trekkor::Utils::DestroyAfter>();
    Frame();
    EXPECT_TRUE(soon) << "lifeTime 0 goes in the frame after the start frame";
    Frame();
    EXPECT_FALSE(soon);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(never);
}

TEST_F(GameUtilsTest, ClosestPointsOnSegmentsAndLines)
{
    float along = -1.0f;
    // The point lies beyond the end, so the result is held at x = 2. The second output is a
    // distance from the start, 2 here; a fraction would be 1.
    EXPECT_EQ(GameUtils::ClosestPointOnSegment({5, 3, 0}, {0, 0, 0}, {2, 0, 0}, along), glm::vec3(2, 0, 0));
    EXPECT_FLOAT_EQ(along, 2.0f);
    EXPECT_EQ(GameUtils::ClosestPointOnSegment({1, 3, 0}, {0, 0, 0}, {2, 0, 0}, along), glm::vec3(1, 0, 0));
    // A segment of no length yields its own point, without a division by zero.
    EXPECT_EQ(GameUtils::ClosestPointOnSegment({1, 3, 0}, {4, 4, 4}, {4, 4, 4}, along), glm::vec3(4, 4, 4));
    // The line has no ends, so x = 5 is kept. The direction need not have unit length, and a zero
    // direction gives back the line's point.
    EXPECT_EQ(GameUtils::ProjectPointOnLine({5, 3, 0}, {0, 0, 0}, {2, 0, 0}), glm::vec3(5, 0, 0));
    EXPECT_EQ(GameUtils::ProjectPointOnLine({5, 3, 0}, {1, 1, 1}, {0, 0, 0}), glm::vec3(1, 1, 1));
}

} // namespace
