/*
 * Checks when a canvas is marked for layout and when that layout runs, using the dirty flag and
 * the rebuild counter of two canvases with the same content. A test changes something in one
 * canvas, reads the flags before a frame runs, then runs frames and compares counters or
 * positions. The second canvas is the control: work that leaks across shows up there. The counters
 * grow from setup on, so the tests compare them with a value taken just before the change.
 */
#include "UiTest.h"
#include "engine/content/ContentValue.h"
#include "engine/content/LoadContext.h"
#include "engine/content/TypeInfo.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// Two canvases, each with a 300 x 400 column of two 100 x 50 items; the first item of the first column holds a label.
class LayoutDirtyTest : public UiTest {
protected:
    void SetUp() override
    {
        // The base setup comes first, and the label is added before settling, so that a test
        // starts with both canvases clean.
        UiTest::SetUp();
        first = MakeCanvas("First");
        second = MakeCanvas("Second");
        column = MakeColumn(first, items);
        MakeColumn(second, otherItems);
        label = items[0]->gameObject()->AddComponent<engine::Label>();
        label->SetText("ab");
        Settle();
    }
    engine::RectTransform* MakeColumn(engine::Canvas* canvas, std::vector<engine::RectTransform*>& children)
    {
        engine::RectTransform* panel = MakeRect("Column", canvas, {0, 0}, {300, 400});
        auto* group = panel->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        // Without forced expansion the items keep to the top of the column: the first at its upper
        // edge, the second 50 below.
        group->SetChildForceExpand(false, false);
        // The fixture can be set up more than once within a test, so pointers from the earlier
        // scene must not stay in the list.
        children.clear();
        for (int i = 0; i < 2; ++i) children.push_back(MakeRect("Item", panel, {0, 0}, {100, 50}));
        return panel;
    }
    // Runs frames until no layout waits (a rebuild that moves something asks for one more).
    static void Settle()
    {
        for (int i = 0; i < 5; ++i) engine::Loop::RunFrame(1.0f / 60.0f);
    }
    // Corner 1 is the upper-left one. Screen y grows upwards, so an item further down has a
    // smaller value.
    static float Top(engine::RectTransform* rect) { return rect->screenCorners()[1].y; }

    engine::Canvas* first = nullptr;
    engine::Canvas* second = nullptr;
    engine::RectTransform* column = nullptr;
    std::vector<engine::RectTransform*> items;
    std::vector<engine::RectTransform*> otherItems;
    engine::Label* label = nullptr;
};

TEST_F(LayoutDirtyTest, AChangeMarksOnlyItsCanvasAndTheNextLateUpdateLaysItOut)
{
    ASSERT_FALSE(first->layoutDirty());
    ASSERT_FALSE(second->layoutDirty());
    engine::RectTransform* top = items[0];
    engine::RectTransform* below = items[1];
    const int firstBefore = first->layoutRebuilds();
    const int secondBefore = second->layoutRebuilds();

    // The column's upper edge is at y 450, so the second item moves from 400 to 370 once the first
    // is 80 high.
    top->SetSizeDelta({100, 80});
    EXPECT_TRUE(first->layoutDirty());
    EXPECT_FALSE(second->layoutDirty());
    engine::Loop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(Top(below), Top(top) - 80) << "the item below moved down under the taller one";
    // Compared with "greater" because a rebuild that moves an item may be followed by another; the
    // exact number is not the point here.
    EXPECT_GT(first->layoutRebuilds(), firstBefore);
    EXPECT_EQ(second->layoutRebuilds(), secondBefore);
}

TEST_F(LayoutDirtyTest, AnUnchangedCanvasDoesNoLayoutWork)
{
    const int before = first->layoutRebuilds() + second->layoutRebuilds();
    // Setters given the values the element already has change nothing.
    items[0]->SetSizeDelta(items[0]->sizeDelta());
    items[0]->SetAnchoredPosition(items[0]->anchoredPosition());
    // The new text differs but measures the same as "ab", and it is the measured size that counts
    // for the layout.
    label->SetText("cd");
    for (int i = 0; i < 30; ++i) engine::Loop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(first->layoutRebuilds() + second->layoutRebuilds(), before);
}

