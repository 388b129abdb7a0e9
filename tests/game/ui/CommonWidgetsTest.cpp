/*
 * Checks the small shared widgets one by one, each on objects built by the test itself. A test
 * adds the widget, fills its fields before the frame or activation that makes it work, then reads
 * the label, colour, position or active state it changed. Timing is part of the check for the
 * frame counter and the menu animator, whose frame counts and waits are chosen to fall on either
 * side of a change. Input devices are shared through InputSystem, so the touch tests remove the
 * ones they add.
 */
#include "UiGameTest.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ui/screens/MainMenuUIAnimator.h"
#include "game/ui/widgets/FPSCounter.h"
#include "game/ui/widgets/ImageChangeColor.h"
#include "game/ui/widgets/RTForceRebuildLayoutImmediate.h"
#include "game/ui/widgets/TouchControlsVisibility.h"
#include "game/ui/widgets/UITabButton.h"
#include "game/ui/widgets/VersionTextScript.h"

namespace {

using CommonWidgetsTest = UiGameTest;

// With a null parent the object stays at the root. The RectTransform is the object's own, so
// callers reach the object again through gameObject().
engine::RectTransform* Rect(const std::string& name, engine::Component* parent, glm::vec2 size = {100, 100})
{
    engine::GameObject* object = engine::GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent->transform(), false);
    auto* rect = engine::RectTransform::Of(object);
    rect->SetSizeDelta(size);
    return rect;
}

// The steps run on one counter, so time left over from one step counts in the next. After 0.6 s
// the second window is 0.1 s old; the 0.2 s step brings it to 0.3 s, short of the refresh, and "60
// FPS" stays. The next step crosses it and shows 30. An average over that window would be 36, from
// 6 frames at 60 and 12 at 30 in half a second.
TEST_F(CommonWidgetsTest, FPSCounterShowsTheLastMeasurementOfEachRefresh)
{
    auto* object = engine::GameObject::Create("FPS");
    auto* label = object->AddComponent<engine::Label>();
    object->AddComponent<FPSCounter>()->refresh = 0.5f;
    struct Step {
        float frameRate;
        float seconds;
        const char* shown;
    };
    // A measurement comes every half second; the frames between keep the last one.
    const Step steps[] = {{60.0f, 0.6f, "60 FPS"},
                          {30.0f, 0.2f, "60 FPS"},
                          {30.0f, 0.6f, "30 FPS"},
                          {75.0f, 0.6f, "75 FPS"},
                          {144.0f, 0.6f, "144 FPS"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.frameRate);
        // Seconds become a whole number of frames: 0.6 s at 60 is 36 frames, and at 144 it is
        // 86.4, rounded to 86.
        engine::Loop::RunFrames(static_cast<int>(std::lround(step.seconds * step.frameRate)), 1.0f / step.frameRate);
        EXPECT_EQ(label->text(), step.shown);
    }
}

