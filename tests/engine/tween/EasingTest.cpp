/*
 * Checks the easing functions by value: their ends, known points between them, overshoot, and
 * curves supplied by the caller. Evaluate is called directly with a type and a progress, so no
 * loop or scene is needed.
 */
#include "engine/tween/Easing.h"

#include "engine/animation/AnimationCurve.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using engine::EaseType;
using engine::Easing;

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne)
{
    // The loop visits the enum by number from 0, so a type placed after InOutBounce is not checked
    // here.
    for (int i = 0; i <= static_cast<int>(EaseType::InOutBounce); ++i) {
        auto type = static_cast<EaseType>(i);
        EXPECT_NEAR(Easing::Evaluate(type, 0.0f), 0.0f, 1e-5f) << "curve " << i;
        EXPECT_NEAR(Easing::Evaluate(type, 1.0f), 1.0f, 1e-5f) << "curve " << i;
        EXPECT_NEAR(Easing::Evaluate(type, 2.0f), 1.0f, 1e-5f) << "progress past the end is clamped, curve " << i;
    }
}

TEST(EasingTest, MidpointsFollowTheirCurves)
{
    struct Case {
        EaseType type;
        float t;
        float expected;
    };
    // The expected values come from the usual formulas. OutCubic at 0.5 is 1 - 0.5^3 = 0.875,
    // InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and InExpo at 0.5 is 2^(5 - 10) = 0.03125. InBack
    // is negative because it first pulls back below the start.
    const Case cases[] = {
        {EaseType::Linear, 0.25f, 0.25f},
        {EaseType::InQuad, 0.5f, 0.25f},
        {EaseType::OutQuad, 0.5f, 0.75f},
        {EaseType::InOutQuad, 0.25f, 0.125f},
        {EaseType::InCubic, 0.5f, 0.125f},
        {EaseType::OutCubic, 0.5f, 0.875f},
        {EaseType::InOutCubic, 0.5f, 0.5f},
        {EaseType::InQuart, 0.5f, 0.0625f},
        {EaseType::OutQuint, 0.5f, 0.96875f},
        {EaseType::OutSine, 0.5f, std::sqrt(0.5f)},
        {EaseType::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
        {EaseType::InExpo, 0.5f, 0.03125f},
        {EaseType::OutCirc, 0.5f, std::sqrt(0.75f)},
        {EaseType::InBack, 0.5f, -0.0876975f},
        {EaseType::OutBounce, 0.5f, 0.765625f},
        {EaseType::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Easing::Evaluate(c.type, c.t), c.expected, 1e-4f) << "curve " << static_cast<int>(c.type);
}

TEST(EasingTest, OvershootingCurvesLeaveTheRange)
{
    EXPECT_LT(Easing::Evaluate(EaseType::InBack, 0.3f), 0.0f);
    EXPECT_GT(Easing::Evaluate(EaseType::OutBack, 0.7f), 1.0f);
    EXPECT_GT(Easing::Evaluate(EaseType::OutElastic, 0.15f), 1.0f);
}

TEST(EasingTest, CustomCurvePassesThroughItsKeys)
{
    // The keys are passed out of time order on purpose: the curve must still rise from 0 to 1 at
    // 0.5 and fall back to 0. At 0.25 it is half way up, so 0.5. A custom curve may end at 0,
    // unlike the built-in ones.
    engine::AnimationCurve curve({{1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 1.0f}});
    EXPECT_FLOAT_EQ(Easing::Evaluate(EaseType::Custom, 0.25f, &curve), 0.5f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(EaseType::Custom, 0.5f, &curve), 1.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(EaseType::Custom, 0.75f, &curve), 0.5f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(EaseType::Custom, 1.0f, &curve), 0.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(EaseType::Custom, 0.3f), 0.3f) << "no curve: linear";
    engine::AnimationCurve empty;
    EXPECT_FLOAT_EQ(Easing::Evaluate(EaseType::Custom, 0.3f, &empty), 0.3f) << "no keys: linear";
}

} // namespace
