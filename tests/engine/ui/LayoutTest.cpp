/*
 * Checks where layout groups and size fitters put the children of one panel, in screen
 * coordinates. Most tests add a group to the panel, then children, and force a rebuild at once
 * instead of running a frame; the last one leaves the work to the canvas. Group settings do not
 * move children until a rebuild, so positions are read after it.
 */
#include "UiTest.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

namespace {

class LayoutTest : public UiTest {
protected:
    // A 300 x 400 panel in the middle of the screen: its upper-left corner is at (350, 450).
    void SetUp() override
    {
        UiTest::SetUp();
        panel = MakeRect("Panel", MakeCanvas(), {0, 0}, {300, 400});
    }
    // The children all start at the panel's centre, so a position found by a test comes from the
    // group and not from this setup.
    std::vector<engine::RectTransform*> AddChildren(std::vector<glm::vec2> sizes)
    {
        std::vector<engine::RectTransform*> children;
        for (glm::vec2 size : sizes) children.push_back(MakeRect("Item", panel, {0, 0}, size));
        return children;
    }
    static glm::vec2 UpperLeft(engine::RectTransform* rect) { return rect->screenCorners()[1]; }
    void Rebuild() { engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel); }

    engine::RectTransform* panel = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenInsideItsPaddingAndFitsTheirHeight)
{
    auto* group = panel->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // Left, right, top, bottom: the first child lands 10 to the right of the panel's corner and 20
    // below it, at (360, 430).
    group->SetPadding({10, 10, 20, 20});
    group->SetSpacing(5);
    group->SetChildForceExpand(false, false);
    auto items = AddChildren({{100, 50}, {50, 30}, {200, 40}});
    // An inactive child must take neither height nor a gap; otherwise the preferred height below
    // would grow by at least the spacing of 5.
    MakeRect("Hidden", panel)->gameObject()->SetActive(false);
    Rebuild();
    EXPECT_EQ(UpperLeft(items[0]), glm::vec2(360, 430));
    EXPECT_EQ(UpperLeft(items[1]), glm::vec2(360, 375));
    EXPECT_EQ(UpperLeft(items[2]), glm::vec2(360, 340));
    // Width is the widest child plus padding, 200 + 20. Height is 50 + 30 + 40, two gaps of 5 and
    // 40 of padding, 170 in all.
    EXPECT_EQ(group->preferredSize(), glm::vec2(220, 170));

    auto* fitter = panel->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    Rebuild();
    EXPECT_EQ(panel->size(), glm::vec2(300, 170));
    // The panel shrinks around its centre at y 250, so its upper edge drops to 335 and the first
    // child starts 20 below that.
    EXPECT_EQ(UpperLeft(items[0]), glm::vec2(360, 315));
}

TEST_F(LayoutTest, AlignmentPlacesChildrenInTheSpareRoom)
{
    auto* group = panel->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->SetPadding({10, 10, 20, 20});
    group->SetSpacing(5);
    group->SetChildForceExpand(false, false);
    group->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    auto items = AddChildren({{100, 50}, {50, 30}, {200, 40}});
    Rebuild();
    // The padding leaves 280 x 360 and the stack needs 130, so half of the spare 230 goes above
    // it. Across, each child is centred by its own width: 10 + (280 - 100) / 2 = 100 here, 10 +
    // (280 - 200) / 2 = 50 for the widest.
    EXPECT_EQ(UpperLeft(items[0]), glm::vec2(350 + 100, 450 - 20 - 115));
    EXPECT_EQ(UpperLeft(items[2]), glm::vec2(350 + 50, 450 - 20 - 115 - 90));
}

TEST_F(LayoutTest, HorizontalGroupSizesControlledChildrenAndSharesTheRest)
{
    auto* group = panel->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // Widths come from the group and heights stay as they are, so the initial widths of 10 do not
    // matter while 50 and 60 survive.
    group->SetChildControl(true, false);
    auto items = AddChildren({{10, 50}, {10, 60}});
    auto* label = items[1]->gameObject()->AddComponent<engine::Label>();
    label->SetFontSize(20);
    label->SetText("abcdefghij");
    // Preferred widths 0 (no content) and 100 (the label) leave 200 to share: 100 each, every rebuild.
    for (int i = 0; i < 2; ++i) {
        Rebuild();
        EXPECT_EQ(items[0]->size(), glm::vec2(100, 50));
        EXPECT_EQ(items[1]->size(), glm::vec2(200, 60));
        EXPECT_EQ(UpperLeft(items[1]), glm::vec2(350 + 100, 450));
    }
}

TEST_F(LayoutTest, GridFillsRowsOfFixedCells)
{
    auto* grid = panel->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({50, 50});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 2);
    auto items = AddChildren({{1, 1}, {1, 1}, {1, 1}});
    Rebuild();
    EXPECT_EQ(UpperLeft(items[0]), glm::vec2(350, 450));
    EXPECT_EQ(UpperLeft(items[1]), glm::vec2(410, 450));
    EXPECT_EQ(UpperLeft(items[2]), glm::vec2(350, 390));
    EXPECT_EQ(items[2]->size(), glm::vec2(50, 50));
    EXPECT_EQ(grid->preferredSize(), glm::vec2(110, 110));
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::Flexible, 1);
    Rebuild();
    // Five cells need 5 * 50 + 4 * 10 = 290 of the 300, and a sixth would not fit.
    EXPECT_EQ(grid->columnCount(), 3) << "five cells fit the width; three children take three";
    EXPECT_EQ(UpperLeft(items[2]), glm::vec2(470, 450));
    // Cell and gap add up to zero, which cannot serve as a divisor for the number of columns; the
    // count then falls back on the children.
    grid->SetCellSize({0, 0});
    grid->SetSpacing({0, 0});
    EXPECT_EQ(grid->columnCount(), 3);
}

TEST_F(LayoutTest, CanvasRebuildsNestedFittersAfterTheFrame)
{
    auto* group = panel->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->SetChildControl(false, false);
    group->SetChildForceExpand(false, false);
    engine::RectTransform* row = MakeRect("Row", panel);
    auto* label = row->gameObject()->AddComponent<engine::Label>();
    label->SetFontSize(20);
    auto* fitter = row->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    engine::RectTransform* below = MakeRect("Below", panel, {0, 0}, {10, 10});
    // Set last, so that a single frame has to carry the new size outwards: the fitter sizes the
    // row to 40 x 24, and the group then moves the element below it.
    label->SetText("abcd");
    engine::Loop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(row->size(), glm::vec2(40, 24));
    EXPECT_EQ(UpperLeft(below), glm::vec2(350, 450 - 24));
}

} // namespace
