/*
 * Exercises the UI controls in two ways: scenes loaded from fixture content, and controls built in
 * code on a fresh canvas. Tests on loaded scenes look up components by path and check that fields
 * and event entries from content took effect. Tests on built controls use setters, Press or
 * simulated mouse events and record each notification, so that silent changes can be told from
 * announced ones. A listener is added after the set-up steps whose notifications are not meant to
 * count.
 */
#include "UiTest.h"
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <vector>

namespace {

class ControlsTest : public UiTest {
protected:
    // The root and the scene file support must be in place before the scene is asked for by name.
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it.
    void LoadScene(const std::string& name)
    {
        engine::Content::SetRoot(QUORVIX_TEST_FIXTURES "/content");
        engine::SceneFiles::Install();
        ASSERT_TRUE(engine::SceneManager::LoadScene(name));
    }
    // Finds a component by its object's path below "Canvas", such as "Language/Caption". The
    // result is null if the canvas, the object or the component is missing, so the tests assert
    // the pointers before using them.
    template <class T> static T* Named(const std::string& path)
    {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        engine::Transform* t = canvas ? canvas->transform()->Find(path) : nullptr;
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
};

TEST_F(ControlsTest, ContentSetsTheFieldsOfTheUiComponents)
{
    LoadScene("UiMenu");
    auto* title = Named<engine::Label>("Title");
    auto* play = Named<engine::Image>("Play");
    auto* volume = Named<engine::Slider>("Volume");
    ASSERT_TRUE(title && play && volume);
    EXPECT_EQ(title->plainText(), "Menu");
    EXPECT_EQ(title->fontSize(), 40.0f);
    EXPECT_EQ(title->color(), glm::vec4(1, 1, 0, 1));
    EXPECT_FALSE(title->raycastTarget());
    EXPECT_EQ(title->rectTransform()->size(), glm::vec2(1000, 60));
    // Corner 2 is the top right. The title spans the full width of 1000 and its upper edge lies 10
    // below the top of the 500 high screen.
    EXPECT_EQ(title->rectTransform()->screenCorners()[2], glm::vec2(1000, 490));
    EXPECT_EQ(play->sprite().path(), "Icons/Button");
    EXPECT_EQ(play->sprite().name(), "Button");
    EXPECT_EQ(play->fillAmount(), 0.5f);
    EXPECT_EQ(volume->value(), 10.0f) << "a value beyond the range is clamped when the slider is created";
    EXPECT_FALSE(volume->IsInteractable());
    EXPECT_EQ(engine::GameObject::Find("Canvas")->GetComponent<engine::Canvas>()->sortingOrder(), 2);
}

TEST_F(ControlsTest, RemovingListenersKeepsTheContentEntries)
{
    LoadScene("UiMenu");
    auto* title = Named<engine::Label>("Title");
    auto* play = Named<engine::Button>("Play");
    ASSERT_TRUE(title && play);
    int runtimeClicks = 0;
    play->onClick.AddListener([&] { ++runtimeClicks; });
    EXPECT_TRUE(play->Press());
    EXPECT_EQ(title->text(), "Playing");
    EXPECT_EQ(runtimeClicks, 1);

    // Only the listener added in code goes away. The entry from content, which sets the title to
    // "Playing", must survive.
    play->onClick.RemoveAllListeners();
    // The text is put back first, otherwise the check after the next press would pass on the old
    // value.
    title->SetText("Menu");
    EXPECT_TRUE(play->Press());
    EXPECT_EQ(title->text(), "Playing");
    EXPECT_EQ(runtimeClicks, 1);
}

TEST_F(ControlsTest, ButtonsThatCannotBeUsedDoNotClick)
{
    engine::Canvas* canvas = MakeCanvas();
    engine::Button* button = MakeButton("Ok", canvas);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->SetInteractable(false);
    EXPECT_FALSE(button->Press());
    // Each obstacle is removed before the next is set up, so every refused press has a single
    // cause: the button's own flag, then the group on its parent canvas, then the disabled
    // component.
    button->SetInteractable(true);
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(button->Press());
    group->SetInteractable(true);
    button->SetEnabled(false);
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, SpritePathsLeavingTheContentFolderAreRefused)
{
    LogCapture capture;
    LoadScene("UiBadSprite");
    auto lines = capture.lines();
    // Searching all lines for a fragment keeps the test independent of the rest of the message and
    // of other log output.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("'../secret' leaves the content folder") != std::string::npos; }));
    auto* image = engine::GameObject::Find("Icon")->GetComponent<engine::Image>();
    EXPECT_TRUE(image->sprite().empty());
}

TEST_F(ControlsTest, SliderNotifiesOnlyRealChanges)
{
    auto* slider = MakeRect("Volume", MakeCanvas())->gameObject()->AddComponent<engine::Slider>();
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    // 7 is clamped to 1 and heard as 1, so setting 1 afterwards is no change and stays silent.
    slider->SetValue(7.0f);
    slider->SetValue(1.0f);
    slider->SetValueWithoutNotify(0.25f);
    EXPECT_EQ(slider->value(), 0.25f);
    // The bounds are given in reverse and still act as 0 to 10. The current 0.25 lies within them
    // and becomes 0 once whole numbers are on; later 3.4 is rounded to 3 and the normalized 0.5
    // gives 5.
    slider->SetRange(10.0f, 0.0f);
    slider->SetWholeNumbers(true);
    EXPECT_EQ(slider->value(), 0.0f) << "rounded without notifying";
    slider->SetValue(3.4f);
    slider->SetNormalizedValue(0.5f);
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f, 3.0f, 5.0f}));
}

