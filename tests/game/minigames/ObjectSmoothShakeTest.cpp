/*
 * Shakes one model in frames of 1/64 s and checks its path, its end and what happens when a shake
 * is replaced or cut short. The fixture gives sine and cosine to two axes with one amplitude, so
 * the model's distance from its home equals that amplitude in every frame and can be measured
 * directly.
 */
#include "game/minigames/battle/ObjectSmoothShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 64.0f;
// Away from the origin, so that a shake round zero instead of round the start would show.
constexpr glm::vec3 kHome{2.0f, 1.0f, -3.0f};

// A model at (2, 1, -3) that shakes for 1 s along x (sine) and z (cosine) with amplitude 0.5, exactly.
class ObjectSmoothShakeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::GameObject* model = engine::GameObject::Create("Model");
        model->transform()->SetPosition(kHome);
        shake = model->AddComponent<ObjectSmoothShake>();
        shake->magnitude = 0.5f;
        // No random share, so the amplitude is exactly 0.5; the last test turns it on again.
        shake->randomMagnitudePercent = 0.0f;
        shake->shakeSpeed = 20.0f;
        shake->shakeXAxis = ShakeAxisMode::Sin;
        shake->shakeZAxis = ShakeAxisMode::Cos;
        engine::Loop::RunFrames(1, kFrame);
    }
    void TearDown() override { engine::Loop::Shutdown(); }
    glm::vec3 At() const { return shake->transform()->position(); }

    ObjectSmoothShake* shake = nullptr;
};

TEST_F(ObjectSmoothShakeTest, AShakeStaysRoundWhereItBeganAndEndsThereWithoutDrift)
{
    int done = 0;
    shake->ShakeObject([&] { ++done; });
    float farthest = 0.0f;
    // The shake lasts 64 frames, so 63 stay inside it and the two after the loop pass its end.
    for (int frame = 0; frame < 63; ++frame) {
        engine::Loop::RunFrames(1, kFrame);
        const glm::vec3 offset = At() - kHome;
        EXPECT_NEAR(offset.y, 0.0f, 1e-6f) << "an axis of None stays";
        EXPECT_NEAR(glm::length(glm::vec2(offset.x, offset.z)), 0.5f, 1e-4f) << "frame " << frame << ": round the start, not drifting";
        farthest = std::max(farthest, std::abs(offset.x));
    }
    // The distance alone would also fit a model that stands still beside its home; this shows that
    // it swings along x.
    EXPECT_GT(farthest, 0.4f);
    EXPECT_EQ(done, 0);
    engine::Loop::RunFrames(2, kFrame);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_EQ(At(), kHome);
}

TEST_F(ObjectSmoothShakeTest, AReplacingShakeDropsTheFirstCallbackAndRunsOnlyForTheTimeLeft)
{
    int first = 0, second = 0;
    shake->ShakeObject([&] { ++first; });
    engine::Loop::RunFrames(32, kFrame);
    shake->ShakeObject([&] { ++second; });
    EXPECT_EQ(shake->rememberedPosition(), kHome) << "put back before the new shake remembers its start";
    // Half of the 64 frames are gone, so 32 remain and 34 pass the end. A fresh full second would
    // not have called back yet.
    engine::Loop::RunFrames(34, kFrame);
    EXPECT_EQ(second, 1) << "half a second was left";
    EXPECT_EQ(first, 0);
    EXPECT_EQ(At(), kHome);

    shake->ShakeObject([&] { ++second; });
    engine::Loop::RunFrames(10, kFrame);
    shake->gameObject()->SetActive(false);
    EXPECT_EQ(At(), kHome) << "a shake cut short by deactivation leaves the object where it began";
    EXPECT_FALSE(shake->isShaking());
}

TEST_F(ObjectSmoothShakeTest, EachShakeDrawsItsAmplitudeWithinTheRandomPercent)
{
    shake->randomMagnitudePercent = 10.0f;
    for (int run = 0; run < 5; ++run) {
        shake->ShakeObject();
        engine::Loop::RunFrames(1, kFrame);
        const glm::vec3 offset = At() - kHome;
        const float amplitude = glm::length(glm::vec2(offset.x, offset.z));
        // Ten percent of 0.5 is 0.05, so the range is 0.45 to 0.55, with a little room for
        // rounding.
        EXPECT_GE(amplitude, 0.45f - 1e-4f);
        EXPECT_LE(amplitude, 0.55f + 1e-4f);
        // Lets the 64-frame shake finish, so that the next one starts from home with its own draw.
        engine::Loop::RunFrames(70, kFrame);
    }
}

} // namespace