// Each change that can move the layout marks the first canvas, and the second one stays clean.
TEST_F(LayoutDirtyTest, EachChangeThatCanMoveTheLayoutMarksItsCanvas)
{
    engine::VerticalLayoutGroup* group = nullptr;
    engine::RectTransform* item = nullptr;
    // The actions capture by reference and read the members through the fixture, so they act on
    // the scene built just before they run, although the table is filled while group and item are
    // still null.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"size",
         [&] {
             item->SetSizeDelta({10, 10});
         }},
        {"pivot",
         [&] {
             item->SetPivot({0, 0});
         }},
        {"anchored position",
         [&] {
             column->SetAnchoredPosition({5, 5});
         }},
        {"label text of another size", [&] { label->SetText("a longer text"); }},
        {"font size", [&] { label->SetFontSize(12); }},
        {"group spacing", [&] { group->SetSpacing(7); }},
        {"group switched off", [&] { group->SetEnabled(false); }},
        {"child switched off", [&] { item->gameObject()->SetActive(false); }},
        {"child moved among its siblings", [&] { item->transform()->SetAsFirstSibling(); }},
        {"child added", [&] { MakeRect("New", column); }},
        {"child destroyed", [&] { engine::Object::Destroy(item->gameObject()); }},
        {"fitter added", [&] { column->gameObject()->AddComponent<engine::ContentSizeFitter>(); }},
        {"field written by a play script",
         [&] {
             // Takes the route of a scripted write: the registry stores the value in the field,
             // then OnFieldWritten tells the element about it. The mark is checked after both
             // steps.
             const nlohmann::json value = nlohmann::json::array({20, 20});
             engine::LoadContext context("test");
             engine::TypeRegistry::Find("RectTransform")->ReadField(item, "sizeDelta", engine::ContentValue(value), context);
             item->OnFieldWritten();
         }},
    };
    for (const auto& [name, change] : changes) {
        // Gives every change a fresh, settled scene, so a mark left by the previous one cannot
        // hide a miss. Tearing down first keeps the calls paired with the SetUp and TearDown that
        // the test framework runs around the whole test.
        TearDown();
        SetUp();
        group = column->gameObject()->GetComponent<engine::VerticalLayoutGroup>();
        item = items[1];
        change();
        EXPECT_TRUE(first->layoutDirty()) << name;
        EXPECT_FALSE(second->layoutDirty()) << name;
    }
}

TEST_F(LayoutDirtyTest, ScreenSizeAndScaleFactorRebuildAtTheNextLateUpdate)
{
    const int before = first->layoutRebuilds();
    engine::Screen::SetSize(800, 600);
    engine::Loop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(first->layoutRebuilds(), before + 1);
    // Lets the work caused by the new screen size finish, so that the next count holds the scale
    // change alone.
    Settle();
    const int scaled = second->layoutRebuilds();
    second->SetScaleFactor(2.0f);
    engine::Loop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(second->layoutRebuilds(), scaled + 1);
}

TEST_F(LayoutDirtyTest, AHiddenSubtreeIsSkippedAndLaidOutWhenShown)
{
    auto* group = column->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    Settle();
    engine::RectTransform* added = MakeRect("Added", column, {0, 0}, {100, 50});
    // Read before a frame runs, so a layout pass during the following frames would show as a
    // difference.
    const glm::vec2 placed = added->anchoredPosition();
    Settle();
    EXPECT_EQ(added->anchoredPosition(), placed) << "hidden: not laid out";

    // Shown, it is laid out at once (a click in the same frame finds it placed), and its canvas again after the frame.
    group->SetAlpha(0.5f);
    // No frame runs between the alpha change and this check. The two items take 50 each, which
    // puts the new one 100 below the column's upper edge.
    EXPECT_EQ(Top(added), Top(column) - 100) << "shown: placed below the two items";
    EXPECT_TRUE(first->layoutDirty());
}

TEST_F(LayoutDirtyTest, TheCachedRootCanvasFollowsTheHierarchy)
{
    engine::RectTransform* item = otherItems[1];
    // Asking for the canvas before the move gives a cached answer the chance to go stale, which
    // the checks after SetParent would then reveal.
    ASSERT_EQ(item->canvas(), second);
    item->transform()->SetParent(column->transform(), false);
    EXPECT_EQ(item->canvas(), first);
    EXPECT_EQ(item->parentRect(), column);
    EXPECT_TRUE(first->layoutDirty()) << "the child joined the first column";
    EXPECT_TRUE(second->layoutDirty()) << "the child left the second column";

    // A canvas above the root takes its place, and the root again once that one is destroyed.
    auto* outer = MakeCanvas("Outer");
    first->transform()->SetParent(outer->transform(), false);
    EXPECT_EQ(item->canvas(), outer);
    // Destroys the canvas component rather than its object. The objects below stay where they are,
    // and the first canvas is the topmost one again.
    engine::Object::Destroy(outer);
    EXPECT_EQ(item->canvas(), first);
}

} // namespace
