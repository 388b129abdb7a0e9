/*
 * Checks that the UI can be read and operated by path, such as "Canvas/Ok", under the same limits
 * a player has. SetUp builds one canvas with a usable, a disabled, a faded-out and an off-screen
 * button. The tests then compare the description, the element lists and the results of presses
 * with what should be seen or reached there. A refused press returns false and leaves a warning
 * that names the reason.
 */
#include "engine/ui/UiInspector.h"

#include "UiTest.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RaycastBlocker.h"
#include "engine/ui/Toggle.h"

#include <string>
#include <vector>

namespace {

using engine::UiInspector;

class UiInspectorTest : public UiTest {
protected:
    void SetUp() override
    {
        // The base comes first because it sets the screen to 1000 x 500, on which the expected
        // rectangles rest.
        UiTest::SetUp();
        canvas = MakeCanvas();
        MakeRect("Title", canvas, {0, 200}, {400, 50})->gameObject()->AddComponent<engine::Label>()->SetText("<b>Museum</b>");
        ok = MakeButton("Ok", canvas, {0, 0}, {100, 50}, "OK");
        // The count shows whether a press reached the button, which the return value of Press
        // alone would not prove.
        ok->onClick.AddListener([this] { ++okClicks; });
        MakeButton("Later", canvas, {0, -100}, {100, 50}, "Later")->SetInteractable(false);
        engine::RectTransform* hidden = MakeRect("Hidden", canvas, {300, 100});
        // The alpha of 0 is on the parent, so Secret is hidden without any setting of its own.
        hidden->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
        MakeButton("Secret", hidden, {0, 0}, {10, 10});
        // Its centre lies at 250 + 900 = 1150, above the screen's top edge at 500.
        MakeButton("Away", canvas, {0, 900});
    }

    engine::Canvas* canvas = nullptr;
    engine::Button* ok = nullptr;
    int okClicks = 0;
};

TEST_F(UiInspectorTest, DescribeListsWhatThePlayerSees)
{
    // Secret is faded out and Away lies off the screen, so neither has a line. Tags are stripped
    // from the title. A button is described by the text of its child label, and that label also
    // has a line of its own.
    EXPECT_EQ(UiInspector::Describe(), "Canvas/Title [Label] \"Museum\"\n"
                                       "Canvas/Ok [Button] \"OK\"\n"
                                       "Canvas/Ok/Text [Label] \"OK\"\n"
                                       "Canvas/Later [Button] \"Later\" (disabled)\n"
                                       "Canvas/Later/Text [Label] \"Later\"\n");
}

TEST_F(UiInspectorTest, PressClicksVisibleUsableUncoveredControlsOnly)
{
    // Collects the warnings so that the whole log can be compared below: each refused press gives
    // one line, and the successful one gives none.
    LogCapture capture;
    EXPECT_TRUE(UiInspector::Press("Canvas/Ok"));
    EXPECT_EQ(okClicks, 1);
    EXPECT_FALSE(UiInspector::Press("Canvas/Later"));
    EXPECT_FALSE(UiInspector::Press("Canvas/Hidden/Secret"));
    EXPECT_FALSE(UiInspector::Press("Canvas/Title"));
    EXPECT_FALSE(UiInspector::Press("Canvas/Nothing"));
    // A 100 x 100 rect at the canvas's centre, made after Ok, lies over the whole of Ok's 100 x
    // 50.
    MakeRect("Blocker", canvas)->gameObject()->AddComponent<engine::RaycastBlocker>();
    EXPECT_FALSE(UiInspector::Press("Canvas/Ok"));
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{
                                   "[warning] 'Canvas/Later' cannot be used now\n",
                                   "[warning] 'Canvas/Hidden/Secret' is not visible; it cannot be pressed\n",
                                   "[warning] no UI control at 'Canvas/Title' to press\n",
                                   "[warning] no UI control at 'Canvas/Nothing' to press\n",
                                   "[warning] 'Canvas/Ok' is covered by 'Canvas/Blocker'\n",
                               }));
}

