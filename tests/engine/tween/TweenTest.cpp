/*
 * Drives tweens through the engine loop and checks the values they write, the callbacks they run
 * and the ids they leave behind. A test starts tweens, runs 0.1 s frames and compares the target
 * or the log that Note fills. Between them the tests cover timing (delay, pause, ping-pong),
 * cancelling by id or by object, destroyed and missing targets, and callbacks that start or cancel
 * tweens while the frame's pass is still going on. The order of entries in the log matters, since
 * it shows the order in which completions ran.
 */
#include "engine/tween/Tween.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::Tween;

// Tweens advance with the frames; every frame here is a tenth of a second.
class TweenTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Loop::Shutdown(); }

    static void Frames(int count) { engine::Loop::RunFrames(count, 0.1f); }
    static engine::Transform* Thing(const std::string& name = "thing") { return engine::GameObject::Create(name)->transform(); }

    std::vector<std::string> log;
    // The closure keeps its own copy of the entry, because the parameter is gone by the time the
    // tween completes. It writes to the fixture's log through this.
    std::function<void()> Note(std::string entry)
    {
        return [this, entry] { log.push_back(entry); };
    }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TweenTest, MovesOverItsDurationAndCompletesOnceAtTheTarget)
{
    engine::Transform* t = Thing();
    int id = Tween::LocalPosition(t, {10, 0, 0}, 1.0f).SetOnComplete(Note("done")).id();
    EXPECT_GE(id, 0);
    // Without a chosen ease the tween is linear, so 0.5 s of 1 s puts x at 5.
    Frames(5);
    ExpectNear(t->localPosition(), {5, 0, 0});
    EXPECT_TRUE(Tween::IsTweening(id));
    // Six frames rather than five leave one to spare, so rounding in the summed steps cannot leave
    // the tween just short of its end. The other tests add a spare frame for the same reason.
    Frames(6);
    ExpectNear(t->localPosition(), {10, 0, 0});
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_FALSE(Tween::IsTweening(id));
    EXPECT_EQ(Tween::runningCount(), 0u);
}

TEST_F(TweenTest, PropertyTweensWriteTheirTargets)
{
    auto* canvasObject = engine::GameObject::Create("panel");
    auto* group = canvasObject->AddComponent<engine::CanvasGroup>();
    auto* image = canvasObject->AddComponent<engine::Image>();
    auto* rect = engine::RectTransform::Of(canvasObject);
    engine::Transform* t = Thing();
    t->SetParent(Thing("parent"), false);
    // The parent is moved off the origin so that world and local positions differ: the world
    // target (4, 4, 4) is local (4, -1, 4), and a tween that wrote the local position would fail.
    t->parent()->SetPosition({0, 5, 0});

    Tween::AnchoredPosition(rect, glm::vec3(1, 2, 3), 0.5f);
    Tween::LocalScale(t, {2, 2, 2}, 0.5f);
    Tween::Position(t, {4, 4, 4}, 0.5f);
    Tween::Rotation(t, {0, 90, 0}, 0.5f);
    Tween::Alpha(group, 0.25f, 0.5f);
    Tween::Color(image, {1, 0, 0, 0.5f}, 0.5f);
    Frames(6);

    ExpectNear(rect->anchoredPosition3D(), {1, 2, 3});
    ExpectNear(t->localScale(), {2, 2, 2});
    ExpectNear(t->position(), {4, 4, 4});
    EXPECT_NEAR(t->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_EQ(image->color(), glm::vec4(1, 0, 0, 0.5f));
}

TEST_F(TweenTest, ARotationTurnsTheShortWayRound)
{
    engine::Transform* t = Thing();
    t->SetEulerAngles({0, 270, 0});
    Tween::Rotation(t, {0, 20, 0}, 1.0f);
    // From 270 to 20 degrees the short way is 110 degrees forward through 360, which is 325 at
    // half time. Blending the plain numbers would give (270 + 20) / 2 = 145.
    Frames(5);
    const float half = t->eulerAngles().y;
    EXPECT_TRUE(half > 270.0f || half < 20.0f) << half << ": it went down through 145";
    Frames(6);
    EXPECT_NEAR(t->eulerAngles().y, 20.0f, 1e-3f);
}

TEST_F(TweenTest, XAndYTweensOnOneElementDoNotOverwriteEachOther)
{
    auto* rect = engine::RectTransform::Of(engine::GameObject::Create("row"));
    Tween::AnchoredPositionX(rect, 100.0f, 1.0f);
    Tween::AnchoredPositionY(rect, -50.0f, 0.5f);
    // After 0.5 s the Y tween has ended and the X tween is half way. If either wrote both axes, it
    // would put back an old value of the other.
    Frames(5);
    EXPECT_NEAR(rect->anchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition().y, -50.0f, 1e-3f);
    Frames(6);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(100.0f, -50.0f));
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItStarts)
{
    engine::Transform* t = Thing();
    Tween::LocalPosition(t, {10, 0, 0}, 1.0f).SetDelay(0.5f);
    Frames(4);
    // The object moves while the tween still waits. The fifth frame uses up the delay and the
    // start is read as x = 2, so half a second later x is 2 + (10 - 2) / 2 = 6. A start read at
    // creation would give 5.
    t->SetLocalPosition({2, 0, 0});
    Frames(1);
    ExpectNear(t->localPosition(), {2, 0, 0});
    Frames(5);
    ExpectNear(t->localPosition(), {6, 0, 0});
}