// Colours are hex digits without a leading hash sign. Eight digits include alpha, so 80 at the end
// gives 128/255; three digits are the short form, with alpha 1. Text that is not a colour, or is
// empty, leaves the image as it was.
TEST_F(CommonWidgetsTest, ImageChangeColorTakesHtmlColoursAndClampsAlpha)
{
    auto* object = engine::GameObject::Create("Image");
    auto* image = object->AddComponent<engine::Image>();
    auto* changer = object->AddComponent<ImageChangeColor>();
    struct Case {
        const char* text;
        glm::vec4 colour;
    };
    const glm::vec4 before{0.2f, 0.4f, 0.6f, 1.0f};
    const Case cases[] = {{"FF000080", {1.0f, 0.0f, 0.0f, 128.0f / 255.0f}},
                          {"0F0", {0.0f, 1.0f, 0.0f, 1.0f}},
                          {"zz", before},
                          {"", before}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Puts the starting colour back, so a case that must change nothing is not judged against
        // the green of an earlier one.
        image->SetColor(before);
        changer->SetColor(c.text);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(image->color()[i], c.colour[i], 1e-3f);
    }
    // The last case left the starting colour in place, so only alpha is in play here: 2 is cut to
    // 1 and -1 to 0.
    changer->SetAlpha(2.0f);
    EXPECT_EQ(image->color(), glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    changer->SetAlpha(-1.0f);
    EXPECT_EQ(image->color().w, 0.0f);
}

// Four different colours are used, so a swap of icon with text, or of selected with unselected,
// shows up as a failure.
TEST_F(CommonWidgetsTest, UITabButtonColoursItsPartsAndRaisesItsEvent)
{
    auto* tab = engine::GameObject::Create("Tab")->AddComponent<UITabButton>();
    tab->icon = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
    tab->text = engine::GameObject::Create("Text")->AddComponent<engine::Label>();
    tab->tabSelectedColor = {1, 0, 0, 1};
    tab->tabUnselectedColor = {0, 1, 0, 1};
    tab->textSelectedColor = {0, 0, 1, 1};
    tab->textUnselectedColor = {1, 1, 0, 1};
    std::vector<std::string> raised;
    tab->onTabSelected.AddListener([&] { raised.push_back("selected"); });
    tab->onTabUnselected.AddListener([&] { raised.push_back("unselected"); });
    tab->TabSelected();
    EXPECT_EQ(tab->icon->color(), tab->tabSelectedColor);
    EXPECT_EQ(tab->text->color(), tab->textSelectedColor);
    tab->TabUnSelected();
    EXPECT_EQ(tab->icon->color(), tab->tabUnselectedColor);
    EXPECT_EQ(tab->text->color(), tab->textUnselectedColor);
    EXPECT_EQ(raised, (std::vector<std::string>{"selected", "unselected"}));
    // A tab may have no icon. Selecting it must still raise its event, which makes three entries
    // in all.
    tab->icon.Reset();
    tab->TabSelected();
    EXPECT_EQ(raised.size(), 3u);
}

// A frame passes before the label is read, which gives the widget time to write its text. The
// expected version comes from a macro set by the build.
TEST_F(CommonWidgetsTest, VersionTextShowsTheGameVersion)
{
    auto* object = engine::GameObject::Create("Version");
    auto* label = object->AddComponent<engine::Label>();
    object->AddComponent<VersionTextScript>();
    Run(kFrame);
    EXPECT_EQ(label->text(), std::string("v") + QUORVIX_TEST_VERSION);
}

// The position (123, 456) is a marker that a layout pass overwrites: if it survives enabling, no
// rebuild took place. The first enable has no earlier size to compare with and must rebuild.
TEST_F(CommonWidgetsTest, RebuildOnEnableOnlyWhenTheSizeChanged)
{
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    engine::RectTransform* panel = Rect("Panel", canvas, {200, 300});
    panel->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    engine::RectTransform* child = Rect("Child", panel, {50, 50});
    // Inactive before the rebuilder is added, so its first enable is the one made by enableAgain.
    panel->gameObject()->SetActive(false);
    auto* rebuilder = panel->gameObject()->AddComponent<RTForceRebuildLayoutImmediate>();
    // With no delay the rebuild happens during SetActive(true), which the checks rely on because
    // no frame runs before them.
    rebuilder->_delayEndOfFrameTimes = 0;
    auto enableAgain = [&] {
        panel->gameObject()->SetActive(false);
        // The marker is set while the panel is inactive, so only what happens on enabling can move
        // the child.
        child->SetAnchoredPosition({123, 456});
        panel->gameObject()->SetActive(true);
    };
    enableAgain();
    EXPECT_NE(child->anchoredPosition(), glm::vec2(123, 456)) << "the first enable lays out";
    enableAgain();
    EXPECT_EQ(child->anchoredPosition(), glm::vec2(123, 456)) << "same size: no rebuild";
    // Only the width changes, from 200 to 220, and that is enough for a rebuild.
    panel->SetSizeDelta({220, 300});
    enableAgain();
    EXPECT_NE(child->anchoredPosition(), glm::vec2(123, 456)) << "a new size rebuilds";
}

// Movement begins one second after the scene plus each element's own delay: at 1.0 s for the plain
// element and 1.5 s for the faded one. Each move lasts a second, so both are done by 2.5 s, well
// before the last check.
TEST_F(CommonWidgetsTest, MainMenuAnimatorMovesEachElementAfterItsDelay)
{
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    engine::RectTransform* faded = Rect("Faded", canvas);
    engine::RectTransform* plain = Rect("Plain", canvas);
    auto* group = faded->gameObject()->AddComponent<engine::CanvasGroup>();
    // Kept inactive until Components is filled, so the animator does not start with an empty list.
    engine::GameObject* menu = UiGameTest::MakeInactive("Menu");
    auto* animator = menu->AddComponent<MainMenuUIAnimator>();
    AnimateComponent first;
    first.component = faded;
    first.canvasGroup = group;
    first.StartPos = {-300, 0, 0};
    first.EndPos = {0, 0, 0};
    first.animationDuration = 1.0f;
    first.animationDelay = 0.5f;
    // A copy with the same path and duration but no canvas group and no delay, which shows that an
    // element can move without fading.
    AnimateComponent second = first;
    second.component = plain;
    second.canvasGroup.Reset();
    second.animationDelay = 0.0f;
    animator->Components = {first, second};
    menu->SetActive(true);

    Run(kFrame);
    EXPECT_EQ(faded->anchoredPosition(), glm::vec2(-300, 0));
    EXPECT_EQ(group->alpha(), 0.0f);
    // About 1.4 s have passed: the plain element is on its way and the faded one has 0.1 s to
    // wait.
    Run(1.4f);
    EXPECT_EQ(faded->anchoredPosition(), glm::vec2(-300, 0)) << "starts 1.5 s after the scene";
    EXPECT_GT(plain->anchoredPosition().x, -300.0f);
    // Now about 1.7 s in, past the 1.5 s start, so position and alpha have both left their first
    // values.
    Run(0.3f);
    EXPECT_GT(faded->anchoredPosition().x, -300.0f);
    EXPECT_GT(group->alpha(), 0.0f);
    Run(2.0f);
    EXPECT_EQ(faded->anchoredPosition(), glm::vec2(0, 0));
    EXPECT_EQ(plain->anchoredPosition(), glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

} // namespace

namespace {

// One frame with no touchscreen hides both buttons, although they were created active. No frame
// runs after the touch, so the widget has to react to the input event itself.
TEST_F(CommonWidgetsTest, TouchControlsShowOnlyOnceATouchscreenIsThere)
{
    engine::GameObject* crouch = engine::GameObject::Create("Crouch Button");
    engine::GameObject* sprint = engine::GameObject::Create("Sprint Button");
    auto* visibility = engine::GameObject::Create("Touch Controls")->AddComponent<TouchControlsVisibility>();
    visibility->objects = {crouch, sprint};
    engine::Loop::RunFrames(1, 1.0f / 60.0f);
    EXPECT_FALSE(crouch->activeSelf());
    EXPECT_FALSE(sprint->activeSelf());

    // A key press does not bring them; the first touch does.
    auto keys = std::make_shared<engine::ControlDevice>(engine::InputDevice::Kind::Keyboard);
    engine::InputSystem::AddDevice(keys);
    keys->SetButton("space", true);
    EXPECT_FALSE(crouch->activeSelf());
    auto touch = std::make_shared<engine::PointerDevice>(engine::InputDevice::Kind::Touchscreen);
    engine::InputSystem::AddDevice(touch);
    touch->SetButton("primaryTouch/press", true);
    EXPECT_TRUE(crouch->activeSelf());
    EXPECT_TRUE(sprint->activeSelf());
    // InputSystem outlives the test, and a touchscreen left in it would make the controls of a
    // later test visible from the start.
    engine::InputSystem::RemoveDevice(keys.get());
    engine::InputSystem::RemoveDevice(touch.get());
}

// The device is added before the widget's first frame, and no press is made. The button starts
// inactive, so it can pass only if the widget turns it on.
TEST_F(CommonWidgetsTest, TouchControlsShowAtStartWhenATouchscreenIsPluggedIn)
{
    auto touch = std::make_shared<engine::PointerDevice>(engine::InputDevice::Kind::Touchscreen);
    engine::InputSystem::AddDevice(touch);
    engine::GameObject* button = engine::GameObject::Create("Interact Button");
    button->SetActive(false);
    engine::GameObject::Create("Touch Controls")->AddComponent<TouchControlsVisibility>()->objects = {button};
    engine::Loop::RunFrames(1, 1.0f / 60.0f);
    EXPECT_TRUE(button->activeSelf());
    engine::InputSystem::RemoveDevice(touch.get());
}

} // namespace
