/*
 * Checks three animation components: a position loop, a scale pop and a chain of waypoints.
 * Components that start on being enabled are set up on an inactive object first, then activated
 * and stepped through the loop. Besides the positions, the tests check that no tween is left
 * running after an end, a stop or a disable.
 */
#include "UiGameTest.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/ui/animation/LTWaypointMovement.h"
#include "game/ui/animation/PingPongLoop.h"
#include "game/ui/animation/ScaleTween.h"

namespace {

class TweenComponentsTest : public UiGameTest {
protected:
    // A position loop from (1, 0, 0) by the offset (2, 0, 0), one way in 0.5 s.
    PingPongLoop* MakeLoop(int loopTimes)
    {
        engine::GameObject* object = MakeInactive("Loop");
        auto* loop = object->AddComponent<PingPongLoop>();
        loop->_valueFromValueType = PingPongValueSource::CustomValue;
        loop->_valueFrom = glm::vec4(1, 0, 0, 0);
        // An offset from the start, not a target: the far end is 1 + 2 = 3.
        loop->_valueTo = glm::vec4(2, 0, 0, 0);
        loop->_duration = 0.5f;
        loop->_easingType = engine::EaseType::Linear;
        loop->_loopTimes = loopTimes;
        // Activation starts the loop, so the fields above must be filled in before it.
        object->SetActive(true);
        return loop;
    }
    static float X(engine::Component* c) { return c->transform()->localPosition().x; }
};

TEST_F(TweenComponentsTest, PingPongLoopRunsItsCyclesThenRests)
{
    PingPongLoop* loop = MakeLoop(2);
    EXPECT_EQ(X(loop), 1.0f);
    float farthest = 0;
    // Two cycles of 0.5 s each way take 2 s, or 40 frames of 0.05 s; the four extra frames show
    // that it then rests.
    for (int i = 0; i < 44; ++i) {
        engine::Loop::RunFrame(kFrame);
        farthest = std::max(farthest, X(loop));
    }
    EXPECT_NEAR(farthest, 3.0f, 0.01f);
    EXPECT_FALSE(engine::Tween::IsTweening(loop->gameObject()));
    EXPECT_FLOAT_EQ(X(loop), 1.0f);
}

TEST_F(TweenComponentsTest, StopLoopLeavesTheObjectAtTheChosenEnd)
{
    const struct {
        PingPongValueSlot slot;
        // The final value is absolute, unlike the offset of ValueTo, so 7 stays 7.
        float x;
    } cases[] = {{PingPongValueSlot::ValueFrom, 1.0f}, {PingPongValueSlot::ValueTo, 3.0f}, {PingPongValueSlot::ValueFinal, 7.0f}};
    for (const auto& c : cases) {
        PingPongLoop* loop = MakeLoop(-1);
        loop->_finalValueUsedType = c.slot;
        loop->_valueFinal = glm::vec4(7, 0, 0, 0);
        // After 0.6 s the loop is on its way back, between both ends, so it can't stand on the
        // expected value by chance.
        Run(0.6f);
        loop->StopLoop();
        Run(0.2f);
        EXPECT_EQ(X(loop), c.x);
        EXPECT_FALSE(engine::Tween::IsTweening(loop->gameObject()));
    }
}

TEST_F(TweenComponentsTest, AnimateToFinalRaisesItsEventAtTheEnd)
{
    PingPongLoop* loop = MakeLoop(-1);
    loop->_valueFinal = glm::vec4(5, 0, 0, 0);
    int completed = 0;
    loop->onAnimateToFinalComplete.AddListener([&] { ++completed; });
    loop->AnimateToFinal();
    Run(0.3f);
    // The way to the final value takes the loop's 0.5 s, so the event may not come at 0.3 s but
    // must have come by 0.6 s.
    EXPECT_EQ(completed, 0);
    Run(0.3f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(X(loop), 5.0f);
}

TEST_F(TweenComponentsTest, ScaleTweenDisabledMidwaySnapsBack)
{
    auto* tween = engine::GameObject::Create("Pop")->AddComponent<ScaleTween>();
    tween->_finalScale = glm::vec3(3.0f);
    tween->_returnValueAfterAnimation = true;
    tween->DoTweenAnimation();
    Run(0.5f);
    EXPECT_GT(tween->transform()->localScale().x, 1.0f);
    tween->SetEnabled(false);
    EXPECT_EQ(tween->transform()->localScale().x, 1.0f);
    // A tween still alive after the disable would move the scale again during this second.
    Run(1.0f);
    EXPECT_EQ(tween->transform()->localScale().x, 1.0f);
}

TEST_F(TweenComponentsTest, WaypointChainLoopsAroundItsStops)
{
    engine::Transform* a = engine::GameObject::Create("A")->transform();
    engine::Transform* b = engine::GameObject::Create("B")->transform();
    b->SetPosition({4, 0, 0});
    engine::GameObject* object = MakeInactive("Mover");
    auto* mover = object->AddComponent<LTWaypointMovement>();
    mover->waypoints = {Waypoint{a, false, 0.5f, engine::EaseType::Linear}, Waypoint{b, false, 0.5f, engine::EaseType::Linear}};
    object->SetActive(true);
    // The mover starts at the first stop, so the first leg goes to B.
    EXPECT_EQ(object->transform()->position().x, 0.0f);
    const float reachedB = RunUntil([&] { return object->transform()->position().x == 4.0f; }, 2.0f);
    EXPECT_NEAR(reachedB, 0.5f, 0.06f);
    const float backAtA = RunUntil([&] { return object->transform()->position().x == 0.0f; }, 2.0f);
    // The chain turns back by itself; the wider tolerance leaves room for a frame at the change of
    // legs.
    EXPECT_NEAR(backAtA, 0.5f, 0.11f);
    mover->SetEnabled(false);
    EXPECT_FALSE(engine::Tween::IsTweening(object));
}

} // namespace
