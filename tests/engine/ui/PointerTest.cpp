/*
 * Sends mouse and touch input at screen points through the static event system and checks which
 * objects receive it. Buttons report their clicks into a map by name, and drag recorders write
 * their events into a shared list, so a test can compare who was reached and in what order.
 * Presses, moves and releases build on one another inside the event system, so the order of the
 * calls is part of each case. Hits depend on canvas order, tree order, raycast settings and the
 * viewport of a scroll view.
 */
#include "UiTest.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/DropHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastBlocker.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiInspector.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::EventSystem;

class PointerTest : public UiTest {
protected:
    engine::Button* Counted(engine::Button* button)
    {
        // The name is copied when the listener is added, and two buttons of the same name would
        // share one count.
        button->onClick.AddListener([this, name = button->name()] { ++clicks[name]; });
        return button;
    }
    // Hands over the counts and leaves an empty map, so the next check sees just the clicks made
    // since this one.
    std::map<std::string, int> Take() { return std::exchange(clicks, {}); }

    std::map<std::string, int> clicks;
};

using Clicks = std::map<std::string, int>;

// Writes every drag event it gets, with the object named, into a shared list.
class DragRecorder final : public engine::Behaviour,
                           public engine::BeginDragHandler,
                           public engine::DragHandler,
                           public engine::EndDragHandler,
                           public engine::DropHandler {
public:
    // Not owned. It has to be set before the first event arrives, because the handlers write
    // through it without a check.
    std::vector<std::string>* log = nullptr;
    void OnBeginDrag(const engine::PointerEventData&) override { log->push_back("begin " + name()); }
    void OnDrag(const engine::PointerEventData&) override { log->push_back("drag " + name()); }
    void OnEndDrag(const engine::PointerEventData&) override { log->push_back("end " + name()); }
    // Names both sides: the dragged object comes from the event, while name() is the object that
    // receives the drop.
    void OnDrop(const engine::PointerEventData& e) override { log->push_back("drop " + e.pointerDrag->name() + " on " + name()); }
};

TEST_F(PointerTest, ClicksGoToTheTopMostTargetUnderThePoint)
{
    engine::Canvas* canvas = MakeCanvas();
    Counted(MakeButton("Back", canvas));
    // Added after "Back" and shifted by 20, it lies on top where the two overlap and leaves a
    // strip of "Back" free on the left, which the click at -45 uses.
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
    // Created before the lower canvas on purpose: the sorting order has to decide, not the order
    // of creation.
    engine::Canvas* overlay = MakeCanvas("Overlay", 5);
    engine::GameObject* blocker = MakeRect("Blocker", overlay)->gameObject();
    blocker->AddComponent<engine::RaycastBlocker>();
    engine::Canvas* canvas = MakeCanvas("Canvas", 0);
    Counted(MakeButton("Ok", canvas));

    // The result lists the topmost hit first and still contains the button below, whereas a click
    // goes to the first entry.
    EXPECT_EQ(EventSystem::RaycastAll(At({0, 0})), (std::vector<engine::GameObject*>{blocker, engine::GameObject::Find("Ok")}));
    EventSystem::Click(At({300, 200}));
    EventSystem::Click(At({0, 0}));
    EXPECT_TRUE(Take().empty()) << "the full-screen blocker catches every click";

    // At -1 the overlay lies under the canvas at 0, so the button is reached first although the
    // blocker is still there.
    overlay->SetSortingOrder(-1);
    EventSystem::Click(At({0, 0}));
    EXPECT_EQ(Take(), (Clicks{{"Ok", 1}}));
    overlay->SetEnabled(false);
    // Puts the button's canvas below the overlay's -1 again. The point is clear of the button, so
    // a hit could come just from the blocker, whose canvas is now off.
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
    // Coming back over the pressed button before the release restores the click, even though the
    // point differs from where the press began.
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
    // Stretched across the view and hung from its upper edge, so an anchored y of 0 shows the top
    // of the list and larger values scroll down.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 600});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    engine::Button* entry = Counted(MakeButton("Entry", content, {0, 0}, {200, 100}));
    // Fixes the entry to the top of the content, where it covers y 0 to 100 around the view's
    // centre. The press at 50 therefore starts on the button.
    entry->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    entry->rectTransform()->SetAnchoredPosition({0, -50});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    EventSystem::MouseDown(At({0, 50}));
    EventSystem::MouseMove(At({0, 100}));
    EventSystem::MouseUp(At({0, 100}));
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(content->anchoredPosition(), glm::vec2(0, 50));
    // The content is 600 high in a view of 200, which leaves 400 to scroll. Having moved 50, it
    // stands at 1 - 50 / 400.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.875f);

    // After the first drag the entry covers 50 to 150, so this press misses it and shows that the
    // view can be dragged by its own image.
    EventSystem::MouseDown(At({0, -50}));
    // A move of 2050 in one step goes far past the end, and the content has to stop at 600 - 200 =
    // 400.
    EventSystem::MouseMove(At({0, 2000}));
    EventSystem::MouseUp(At({0, 2000}));
    EXPECT_EQ(content->anchoredPosition(), glm::vec2(0, 400)) << "the content stops at its bottom edge";
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_EQ(content->anchoredPosition(), glm::vec2(0, 0));
}