TEST_F(TweenTest, OnlyUnscaledTweensAndCallsRunWhilePaused)
{
    engine::Transform* scaled = Thing("scaled");
    engine::Transform* unscaled = Thing("unscaled");
    Tween::LocalPosition(scaled, {1, 0, 0}, 0.5f);
    Tween::LocalPosition(unscaled, {1, 0, 0}, 0.5f).SetIgnoreTimeScale();
    Tween::DelayedCall(0.2f, Note("scaled call"));
    Tween::DelayedCall(0.2f, Note("unscaled call")).SetIgnoreTimeScale();
    // With a time scale of 0 the ten frames add no scaled time, so the scaled tween and call keep
    // their full duration and run only after the scale is restored.
    engine::Time::SetTimeScale(0.0f);
    Frames(10);
    ExpectNear(scaled->localPosition(), {0, 0, 0});
    ExpectNear(unscaled->localPosition(), {1, 0, 0});
    EXPECT_EQ(log, std::vector<std::string>{"unscaled call"});
    engine::Time::SetTimeScale(1.0f);
    Frames(6);
    ExpectNear(scaled->localPosition(), {1, 0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled call", "scaled call"}));
}

TEST_F(TweenTest, PingPongGoesThereAndBackForItsCyclesThenEndsAtTheStart)
{
    float value = -1.0f;
    // A cycle is the way there and back, 2 s here, so two cycles take 4 s. The checks fall at 0.5
    // s, 1.5 s and 3.5 s, and the completion waits for the end of the last cycle. A value tween
    // may have a null object, unlike a tween that has to write to one.
    int id = Tween::Value(nullptr, 0.0f, 10.0f, 1.0f, [&](float v) { value = v; }).SetPingPong(2).SetOnComplete(Note("done")).id();
    Frames(5);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    Frames(10);
    EXPECT_NEAR(value, 5.0f, 1e-3f) << "half way back in the first cycle";
    Frames(20);
    EXPECT_NEAR(value, 5.0f, 1e-3f) << "half way back in the second cycle";
    EXPECT_TRUE(log.empty());
    Frames(6);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_FALSE(Tween::IsTweening(id));
}

TEST_F(TweenTest, CustomCurveShapesTheTween)
{
    float value = 0.0f;
    // The curve is 3t^2 - 2t^3. At t = 0.3 that is 0.27 - 0.054 = 0.216, which scales to 2.16 over
    // the range of 10.
    Tween::Value(nullptr, 0.0f, 10.0f, 1.0f, [&](float v) { value = v; }).SetEase(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
    Frames(3);
    EXPECT_NEAR(value, 2.16f, 1e-3f);
}

TEST_F(TweenTest, EndlessPingPongRunsUntilCancelled)
{
    engine::Transform* t = Thing();
    int id = Tween::LocalScale(t, {2, 2, 2}, 0.5f).SetPingPong(-1).id();
    // A cycle takes 1 s, so 200 frames run through about twenty of them without the tween ending.
    Frames(200);
    EXPECT_TRUE(Tween::IsTweening(id));
    EXPECT_TRUE(Tween::Cancel(id));
    EXPECT_FALSE(Tween::IsTweening(id));
}

TEST_F(TweenTest, CancelByIdRunsTheCompletionOnlyWhenAskedAndIsANoOpAfterTheEnd)
{
    engine::Transform* t = Thing();
    int quiet = Tween::LocalPosition(t, {10, 0, 0}, 1.0f).SetOnComplete(Note("quiet")).id();
    int loud = Tween::LocalScale(t, {2, 2, 2}, 1.0f).SetOnComplete(Note("loud")).id();
    int brief = Tween::DelayedCall(0.1f, Note("brief")).id();
    Frames(5);
    EXPECT_TRUE(Tween::Cancel(quiet));
    // The completion runs inside Cancel, as the log already holds it before the next frame.
    // "brief" comes first because it ended by itself during the five frames.
    EXPECT_TRUE(Tween::Cancel(loud, true));
    EXPECT_EQ(log, (std::vector<std::string>{"brief", "loud"}));
    Frames(10);
    // Cancelling leaves the object where it was, half way at x = 5; it neither jumps to the target
    // nor goes back.
    ExpectNear(t->localPosition(), {5, 0, 0});
    EXPECT_FALSE(Tween::Cancel(brief, true));
    EXPECT_FALSE(Tween::Cancel(loud, true));
    // -1 is the id given for a tween that was not started, so callers can cancel it without
    // checking first.
    EXPECT_FALSE(Tween::Cancel(-1));
    EXPECT_EQ(log, (std::vector<std::string>{"brief", "loud"}));
}

TEST_F(TweenTest, CancelAllEndsTheObjectsTweensAndBoundCallsOnly)
{
    engine::Transform* mine = Thing("mine");
    engine::Transform* other = Thing("other");
    Tween::LocalPosition(mine, {1, 0, 0}, 1.0f).SetOnComplete(Note("move"));
    // Passing an object ties the call to it, so CancelAll on that object drops the call as well.
    // The call without an object below belongs to nobody and still runs.
    Tween::DelayedCall(mine->gameObject(), 0.5f, Note("bound call"));
    Tween::DelayedCall(0.5f, Note("free call"));
    Tween::LocalPosition(other, {1, 0, 0}, 1.0f).SetOnComplete(Note("other"));

    Tween::CancelAll(mine->gameObject());
    EXPECT_FALSE(Tween::IsTweening(mine->gameObject()));
    EXPECT_TRUE(Tween::IsTweening(other->gameObject()));
    Frames(11);
    EXPECT_EQ(log, (std::vector<std::string>{"free call", "other"}));
}

TEST_F(TweenTest, CancelAllWithCompletionRunsThemInStartOrder)
{
    engine::Transform* t = Thing();
    Tween::LocalPosition(t, {1, 0, 0}, 1.0f).SetOnComplete(Note("move"));
    Tween::DelayedCall(t->gameObject(), 0.5f, Note("call"));
    Tween::CancelAll(t->gameObject(), true);
    // The call was due at 0.5 s and the move at 1 s, yet "move" comes first: the order is that of
    // starting, not of due times. The frames that follow show that neither runs a second time.
    EXPECT_EQ(log, (std::vector<std::string>{"move", "call"}));
    Frames(11);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TweenTest, DestroyedTargetEndsSilently)
{
    engine::Transform* t = Thing();
    int id = Tween::LocalPosition(t, {1, 0, 0}, 1.0f).SetOnComplete(Note("move")).id();
    Tween::DelayedCall(t->gameObject(), 0.3f, Note("call"));
    float seen = 0.0f;
    Tween::Value(t->gameObject(), 0.0f, 1.0f, 1.0f, [&](float v) { seen = v; });
    Frames(2);
    engine::Object::Destroy(t->gameObject());
    // The tween counts as ended as soon as its object is destroyed, before another frame has run.
    EXPECT_FALSE(Tween::IsTweening(id));
    Frames(12);
    EXPECT_TRUE(log.empty());
    // The last value written is that of the second frame, 0.2, so the update did not run again
    // after the object was destroyed.
    EXPECT_NEAR(seen, 0.2f, 1e-4f);
    EXPECT_EQ(Tween::runningCount(), 0u);
}

TEST_F(TweenTest, CompletionsMayStartAndCancelTweensDuringThePass)
{
    engine::Transform* t = Thing();
    // Both ids are captured by reference and declared before the callback, because "later" gets
    // its value only after the first call has been created.
    int later = -1;
    int followUp = -1;
    Tween::DelayedCall(0.1f, [&] {
        log.push_back("first");
        // Both calls are due in the same frame. The first was started earlier and runs first, so
        // it can still cancel the other before its turn in the same pass.
        Tween::Cancel(later);
        followUp = Tween::LocalPosition(t, {1, 0, 0}, 0.1f).SetOnComplete(Note("follow-up")).id();
    });
    later = Tween::DelayedCall(0.1f, Note("later")).id();
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_TRUE(Tween::IsTweening(followUp)) << "a tween started in the pass first advances in the next frame";
    ExpectNear(t->localPosition(), {0, 0, 0});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "follow-up"}));
}

