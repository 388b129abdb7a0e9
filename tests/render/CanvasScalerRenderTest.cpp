#include "GlTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiInspector.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

namespace {

// A canvas laid out for 1920 x 1080 and scaled to a window of the size (matching the width), with a
// red box at its upper-right corner, a green one at its lower-left and a blue one in the middle.
class CanvasScalerRenderTest : public GlTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    CanvasScalerRenderTest() : GlTest(GetParam().x, GetParam().y) {}

    void SetUp() override
    {
        GlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Screen::SetSize(width, height);
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        Box("Upper Right", canvas, {1, 1}, {-40, -40}, {1, 0, 0, 1});
        Box("Lower Left", canvas, {0, 0}, {40, 40}, {0, 1, 0, 1});
        Box("Middle", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0, 1, 1});
        engine::Loop::RunFrame(1.0f / 60.0f);
    }
    // A 300 x 200 box with its pivot at the anchor (a corner of the canvas or its middle) plus the offset.
    static void Box(const std::string& name, engine::Canvas* canvas, glm::vec2 anchor, glm::vec2 offset, glm::vec4 color)
    {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetParent(canvas->transform(), false);
        auto* rect = engine::RectTransform::Of(object);
        rect->SetAnchors(anchor, anchor);
        rect->SetPivot(anchor);
        rect->SetSizeDelta({300, 200});
        rect->SetAnchoredPosition(offset);
        object->AddComponent<engine::Image>()->SetColor(color);
    }
    // The pixel at a screen point (y up).
    glm::vec4 ScreenPixel(glm::vec2 point) const { return Pixel(int(point.x), height - 1 - int(point.y)); }
    static bool Near(glm::vec4 a, glm::vec4 b) { return glm::all(glm::lessThan(glm::abs(a - b), glm::vec4(0.1f))); }
};

TEST_P(CanvasScalerRenderTest, TheScaledCanvasIsDrawnWhereThePointerFindsIt)
{
    const float factor = static_cast<float>(width) / 1920.0f;
    Render();
    const struct {
        const char* name;
        glm::vec2 lowerLeft; // on the screen, in pixels
        glm::vec4 color;
    } boxes[] = {
        {"Upper Right", glm::vec2(width, height) - glm::vec2(340, 240) * factor, {1, 0, 0, 1}},
        {"Lower Left", glm::vec2(40) * factor, {0, 1, 0, 1}},
        {"Middle", glm::vec2(width, height) * 0.5f - glm::vec2(150, 100) * factor, {0, 0, 1, 1}},
    };
    const auto shown = engine::UiInspector::VisibleElements();
    for (const auto& box : boxes) {
        const std::string path = fmt::format("Canvas/{}", box.name);
        const auto found = std::find_if(shown.begin(), shown.end(), [&](const engine::UiElementInfo& e) { return e.path == path; });
        ASSERT_NE(found, shown.end()) << path;
        const engine::Rect& r = found->screenRect;
        EXPECT_NEAR(r.x, box.lowerLeft.x, 0.01f) << path;
        EXPECT_NEAR(r.y, box.lowerLeft.y, 0.01f) << path;
        EXPECT_NEAR(r.width, 300.0f * factor, 0.01f) << path;
        EXPECT_NEAR(r.height, 200.0f * factor, 0.01f) << path;
        // Inside each edge the box is hit and drawn in its colour; just beyond it, neither.
        const glm::vec2 inside[] = {r.center(), r.min() + 2.0f, r.max() - 2.0f};
        for (glm::vec2 p : inside) {
            EXPECT_EQ(engine::EventSystem::Raycast(p), engine::GameObject::Find(box.name)) << path << " at " << p.x << ", " << p.y;
            EXPECT_TRUE(Near(ScreenPixel(p), box.color)) << path << " at " << p.x << ", " << p.y;
        }
        const glm::vec2 beyond[] = {r.min() - 2.0f, r.max() + 2.0f};
        for (glm::vec2 p : beyond) {
            if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height) continue;
            EXPECT_EQ(engine::EventSystem::Raycast(p), nullptr) << path << " at " << p.x << ", " << p.y;
            EXPECT_FALSE(Near(ScreenPixel(p), box.color)) << path << " at " << p.x << ", " << p.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, CanvasScalerRenderTest, ::testing::Values(glm::ivec2(800, 600), glm::ivec2(1920, 1080)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

} // namespace
