/*
 * Plays LTAnimationData presets on one object through LTAnimationController, steps the loop by
 * hand and reads the scale or alpha back between steps. ScalePreset builds the scale presets, and
 * each test then changes the fields it is about. Checks are placed inside the delay, midway or
 * past the end rather than on an exact boundary, because time moves in whole frames. The last
 * tests cover the callbacks and the handling of a null preset.
 */
#include "game/ui/animation/LTAnimationController.h"

#include "UiGameTest.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <vector>

namespace {

// Sets only the target side. The start source and ValueFrom keep their defaults, so a test that
// needs a chosen start must set it afterwards.
LTAnimationData ScalePreset(glm::vec3 to, float delay, float duration)
{
    LTAnimationData preset;
    preset.AnimationTypeEnum = LTAnimationType::Scale;
    preset.ValueToUsedEnum = LTValueSource::Custom;
    preset.ValueTo = to;
    preset.StartDelay = delay;
    preset.Duration = duration;
    return preset;
}

class LTAnimationControllerTest : public UiGameTest {
protected:
    float ScaleX() const { return object->transform()->localScale().x; }

    // Made anew with each fixture, so no scale or running tween carries over from one test to the
    // next.
    engine::GameObject* object = engine::GameObject::Create("Animated");
};

TEST_F(LTAnimationControllerTest, CustomStartIsSetAtOnceAndHeldThroughTheDelay)
{
    LTAnimationData grow = ScalePreset(glm::vec3(1.0f), 0.5f, 0.5f);
    // ValueFrom itself is not set. The check right after Play shows that its default is zero and
    // that it is applied before the delay has passed.
    grow.ValueFromUsedEnum = LTValueSource::Custom;
    LTAnimationController::Play(object, &grow);
    EXPECT_EQ(ScaleX(), 0.0f);
    // The growth runs from 0.5 to 1.0 s. The checks fall at 0.45 (still waiting), 0.75 (midway)
    // and 1.1 (finished).
    Run(0.45f);
    EXPECT_EQ(ScaleX(), 0.0f);
    Run(0.3f);
    EXPECT_GT(ScaleX(), 0.0f);
    EXPECT_LT(ScaleX(), 1.0f);
    Run(0.35f);
    EXPECT_EQ(ScaleX(), 1.0f);
}

TEST_F(LTAnimationControllerTest, ObjectTargetsAreTheValueAtTheCallOrTwiceItWhenAdded)
{
    object->transform()->SetLocalScale(glm::vec3(2.0f));
    // The 9 must never show: with the Object source the target is the scale at the call, here 2.
    LTAnimationData preset = ScalePreset(glm::vec3(9.0f), 0.0f, 0.2f);
    preset.ValueToUsedEnum = LTValueSource::Object;
    preset.ValueFromUsedEnum = LTValueSource::Custom;
    LTAnimationController::Play(object, &preset);
    EXPECT_EQ(ScaleX(), 0.0f);
    Run(0.4f);
    EXPECT_EQ(ScaleX(), 2.0f);

    // The second play begins at the 2 left by the first. Adding the start value to the object's
    // own value gives 2 + 2 = 4.
    preset.ValueFromUsedEnum = LTValueSource::Object;
    preset.IsAddValueFrom = true;
    LTAnimationController::Play(object, &preset);
    Run(0.4f);
    EXPECT_EQ(ScaleX(), 4.0f);
}

TEST_F(LTAnimationControllerTest, ANewCancellingPlayAlsoDropsAStartStillWaiting)
{
    LTAnimationData slow = ScalePreset(glm::vec3(2.0f), 0.5f, 0.2f);
    LTAnimationData fast = ScalePreset(glm::vec3(3.0f), 0.0f, 0.2f);
    LTAnimationController::Play(object, &slow, true);
    // This play must cancel a start that is still waiting out its 0.5 s delay. If it survived, it
    // would later pull the scale towards 2 and the final 3 would not hold.
    LTAnimationController::Play(object, &fast, true);
    std::vector<float> seen;
    for (int i = 0; i < 30; ++i) {
        engine::Loop::RunFrame(kFrame);
        seen.push_back(ScaleX());
    }
    EXPECT_EQ(seen.back(), 3.0f);
    for (float s : seen) EXPECT_LE(s, 3.0f);
    EXPECT_FALSE(engine::Tween::IsTweening(object));
}

TEST_F(LTAnimationControllerTest, ChangeBackRestoresScaleAtOnceAndFadesAlphaBack)
{
    LTAnimationData pulse = ScalePreset(glm::vec3(2.0f), 0.0f, 0.2f);
    pulse.ChangeBackToOrigValue = true;
    LTAnimationController::Play(object, &pulse);
    // At 0.3 s the 0.2 s growth is over and the scale still holds 2. By 0.4 s it is exactly 1
    // again, so scale returns in a jump.
    Run(0.3f);
    EXPECT_EQ(ScaleX(), 2.0f);
    Run(0.1f);
    EXPECT_EQ(ScaleX(), 1.0f);

    auto* group = object->AddComponent<engine::CanvasGroup>();
    LTAnimationData fade;
    fade.AnimationTypeEnum = LTAnimationType::Alpha;
    // ValueTo is left at its default, which fades to 0. Unlike the scale, the way back takes time:
    // 0 at 0.3 s, between the two at 0.5 s, and 1 again at 0.7 s.
    fade.ValueToUsedEnum = LTValueSource::Custom;
    fade.Duration = 0.2f;
    fade.ChangeBackToOrigValue = true;
    LTAnimationController::Play(object, &fade);
    Run(0.3f);
    EXPECT_EQ(group->alpha(), 0.0f);
    Run(0.2f);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    Run(0.2f);
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(LTAnimationControllerTest, AlphaOnAnImageIgnoresACustomStart)
{
    auto* image = object->AddComponent<engine::Image>();
    image->SetAlpha(0.5f);
    LTAnimationData fade;
    fade.AnimationTypeEnum = LTAnimationType::Alpha;
    // If the custom start were used, the alpha would leave 0.5 as soon as Play is called, as the
    // scale does in the first test.
    fade.ValueFromUsedEnum = LTValueSource::Custom;
    fade.ValueToUsedEnum = LTValueSource::Custom;
    fade.ValueTo = glm::vec3(1.0f);
    fade.Duration = 1.0f;
    LTAnimationController::Play(object, &fade);
    EXPECT_EQ(image->alpha(), 0.5f);
    Run(0.5f);
    EXPECT_GT(image->alpha(), 0.5f);
}

TEST_F(LTAnimationControllerTest, CallbacksKeepTheirTimesWithoutAnythingToAnimate)
{
    // No animation type is chosen, yet the delay and duration still time the callbacks: start at
    // 0.3 s, done at 0.3 + 0.4 = 0.7 s.
    LTAnimationData none;
    none.StartDelay = 0.3f;
    none.Duration = 0.4f;
    std::vector<std::string> calls;
    float startAt = -1, doneAt = -1, elapsed = 0;
    auto before = [&] { calls.push_back("before"); };
    auto start = [&] {
        calls.push_back("start");
        startAt = elapsed;
    };
    auto done = [&] {
        calls.push_back("done");
        doneAt = elapsed;
    };
    LTAnimationController::PlayWithCallbacks(object, &none, before, start, done);
    EXPECT_EQ(calls, std::vector<std::string>{"before"});
    // The clock advances after the frame has run, so a callback records the time at which its
    // frame began. The tolerances below allow for this.
    for (; elapsed < 1.0f; elapsed += kFrame) engine::Loop::RunFrame(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "start", "done"}));
    EXPECT_NEAR(startAt, 0.3f, 0.06f);
    EXPECT_NEAR(doneAt, 0.7f, 0.11f);
    EXPECT_EQ(ScaleX(), 1.0f);
}

TEST_F(LTAnimationControllerTest, AbsentPresetIsReportedAndRunsNoCallback)
{
    LogCapture log;
    bool ran = false;
    LTAnimationController::PlayWithCallbacks(object, nullptr, [&] { ran = true; });
    LTAnimationController::Play(object, nullptr);
    EXPECT_FALSE(ran);
    // One warning from each of the two entry points.
    EXPECT_EQ(CountLines(log, "[warning] LTData is null!"), 2);
}

} // namespace
