/*
 * Checks the arithmetic that turns anchors, pivot, offsets and scale into a rectangle on the
 * screen, and how it follows changes further up the tree. Elements are placed in a panel of known
 * size, and their size, corners or local position are compared with numbers worked out by hand.
 * The last test applies the same idea to canvas groups, whose settings combine on the way down to
 * an image. No frame is run: results are read right after the setters.
 */
#include "UiTest.h"
#include "engine/ui/CanvasGroup.h"

namespace {

class RectTransformTest : public UiTest {
protected:
    // A 400 x 200 panel whose centre is at screen (600, 300): its rect spans (400, 200) to (800, 400).
    engine::RectTransform* MakePanel() { return MakeRect("Panel", MakeCanvas(), {100, 50}, {400, 200}); }
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRect)
{
    // The first five vectors are the input and the last two the expected result, with lowerLeft in
    // screen pixels.
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        glm::vec2 size, lowerLeft;
    };
    // Size is the anchor span times the parent's size plus sizeDelta: 400 * 1 - 20 = 380 in the
    // second case. In the bottom-right case the pivot lands at (800 - 5, 200 + 5) = (795, 205),
    // and a width of 60 puts the lower-left corner at 735.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}, {100, 100}, {550, 250}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {380, 180}, {410, 210}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {50, 30}, {10, -10}, {50, 30}, {410, 360}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {60, 40}, {-5, 5}, {60, 40}, {735, 205}},
        {"stretched across, pivot at the bottom", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 20}, {0, 0}, {400, 20}, {400, 300}},
        {"pivot at the top-right", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {100, 50}, {0, 0}, {100, 50}, {500, 250}},
    };
    engine::RectTransform* panel = MakePanel();
    for (const Case& c : cases) {
        engine::RectTransform* rect = MakeRect(c.what, panel);
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(rect->size(), c.size) << c.what;
        EXPECT_EQ(rect->screenCorners()[0], c.lowerLeft) << c.what;
        // Corner 2 lies opposite corner 0, so this also catches a wrong size on screen.
        EXPECT_EQ(rect->screenCorners()[2], c.lowerLeft + c.size) << c.what;
    }
}

TEST_F(RectTransformTest, TheTransformMirrorsThePivotInTheParentAndFollowsParentResizes)
{
    engine::RectTransform* panel = MakePanel();
    engine::RectTransform* corner = MakeRect("Corner", panel, {10, -10}, {50, 30});
    corner->SetAnchors({0, 1}, {0, 1});
    // The local position is measured from the panel's centre to the pivot: -200 + 10 and 100 - 10.
    // Changing the anchors kept the offset and moved the element.
    EXPECT_EQ(corner->transform()->localPosition(), glm::vec3(-190, 90, 0));
    corner->SetAnchoredPosition3D({10, -10, 5});
    EXPECT_EQ(corner->transform()->localPosition(), glm::vec3(-190, 90, 5));
    panel->SetSizeDelta({200, 100});
    EXPECT_EQ(corner->anchoredPosition(), glm::vec2(10, -10));
    // The upper-left corner of the smaller panel is at (-100, 50) from its centre, so the same
    // offset now gives (-90, 40). The depth of 5 is untouched.
    EXPECT_EQ(corner->transform()->localPosition(), glm::vec3(-90, 40, 5));
    EXPECT_EQ(corner->worldPosition(), glm::vec3(510, 340, 5));
}

