/*
 * Checks a canvas that stands in the world beside one that lies over the screen. SetUp builds
 * both, and the tests read the sign's layout, its place in the world and its part in drawing,
 * pointing and inspection. In world space the sign keeps its own size whatever the screen's size
 * is, and neither the pointer nor Press reaches it. Its elements are listed by WorldElements,
 * apart from the visible ones of the screen.
 */
#include "UiTest.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiInspector.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::UiInspector;

// A 400 x 100 canvas placed in the world at (3, 2, 5), a hundredth of a metre per canvas unit, beside a
// screen canvas.
class WorldCanvasTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        screen = MakeCanvas("Screen");
        MakeRect("Title", screen, {0, 0}, {200, 50})->gameObject()->AddComponent<engine::Label>()->SetText("On the screen");
        sign = MakeCanvas("Sign");
        sign->transform()->SetPosition({3, 2, 5});
        sign->transform()->SetLocalScale(glm::vec3(0.01f));
        sign->rectTransform()->SetSizeDelta({400, 100});
        sign->SetWorldSpace(true);
        // The scaler is set to follow the screen, so a scale factor of 1 later on shows that world
        // space switches it off, not that no scaler is there.
        auto* scaler = sign->gameObject()->AddComponent<engine::CanvasScaler>();
        scaler->SetReferenceResolution({1920, 1080});
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        fill = MakeRect("Fill", sign);
        // Anchors at opposite corners with a size delta of 0 make the rect exactly as large as its
        // parent.
        fill->SetAnchors({0, 0}, {1, 1});
        fill->SetSizeDelta({0, 0});
        fill->gameObject()->AddComponent<engine::Image>();
        corner = MakeRect("Corner", sign, {0, 0}, {20, 20});
        corner->SetAnchors({1, 1}, {1, 1});
        // With anchor and pivot both at the top right, the rect's own corner lies on the canvas's
        // corner, so its world position can be worked out from the canvas's size.
        corner->SetPivot({1, 1});
        text = MakeRect("Text", fill, {0, 0}, {300, 60})->gameObject()->AddComponent<engine::Label>();
        text->SetText("<b>Research</b> Station");
        button = MakeButton("Button", sign, {0, 0}, {100, 100}, "Press");
        button->onClick.AddListener([this] { ++clicks; });
    }
    static bool Lists(const std::vector<engine::UiElementInfo>& elements, const std::string& path)
    {
        return std::any_of(elements.begin(), elements.end(), [&](const engine::UiElementInfo& e) { return e.path == path; });
    }

    engine::Canvas* screen = nullptr;
    engine::Canvas* sign = nullptr;
    engine::RectTransform* fill = nullptr;
    engine::RectTransform* corner = nullptr;
    engine::Label* text = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(WorldCanvasTest, ItIsLaidOutInItsOwnSizeWhereItsTransformPlacesIt)
{
    // Both screen sizes must give the same results for the sign. The second one, 320 x 200, stays
    // set after the loop, and the checks below it rely on that.
    for (glm::ivec2 size : {glm::ivec2(1000, 500), glm::ivec2(320, 200)}) {
        engine::Screen::SetSize(size.x, size.y);
        engine::Loop::RunFrames(2, 1.0f / 60.0f);
        EXPECT_EQ(sign->rectTransform()->size(), glm::vec2(400, 100)) << size.x;
        EXPECT_EQ(fill->size(), glm::vec2(400, 100)) << "a stretched child spans the canvas, not the screen";
        EXPECT_EQ(sign->scaleFactor(), 1.0f) << "no scaler applies";
        // The canvas's plane in its own units, from its pivot in the middle.
        const auto c = corner->screenCorners();
        // The canvas spans -200..200 by -50..50 around its pivot, so a 20 x 20 rect in the top
        // right corner runs from (180, 30) to (200, 50).
        EXPECT_EQ(c[0], glm::vec2(180, 30));
        EXPECT_EQ(c[2], glm::vec2(200, 50));
        EXPECT_EQ(sign->transform()->position(), glm::vec3(3, 2, 5)) << "the layout leaves the canvas where it was placed";
        // The corner's object sits in the world where its pivot lies on the canvas.
        const glm::vec3 at = corner->transform()->position();
        // With the scale of 0.01, x is 3 + 200 * 0.01 = 5 and y is 2 + 50 * 0.01 = 2.5.
        EXPECT_NEAR(at.x, 5.0f, 1e-4f);
        EXPECT_NEAR(at.y, 2.5f, 1e-4f);
        EXPECT_NEAR(at.z, 5.0f, 1e-4f);
    }
    EXPECT_EQ(screen->rectTransform()->size(), glm::vec2(320, 200));

    // Back over the screen, it spans the screen again.
    sign->SetWorldSpace(false);
    // The scaler applies again here, so the size in canvas units is the screen's size divided by
    // the factor.
    EXPECT_EQ(fill->size(), glm::vec2(320, 200) / sign->scaleFactor());
}

TEST_F(WorldCanvasTest, TheScreenAndThePointerLeaveItOutAndTheInspectorFindsItsLabels)
{
    std::vector<engine::Canvas*> canvases;
    engine::Canvas::RootCanvasesInDrawOrder(canvases);
    EXPECT_EQ(canvases, std::vector<engine::Canvas*>{screen});
    // The vector still holds the screen canvas from the call before; the expected result shows
    // that it is replaced, not added to.
    engine::Canvas::WorldCanvases(canvases);
    EXPECT_EQ(canvases, std::vector<engine::Canvas*>{sign});

    // The button's rect covers (-50..50) of the canvas's plane, which is also a point of the screen.
    EXPECT_EQ(engine::EventSystem::Raycast({10, 10}), nullptr);
    engine::EventSystem::Click({10, 10});
    {
        LogCapture capture;
        EXPECT_FALSE(UiInspector::Press("Sign/Button"));
    }
    EXPECT_EQ(clicks, 0);

    auto world = UiInspector::WorldElements();
    ASSERT_TRUE(Lists(world, "Sign/Fill/Text"));
    const auto label = std::find_if(world.begin(), world.end(), [](const engine::UiElementInfo& e) { return e.path == "Sign/Fill/Text"; });
    EXPECT_EQ(label->type, "Label");
    EXPECT_EQ(label->text, "Research Station");
    EXPECT_TRUE(Lists(world, "Sign/Button"));
    EXPECT_FALSE(Lists(world, "Screen/Title"));
    EXPECT_FALSE(Lists(UiInspector::VisibleElements(), "Sign/Fill/Text"));
    EXPECT_TRUE(Lists(UiInspector::VisibleElements(), "Screen/Title"));

    // Faded out or switched off, it is not shown.
    auto* group = fill->gameObject()->AddComponent<engine::CanvasGroup>();
    // The group sits on Fill and fades the Text below it. Button hangs directly from the canvas,
    // outside the group.
    group->SetAlpha(0.0f);
    EXPECT_FALSE(Lists(UiInspector::WorldElements(), "Sign/Fill/Text"));
    group->SetAlpha(1.0f);
    // The alpha is back at 1 by now, so the empty list comes from the inactive canvas alone.
    sign->gameObject()->SetActive(false);
    EXPECT_TRUE(UiInspector::WorldElements().empty());
}

} // namespace
