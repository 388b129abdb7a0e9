/*
 * Feeds fixed inputs to the engine::Mathf helpers and checks the results against hand-worked
 * values or properties, such as a round trip giving the same rotation. The tests share no state
 * and can run in any order.
 */
#include "engine/core/Mathf.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using engine::Mathf;

TEST(MathfTest, MoveTowardsStepsAndStopsAtTheTarget)
{
    struct Case {
        float current, target, maxDelta, expected;
    };
    // The third case would reach 12 unclamped and must stop at 10; the last one starts on its
    // target and must not leave it.
    for (const Case& c : {Case{0, 10, 3, 3}, Case{10, 0, 3, 7}, Case{9, 10, 3, 10}, Case{5, 5, 1, 5}}) {
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected) << c.current << " to " << c.target;
    }
    // The distance is 5, so a step of 2 stays on the way, while a step of 6 must return the target
    // itself, compared exactly.
    EXPECT_FLOAT_EQ(glm::length(Mathf::MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 2.0f)), 2.0f);
    EXPECT_EQ(Mathf::MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 6.0f), glm::vec3(3, 4, 0));
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershoot)
{
    float value = 0.0f, velocity = 0.0f, previous = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        value = Mathf::SmoothDamp(value, 1.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(value, 1.0f) << "frame " << frame;
        ASSERT_GE(value, previous) << "frame " << frame;
        previous = value;
    }
    EXPECT_NEAR(value, 1.0f, 1e-3f);
    // A speed that would carry it past the target lands on it, at rest.
    velocity = 100.0f;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.3f, 0.1f), 1.0f);
    EXPECT_FLOAT_EQ(velocity, 0.0f);
}

TEST(MathfTest, AngleIsZeroForZeroVectorsAndNeverNaN)
{
    EXPECT_FLOAT_EQ(Mathf::Angle({0, 0, 0}, {1, 0, 0}), 0.0f);
    EXPECT_NEAR(Mathf::Angle({1, 0, 0}, {0, 0, 5}), 90.0f, 1e-4f);
    // Rounding can push the cosine of opposite vectors just below -1, where acos gives NaN.
    EXPECT_NEAR(Mathf::Angle({0.3f, 0.4f, 0.5f}, {-0.3f, -0.4f, -0.5f}), 180.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Mathf::Angle({0.3f, 0.4f, 0.5f}, {0.3f, 0.4f, 0.5f}), 0.0f);
}

TEST(MathfTest, LookRotationFacesTheDirectionWithUpKeptUp)
{
    for (glm::vec3 d : {glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), glm::vec3(0, 0, -1), glm::vec3(1, 1, -1), glm::vec3(-2, -3, 0.5f)}) {
        const glm::quat q = Mathf::LookRotation(d);
        EXPECT_LT(glm::distance(q * glm::vec3(0, 0, 1), glm::normalize(d)), 1e-4f) << d.x << "," << d.y << "," << d.z;
        // A rotated X axis that stays level means the view is not tilted sideways.
        EXPECT_NEAR((q * glm::vec3(1, 0, 0)).y, 0.0f, 1e-5f) << "no roll";
    }
    const glm::quat none = Mathf::LookRotation(glm::vec3(0));
    EXPECT_FLOAT_EQ(none.w, 1.0f);
}

TEST(MathfTest, EulerAnglesRoundTripInZeroTo360)
{
    for (glm::vec3 e : {glm::vec3(30, 45, 60), glm::vec3(-10, -20, -30), glm::vec3(80, 350, 180), glm::vec3(0, 720 + 15, 0)}) {
        const glm::vec3 back = Mathf::ToEuler(Mathf::FromEuler(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Different Euler triples can describe one rotation, so the quaternions are compared, and
        // abs accepts q and -q as equal.
        const glm::quat a = Mathf::FromEuler(e), b = Mathf::FromEuler(back);
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(MathfTest, RotationLerpTakesTheShorterWay)
{
    const glm::quat a = Mathf::FromEuler({0, 10, 0});
    const glm::quat b = -Mathf::FromEuler({0, 30, 0}); // same rotation, opposite sign
    // Halfway from 10 to 30 degrees is 20; blending without allowing for the opposite sign would
    // pass through 200.
    EXPECT_NEAR(Mathf::ToEuler(Mathf::Lerp(a, b, 0.5f)).y, 20.0f, 1e-3f);
    EXPECT_NEAR(Mathf::ToEuler(Mathf::Lerp(a, b, 7.0f)).y, 30.0f, 1e-3f) << "t is clamped";
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
}

} // namespace