TEST_F(ControlsTest, SliderMovesItsFillAndFollowsThePointer)
{
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* bar = MakeRect("Volume", canvas, {0, 0}, {200, 20});
    bar->gameObject()->AddComponent<engine::Image>();
    engine::RectTransform* fill = MakeRect("Fill", bar);
    // With no size of its own the fill is exactly as wide as the span between its anchors, which
    // is what the slider moves. At value 50 that is half of the 200 wide bar, 100.
    fill->SetSizeDelta({0, 0});
    auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    EXPECT_EQ(fill->size().x, 0.0f);
    slider->SetRange(0.0f, 100.0f);
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // The bar reaches from -100 to 100, so -50 is a quarter of the way along and gives 25 in the
    // range 0 to 100. In the same way 50 gives 75.
    engine::EventSystem::MouseDown(At({-50, 0}));
    EXPECT_FLOAT_EQ(slider->value(), 25.0f);
    engine::EventSystem::MouseMove(At({50, 5}));
    // The pointer is now far off the bar, but the drag goes on and the value stops at 100.
    // Releasing at the same place adds no further notification.
    engine::EventSystem::MouseMove(At({500, 5}));
    engine::EventSystem::MouseUp(At({500, 5}));
    EXPECT_EQ(heard, (std::vector<float>{25.0f, 75.0f, 100.0f}));
    EXPECT_EQ(fill->anchorMax().x, 1.0f);
    slider->SetValue(50.0f);
    EXPECT_EQ(fill->anchorMax().x, 0.5f);
    EXPECT_EQ(fill->size().x, 100.0f);
}

TEST_F(ControlsTest, TheOpenListIsDrawnAsTheDropdownIs)
{
    LoadScene("UiDropdown");
    auto* dropdown = Named<engine::Dropdown>("Language");
    auto* box = Named<engine::Image>("Language");
    auto* caption = Named<engine::Label>("Language/Caption");
    ASSERT_TRUE(dropdown && box && caption);
    dropdown->Show();
    // The open list hangs directly below the canvas, not below the dropdown, and each row's name
    // is made of its index and its option text.
    for (const char* row : {"Dropdown List/Item 0: English", "Dropdown List/Item 1: Bahasa Indonesia"}) {
        auto* picture = Named<engine::Image>(row);
        auto* text = Named<engine::Label>(std::string(row) + "/Text");
        ASSERT_TRUE(picture && text) << row;
        EXPECT_EQ(picture->color(), box->color()) << row;
        EXPECT_EQ(picture->sprite().path(), box->sprite().path()) << row;
        EXPECT_EQ(picture->sprite().border(), box->sprite().border()) << row;
        EXPECT_EQ(text->color(), caption->color()) << row;
        EXPECT_EQ(text->fontSize(), caption->fontSize()) << row;
        EXPECT_EQ(text->alignment(), caption->alignment()) << row;
        EXPECT_FALSE(text->raycastTarget()) << "the row takes the click";
        // The text lies inside its row.
        const auto rowCorners = picture->rectTransform()->screenCorners();
        const auto textCorners = text->rectTransform()->screenCorners();
        // The text is inset at the left and right but takes the full height of the row, so the
        // vertical edges are compared for equality.
        EXPECT_GT(textCorners[0].x, rowCorners[0].x) << row;
        EXPECT_LT(textCorners[2].x, rowCorners[2].x) << row;
        EXPECT_EQ(textCorners[0].y, rowCorners[0].y) << row;
        EXPECT_EQ(textCorners[2].y, rowCorners[2].y) << row;
    }
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsCheckMark)
{
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* rect = MakeRect("Music", canvas);
    rect->gameObject()->AddComponent<engine::Image>();
    auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
    auto* check = MakeRect("Check", rect, {0, 0}, {20, 20})->gameObject()->AddComponent<engine::Image>();
    // Setting the graphic applies the current state at once: the toggle is off, so the check mark
    // is hidden before any click.
    toggle->SetGraphic(check);
    EXPECT_FALSE(check->enabled());
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    engine::EventSystem::Click(At({0, 0}));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    // The toggle is already on, so this must not notify. The next call does change the state and
    // the check mark, but silently.
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->enabled());
    // A click with the right button must not flip the toggle, so the list still holds just the one
    // change from the first click.
    engine::EventSystem::Click(At({0, 0}), engine::PointerButton::Right);
    EXPECT_EQ(heard, std::vector<bool>{true});
}

} // namespace