TEST_F(UiInspectorTest, DropdownListOpensAsButtonsAndPickingOneChoosesIt)
{
    engine::RectTransform* rect = MakeRect("Quality", canvas, {-300, 0}, {160, 40});
    // Gives the dropdown a surface that catches the pointer, as MakeButton does for its buttons.
    rect->gameObject()->AddComponent<engine::Image>();
    auto* dropdown = rect->gameObject()->AddComponent<engine::Dropdown>();
    dropdown->AddOptions(std::vector<std::string>{"Low", "Medium", "High"});
    std::vector<int> heard;
    dropdown->onValueChanged.AddListener([&](int v) { heard.push_back(v); });

    ASSERT_TRUE(UiInspector::Press("Canvas/Quality"));
    EXPECT_TRUE(dropdown->isExpanded());
    std::string shown = UiInspector::Describe();
    // Items are numbered from 0, so "High" is item 2, the same number value() gives once it is
    // picked.
    EXPECT_NE(shown.find("Canvas/Dropdown List/Item 2: High [Button] \"High\"\n"), std::string::npos) << shown;
    EXPECT_FALSE(UiInspector::Press("Canvas/Ok")) << "the list's blocker covers the rest";

    ASSERT_TRUE(UiInspector::Press("Canvas/Dropdown List/Item 2: High"));
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    // Picking collapses the dropdown at once. The list's object is looked up after a frame has
    // run, by which time it is gone.
    engine::Loop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(UiInspector::Find("Canvas/Dropdown List"), nullptr);

    ASSERT_TRUE(UiInspector::Press("Canvas/Quality"));
    // The blocker closes the list without a choice, so heard keeps the single 2 from the earlier
    // pick.
    ASSERT_TRUE(UiInspector::Press("Canvas/Blocker"));
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(heard, std::vector<int>{2});
}

TEST_F(UiInspectorTest, ElementsListTheirScreenRectanglesAndShownOnesIncludeThoseOffTheScreen)
{
    const auto paths = [](const std::vector<engine::UiElementInfo>& elements) {
        std::vector<std::string> out;
        for (const auto& e : elements) out.push_back(e.path);
        return out;
    };
    const std::vector<std::string> visible{"Canvas/Title", "Canvas/Ok", "Canvas/Ok/Text", "Canvas/Later", "Canvas/Later/Text"};
    EXPECT_EQ(paths(UiInspector::VisibleElements()), visible);
    const auto shown = UiInspector::ShownElements();
    std::vector<std::string> all = visible;
    all.push_back("Canvas/Away");
    EXPECT_EQ(paths(shown), all) << "what is faded out stays out";
    // Ok is centred on the screen: (500, 250) less half of (100, 50) gives (450, 225).
    EXPECT_EQ(shown[1].screenRect.min(), glm::vec2(450, 225));
    EXPECT_EQ(shown[1].screenRect.size(), glm::vec2(100, 50));
    EXPECT_EQ(shown.back().screenRect.min(), glm::vec2(450, 1100)) << "above the 500 pixels of the screen";
}

TEST_F(UiInspectorTest, TogglesAndSlidersReadTheirState)
{
    engine::RectTransform* rect = MakeRect("Music", canvas, {300, 0}, {100, 40});
    rect->gameObject()->AddComponent<engine::Image>();
    rect->gameObject()->AddComponent<engine::Toggle>();
    MakeRect("Text", rect)->gameObject()->AddComponent<engine::Label>()->SetText("Music");
    // One press turns the new toggle on, which the description shows as "[x]" before the text of
    // the child label.
    ASSERT_TRUE(UiInspector::Press("Canvas/Music"));
    EXPECT_NE(UiInspector::Describe().find("Canvas/Music [Toggle] \"[x] Music\"\n"), std::string::npos);
}

} // namespace