TEST_F(RectTransformTest, APlainObjectBetweenTwoElementsPassesTheRectAboveItOn)
{
    engine::RectTransform* panel = MakePanel();
    engine::GameObject* group = engine::GameObject::Create("Group");
    // The group has no rect of its own yet, so the text has to look past it for the rect its
    // anchors refer to.
    group->transform()->SetParent(panel->transform(), false);
    engine::RectTransform* text = MakeRect("Text", group->transform());
    text->SetAnchors({0, 0}, {1, 1});
    text->SetSizeDelta({-20, -20});
    EXPECT_EQ(text->parentRect(), panel);
    EXPECT_EQ(text->screenCorners()[0], glm::vec2(410, 210)) << "inside the panel, not at the screen's corner";
    EXPECT_EQ(text->screenCorners()[2], glm::vec2(790, 390));
    panel->SetSizeDelta({200, 100});
    // The panel now spans (500, 250) to (700, 350), and the margin of 10 on each side moves the
    // corner to (510, 260).
    EXPECT_EQ(text->screenCorners()[0], glm::vec2(510, 260)) << "and it follows the panel's resize";

    // Once the object between becomes an element itself, its rect is the one above.
    engine::RectTransform* grouped = engine::RectTransform::Of(group);
    grouped->SetSizeDelta({60, 40});
    EXPECT_EQ(text->parentRect(), grouped);
    // The group's 60 x 40 rect around (600, 300) starts at (570, 280), and the same margin of 10
    // is added to that.
    EXPECT_EQ(text->screenCorners()[0], glm::vec2(580, 290));
}

TEST_F(RectTransformTest, SetSizeAccountsForStretchedAnchors)
{
    engine::RectTransform* rect = MakeRect("Fill", MakePanel());
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSize({300, 100});
    // The anchors already give the full 400 x 200 of the panel, so the delta holds the difference
    // to the wanted 300 x 100.
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(-100, -100));
    EXPECT_EQ(rect->size(), glm::vec2(300, 100));
}

TEST_F(RectTransformTest, ScaleFactorAndLocalScaleReachTheScreen)
{
    engine::Canvas* canvas = MakeCanvas();
    canvas->SetScaleFactor(2.0f);
    // The canvas measures itself in its own units: the 1000 x 500 screen divided by 2.
    EXPECT_EQ(canvas->rectTransform()->size(), glm::vec2(500, 250));
    engine::RectTransform* rect = MakeRect("Box", canvas, {50, 0}, {100, 100});
    // Offset and size are doubled on screen: the centre is at 500 + 2 * 50 = 600, and the box
    // covers 200 pixels each way.
    EXPECT_EQ(rect->screenCorners()[0], glm::vec2(500, 150));
    EXPECT_TRUE(rect->ContainsScreenPoint({690, 340}));
    rect->transform()->SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_FALSE(rect->ContainsScreenPoint({690, 340}));
    // At half scale the box shrinks around its pivot to (550, 200) up to (650, 300), which still
    // holds this point but not the one before.
    EXPECT_TRUE(rect->ContainsScreenPoint({640, 290}));
    // The point tested next is the very centre of the box. With a scale of zero there is no way
    // back from screen to local coordinates, so the test must answer without a division.
    rect->transform()->SetLocalScale({0, 0, 0});
    EXPECT_FALSE(rect->ContainsScreenPoint({600, 250})) << "a rect scaled to nothing covers nothing";
}

TEST_F(RectTransformTest, CanvasGroupsMultiplyTheirAlphasDownTheTree)
{
    engine::RectTransform* panel = MakePanel();
    auto* outer = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::RectTransform* inner = MakeRect("Inner", panel);
    auto* innerGroup = inner->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* image = MakeRect("Icon", inner)->gameObject()->AddComponent<engine::Image>();
    outer->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.5f);
    image->SetAlpha(0.8f);
    // 0.5 * 0.5 * 0.8; without the inner group 0.5 * 0.8 remains.
    EXPECT_FLOAT_EQ(image->visibleAlpha(), 0.2f);
    innerGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(image->visibleAlpha(), 0.4f) << "a disabled group has no effect";
    outer->SetAlpha(3.0f);
    // Alpha is held to at most 1, so a group cannot make its content more opaque than it is.
    EXPECT_FLOAT_EQ(outer->alpha(), 1.0f);
    outer->SetInteractable(false);
    EXPECT_FALSE(engine::CanvasGroup::InteractableAt(image->gameObject()));
    // The two settings are separate: switching off interaction in the outer group reaches the
    // image, yet it still blocks raycasts.
    EXPECT_TRUE(engine::CanvasGroup::BlocksRaycastsAt(image->gameObject()));
}

} // namespace
