/*
 * Opens, closes and presses UI objects and checks scale, callbacks and active state at chosen
 * moments. MakePanel sets up an opening animation and derives the closing one from it, and Run
 * moves time on in between. The timing test goes through scaled and unscaled time, running and
 * paused. The others cover an opening that interrupts a closing, and the press animation of a
 * button.
 */
#include "game/ui/animation/AnimationOpenClose.h"

#include "UiGameTest.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "game/ui/animation/AnimationClickDownAndUp.h"

namespace {

class AnimationOpenCloseTest : public UiGameTest {
protected:
    // A panel that opens by growing from 0 to 1 after 0.5 s in 0.5 s, and closes by shrinking to 0 in 0.25 s.
    AnimationOpenClose* MakePanel(bool ignoreTimeScale)
    {
        auto* anim = engine::GameObject::Create("Panel")->AddComponent<AnimationOpenClose>();
        // The panel animates its own object, so closing deactivates the object that carries the
        // component.
        anim->TargetObject = anim->gameObject();
        anim->AnimOpen.AnimationTypeEnum = LTAnimationType::Scale;
        anim->AnimOpen.ValueFromUsedEnum = LTValueSource::Custom;
        anim->AnimOpen.ValueToUsedEnum = LTValueSource::Custom;
        anim->AnimOpen.ValueTo = glm::vec3(1.0f);
        anim->AnimOpen.StartDelay = 0.5f;
        anim->AnimOpen.Duration = 0.5f;
        anim->AnimOpen.IgnoreTimeScale = ignoreTimeScale;
        // Copied once the opening is set up, so the closing shares its type, custom target and
        // time mode. The lines below change only what differs.
        anim->AnimClose = anim->AnimOpen;
        // Closing starts from the current scale, so a panel caught halfway shrinks from where it
        // is.
        anim->AnimClose.ValueFromUsedEnum = LTValueSource::Object;
        anim->AnimClose.ValueTo = glm::vec3(0.0f);
        anim->AnimClose.StartDelay = 0.0f;
        anim->AnimClose.Duration = 0.25f;
        return anim;
    }
    static float Scale(AnimationOpenClose* anim) { return anim->transform()->localScale().x; }
};

TEST_F(AnimationOpenCloseTest, OpenAndCloseKeepTheirTimingsPausedOrNot)
{
    const struct {
        float timeScale;
        bool ignoreTimeScale;
        bool runs;
    } cases[] = {{1, false, true}, {1, true, true}, {0, true, true}, {0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << ", unscaled " << c.ignoreTimeScale);
        engine::Time::SetTimeScale(c.timeScale);
        AnimationOpenClose* anim = MakePanel(c.ignoreTimeScale);
        int opened = 0, started = 0;
        anim->AnimationOpen(
            {}, [&] { ++started; }, [&] { ++opened; });
        EXPECT_TRUE(anim->IsAnimating());
        EXPECT_EQ(Scale(anim), 0.0f);
        // 0.45 s is still inside the delay of 0.5 s, so the start callback has not run, yet the
        // panel already has its starting scale of 0.
        Run(0.45f);
        EXPECT_EQ(started, 0);
        EXPECT_EQ(Scale(anim), 0.0f);
        // Brings the total to 1.05 s, just past the delay and duration of 0.5 s each.
        Run(0.6f);
        EXPECT_EQ(started, c.runs ? 1 : 0);
        EXPECT_EQ(Scale(anim), c.runs ? 1.0f : 0.0f);
        EXPECT_EQ(opened, c.runs ? 1 : 0);
        EXPECT_EQ(anim->IsAnimating(), !c.runs);
        if (!c.runs) {
            // The paused opening must have been held, not dropped: with time running again it
            // completes in 1.1 s. The pause then returns, so the closing is tested under it too.
            engine::Time::SetTimeScale(1);
            Run(1.1f);
            EXPECT_EQ(opened, 1);
            EXPECT_EQ(Scale(anim), 1.0f);
            engine::Time::SetTimeScale(c.timeScale);
        }
        anim->ButtonAnimationClose();
        // Longer than the closing time of 0.25 s, so a running panel is at 0 and inactive, while a
        // paused one stays at 1 and active.
        Run(0.35f);
        EXPECT_EQ(Scale(anim), c.runs ? 0.0f : 1.0f);
        EXPECT_EQ(anim->gameObject()->activeSelf(), !c.runs);
        engine::Object::Destroy(anim->gameObject());
        engine::Time::SetTimeScale(1);
        engine::Loop::RunFrame(kFrame);
    }
}

TEST_F(AnimationOpenCloseTest, OpenRightAfterCloseDropsTheDeactivation)
{
    AnimationOpenClose* anim = MakePanel(false);
    anim->ButtonAnimationClose();
    // Stops inside the 0.25 s of the closing. A deactivation still pending from it would switch
    // the panel off during the 1.5 s that follow.
    Run(0.1f);
    anim->ButtonAnimationOpen();
    Run(1.5f);
    EXPECT_TRUE(anim->gameObject()->activeSelf());
    EXPECT_EQ(Scale(anim), 1.0f);
    EXPECT_FALSE(anim->IsAnimating());
}

TEST_F(AnimationOpenCloseTest, PressAnimatesOnlyUsableLeftClicks)
{
    // Made inactive, so both components are set up before the object is switched on.
    engine::GameObject* object = MakeInactive("Button");
    auto* button = object->AddComponent<engine::Button>();
    auto* press = object->AddComponent<AnimationClickDownAndUp>();
    press->TargetObject = object;
    press->ShrinkAndGrow();
    object->SetActive(true);
    // The press still has to animate while the game is paused.
    engine::Time::SetTimeScale(0);
    engine::PointerEventData event;

    // Two presses that must do nothing: the right button on a usable button, then the left one on
    // a disabled button.
    event.button = engine::PointerButton::Right;
    press->OnPointerDown(event);
    button->SetInteractable(false);
    event.button = engine::PointerButton::Left;
    press->OnPointerDown(event);
    Run(0.2f);
    EXPECT_EQ(object->transform()->localScale().x, 1.0f);

    button->SetInteractable(true);
    press->OnPointerDown(event);
    Run(0.2f);
    // Holding the button keeps the object at three quarters of its size until the release brings
    // it back to 1.
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 0.75f);
    press->OnPointerUp(event);
    Run(0.2f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.0f);
}

} // namespace