TEST_F(PointerTest, ADropGoesToTheHandlerUnderThePointerBeforeTheDragEnds)
{
    engine::Canvas* canvas = MakeCanvas();
    std::vector<std::string> log;
    // The first pair spells out its type so that the type of the list can be deduced; the second
    // one then follows it.
    for (auto [name, x] : {std::pair{"A", -200.0f}, {"B", 200.0f}}) {
        engine::RectTransform* rect = MakeRect(name, canvas, {x, 0});
        rect->gameObject()->AddComponent<engine::Image>();
        // The recorders share one list, which makes the order of events between the two objects
        // visible.
        rect->gameObject()->AddComponent<DragRecorder>()->log = &log;
    }
    engine::RectTransform* picture = MakeRect("Picture", canvas, {0, 0}, {300, 300});
    picture->gameObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);

    EXPECT_TRUE(engine::UiInspector::Drag("Canvas/A", "Canvas/B"));
    // The drop on B is recorded before A's end, so a drop handler runs while the drag is still
    // going on.
    EXPECT_EQ(log, (std::vector<std::string>{"begin A", "drag A", "drag A", "drop A on B", "end A"}))
        << "a picture that ignores hits does not take the drop";
    log.clear();
    EXPECT_TRUE(engine::UiInspector::Drag("Canvas/A", At({0, 200})));
    EXPECT_EQ(log, (std::vector<std::string>{"begin A", "drag A", "drag A", "end A"})) << "no drop outside every handler";
    log.clear();
    EventSystem::Click(At({-200, 0}));
    EXPECT_TRUE(log.empty()) << "a press without a move is no drag";
}

TEST_F(PointerTest, AScrollViewCutsItsContentToTheViewportForHits)
{
    engine::Canvas* canvas = MakeCanvas();
    Counted(MakeButton("Behind", canvas, {0, 250}));
    engine::RectTransform* view = MakeRect("List", canvas, {0, 0}, {200, 200});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    // Reaches 200 beyond the view at the top and bottom. "Outside" at 250 is thus inside the
    // content but beyond the viewport's edge at 100.
    engine::RectTransform* content = MakeRect("Content", view, {0, 0}, {200, 600});
    scroll->SetContent(content);
    Counted(MakeButton("Inside", content, {0, 50}));
    Counted(MakeButton("Outside", content, {0, 250}));

    EventSystem::Click(At({0, 50}));
    // "Behind" lies at the same point and is earlier in the tree, so it can get this click just
    // because "Outside" is cut away.
    EventSystem::Click(At({0, 250}));
    EXPECT_EQ(Take(), (Clicks{{"Inside", 1}, {"Behind", 1}})) << "the part beyond the viewport lets the pointer through";
    // The description follows the same cut: a button beyond the viewport is left out of it.
    const std::string visible = engine::UiInspector::Describe();
    EXPECT_NE(visible.find("Content/Inside"), std::string::npos);
    EXPECT_EQ(visible.find("Content/Outside"), std::string::npos);

    scroll->SetEnabled(false);
    EventSystem::Click(At({0, 250}));
    EXPECT_EQ(Take(), (Clicks{{"Outside", 1}})) << "a scroll view that is off cuts nothing";
}

TEST_F(PointerTest, AnElementMovesItsPivotOntoAScreenPoint)
{
    engine::Canvas* canvas = MakeCanvas();
    canvas->SetScaleFactor(2.0f);
    engine::RectTransform* panel = MakeRect("Panel", canvas, {50, 0}, {200, 200});
    engine::RectTransform* picture = MakeRect("Picture", panel, {10, 10}, {40, 40});
    // The panel's centre is at (600, 250) on screen. At scale 2 the picture's pivot must end up 50
    // right of it and 75 below in canvas units.
    picture->SetScreenPosition({700, 100});
    // Compared with a tolerance, since the point passes through the scale and the parent's
    // position and back.
    EXPECT_NEAR(picture->worldPosition().x, 700.0f, 1e-3f);
    EXPECT_NEAR(picture->worldPosition().y, 100.0f, 1e-3f);
}

TEST_F(PointerTest, FingersArePointersOfTheirOwnAndTheFirstEmulatesTheMouse)
{
    engine::Canvas* canvas = MakeCanvas();
    Counted(MakeButton("Left", canvas, {-100, 0}));
    Counted(MakeButton("Right", canvas, {100, 0}));
    // The first finger has id 3, so the one that stands in for the mouse is the first to touch and
    // not a fixed id.
    EventSystem::TouchBegan(3, At({-100, 0}));
    EventSystem::TouchBegan(4, At({100, 0}));
    EXPECT_TRUE(EventSystem::mouseButtonHeld(engine::PointerButton::Left));
    EXPECT_EQ(EventSystem::mousePosition(), At({-100, 0}));
    EventSystem::TouchMoved(4, At({105, 0}));
    // The second finger moves and lifts within its button. It makes a click of its own but leaves
    // the emulated mouse button held.
    EventSystem::TouchEnded(4, At({105, 0}));
    EXPECT_TRUE(EventSystem::mouseButtonHeld(engine::PointerButton::Left));
    EventSystem::TouchEnded(3, At({-100, 0}));
    EXPECT_FALSE(EventSystem::mouseButtonHeld(engine::PointerButton::Left));
    EXPECT_EQ(Take(), (Clicks{{"Left", 1}, {"Right", 1}}));
}

} // namespace