TEST_F(TweenTest, UpdatesMayStartManyTweensWhileTheyRun)
{
    engine::Transform* t = Thing();
    int started = 0;
    Tween::Value(t->gameObject(), 0.0f, 1.0f, 0.25f, [&](float) {
        // Each update adds a hundred tweens while the pass is running, so the pass must not rely
        // on a reference into storage that can move as it grows.
        for (int i = 0; i < 100; ++i) Tween::LocalScale(t, {2, 2, 2}, 0.1f);
        ++started;
    });
    Frames(4);
    // The updates fall at 0.1, 0.2 and 0.3 s; the third passes the 0.25 s duration and is the
    // last, so the fourth frame adds nothing.
    EXPECT_EQ(started, 3);
    Frames(1);
    EXPECT_EQ(Tween::runningCount(), 0u);
    ExpectNear(t->localScale(), {2, 2, 2});
}

TEST_F(TweenTest, MissingTargetGivesNoTweenAndAWarning)
{
    LogCapture capture;
    // The call still returns an object that accepts further settings, so a chain needs no check in
    // the middle. The completion is dropped and must not run later.
    EXPECT_EQ(Tween::LocalPosition(nullptr, {1, 0, 0}, 1.0f).SetOnComplete(Note("x")).id(), -1);
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[warning] a tween of a missing object was not started\n");
    Frames(11);
    EXPECT_TRUE(log.empty());
}

} // namespace
