#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastBlocker.h"
#include "engine/ui/ScrollRect.h"

#include "UiTest.h"

#include <map>
#include <utility>
#include <string>
#include <vector>

namespace {

using engine::EventSystem;

class PointerTest : public UiTest {
protected:
    engine::Button* Counted(engine::Button* button)
    {
        button->onClick.AddListener([this, name = button->name()] { ++clicks[name]; });
        return button;
    }
    std::map<std::string, int> Take() { return std::exchange(clicks, {}); }

    std::map<std::string, int> clicks;
};

using Clicks = std::map<std::string, int>;

TEST_F(PointerTest, ClicksGoToTheTopMostTargetUnderThePoint)
{
    engine::Canvas* canvas = MakeCanvas();
    Counted(MakeButton("Back", canvas));
    engine::Button* front = Counted(MakeButton("Front", canvas, {20, 0}));
    EventSystem::Click(At({0, 0}));
    EXPECT_EQ(Take(), (Clicks{{"Front", 1}}));
    EventSystem::Click(At({-45, 0}));
    EXPECT_EQ(Take(), (Clicks{{"Back", 1}}));

    auto* frontImage = front->GetComponent<engine::Image>();
    frontImage->SetRaycastTarget(false);
    EventSystem::Click(At({0, 0}));
    EXPECT_EQ(Take(), (Clicks{{"Back", 1}})) << "not a raycast target";
    frontImage->SetRaycastTarget(true);
    front->gameObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    EventSystem::Click(At({0, 0}));
    EXPECT_EQ(Take(), (Clicks{{"Back", 1}})) << "its canvas group lets raycasts through";
}

TEST_F(PointerTest, HigherCanvasesAndBlockersCoverLowerOnes)
{
    engine::Canvas* overlay = MakeCanvas("Overlay", 5);
    engine::GameObject* blocker = MakeRect("Blocker", overlay)->gameObject();
    blocker->AddComponent<engine::RaycastBlocker>();
    engine::Canvas* canvas = MakeCanvas("Canvas", 0);
    Counted(MakeButton("Ok", canvas));

    EXPECT_EQ(EventSystem::RaycastAll(At({0, 0})), (std::vector<engine::GameObject*>{blocker, engine::GameObject::Find("Ok")}));
    EventSystem::Click(At({300, 200}));
    EventSystem::Click(At({0, 0}));
    EXPECT_TRUE(Take().empty()) << "the full-screen blocker catches every click";

    overlay->SetSortingOrder(-1);
    EventSystem::Click(At({0, 0}));
    EXPECT_EQ(Take(), (Clicks{{"Ok", 1}}));
    overlay->SetEnabled(false);
    canvas->SetSortingOrder(-5);
    EXPECT_EQ(EventSystem::Raycast(At({300, 200})), nullptr);
}

TEST_F(PointerTest, AClickNeedsTheReleaseOverThePressedControl)
{
    engine::Canvas* canvas = MakeCanvas();
    Counted(MakeButton("Left", canvas, {-100, 0}));
    Counted(MakeButton("Right", canvas, {100, 0}));
    EventSystem::MouseDown(At({-100, 0}));
    EventSystem::MouseMove(At({100, 0}));
    EventSystem::MouseUp(At({100, 0}));
    EXPECT_TRUE(Take().empty());
    EventSystem::MouseDown(At({-100, 0}));
    EventSystem::MouseMove(At({100, 0}));
    EventSystem::MouseMove(At({-90, 0}));
    EventSystem::MouseUp(At({-90, 0}));
    EXPECT_EQ(Take(), (Clicks{{"Left", 1}}));
    EventSystem::Click(At({-100, 0}), engine::PointerButton::Right);
    EXPECT_TRUE(Take().empty()) << "buttons answer the left button only";
}

TEST_F(PointerTest, DraggingAScrollRectMovesItsContentAndCancelsTheClick)
{
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* view = MakeRect("List", canvas, {0, 0}, {200, 200});
    view->gameObject()->AddComponent<engine::Image>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = MakeRect("Content", view);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 600});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    engine::Button* entry = Counted(MakeButton("Entry", content, {0, 0}, {200, 100}));
    entry->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    entry->rectTransform()->SetAnchoredPosition({0, -50});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    EventSystem::MouseDown(At({0, 50}));
    EventSystem::MouseMove(At({0, 100}));
    EventSystem::MouseUp(At({0, 100}));
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(content->anchoredPosition(), glm::vec2(0, 50));
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.875f);

    EventSystem::MouseDown(At({0, -50}));
    EventSystem::MouseMove(At({0, 2000}));
    EventSystem::MouseUp(At({0, 2000}));
    EXPECT_EQ(content->anchoredPosition(), glm::vec2(0, 400)) << "the content stops at its bottom edge";
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_EQ(content->anchoredPosition(), glm::vec2(0, 0));
}

TEST_F(PointerTest, FingersArePointersOfTheirOwnAndTheFirstEmulatesTheMouse)
{
    engine::Canvas* canvas = MakeCanvas();
    Counted(MakeButton("Left", canvas, {-100, 0}));
    Counted(MakeButton("Right", canvas, {100, 0}));
    EventSystem::TouchBegan(3, At({-100, 0}));
    EventSystem::TouchBegan(4, At({100, 0}));
    EXPECT_TRUE(EventSystem::mouseButtonHeld(engine::PointerButton::Left));
    EXPECT_EQ(EventSystem::mousePosition(), At({-100, 0}));
    EventSystem::TouchMoved(4, At({105, 0}));
    EventSystem::TouchEnded(4, At({105, 0}));
    EXPECT_TRUE(EventSystem::mouseButtonHeld(engine::PointerButton::Left));
    EventSystem::TouchEnded(3, At({-100, 0}));
    EXPECT_FALSE(EventSystem::mouseButtonHeld(engine::PointerButton::Left));
    EXPECT_EQ(Take(), (Clicks{{"Left", 1}, {"Right", 1}}));
}

} // namespace
