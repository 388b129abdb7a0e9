/*
 * Checks how the canvas scaler turns the screen size into a scale factor and when it passes that
 * factor to its canvas. The first test compares computed factors alone; the others resize the
 * screen or load a scene and read the canvas afterwards. They also follow the factor into drawing
 * and pointer hits, which must agree, and into content whose fields are out of range. The expected
 * numbers rely on the 1000 x 500 screen that the tests start with.
 */
#include "engine/ui/CanvasScaler.h"

#include "UiTest.h"
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiInspector.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Mode = engine::CanvasScaler::ScaleMode;

class CanvasScalerTest : public UiTest {
protected:
    // A root canvas with a scaler that scales with the screen from the 1000 x 500 reference.
    engine::CanvasScaler* MakeScaler(engine::Canvas* canvas)
    {
        // The match is left at its default of 0, so a canvas set up here follows the width alone.
        auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
        scaler->SetReferenceResolution({1000, 500});
        scaler->SetUiScaleMode(Mode::ScaleWithScreenSize);
        return scaler;
    }
};

TEST_F(CanvasScalerTest, TheFactorBlendsTheWidthAndHeightRatiosInLogSpace)
{
    auto* scaler = engine::GameObject::Create("Canvas")->AddComponent<engine::CanvasScaler>();
    // At 800 x 600 the ratios to 1920 x 1080 are 0.41667 and 0.55556. A match of 0.5 gives the
    // square root of their product, 0.481125, while a match of 0 or 1 takes one ratio unchanged.
    const struct {
        Mode mode;
        float match;
        glm::vec2 screen;
        float factor;
    } cases[] = {
        {Mode::ConstantPixelSize, 1.0f, {800, 600}, 1.5f},
        {Mode::ScaleWithScreenSize, 0.0f, {1920, 1080}, 1.0f},
        {Mode::ScaleWithScreenSize, 0.0f, {1280, 720}, 2.0f / 3.0f},
        {Mode::ScaleWithScreenSize, 0.0f, {800, 600}, 800.0f / 1920.0f},
        {Mode::ScaleWithScreenSize, 1.0f, {800, 600}, 600.0f / 1080.0f},
        {Mode::ScaleWithScreenSize, 0.5f, {800, 600}, 0.481125f},
        // Twice as wide, as high: the geometric mean of 2 and 1, not their average.
        {Mode::ScaleWithScreenSize, 0.5f, {3840, 1080}, 1.414214f},
        {Mode::ScaleWithScreenSize, 1.0f, {3840, 1080}, 1.0f},
    };
    // This factor counts only in the constant pixel size case, which ignores both the screen and
    // the match. The other cases must not be multiplied by it.
    scaler->SetScaleFactor(1.5f);
    scaler->SetReferenceResolution({1920, 1080});
    for (const auto& c : cases) {
        scaler->SetUiScaleMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ScaleFactorFor(c.screen), c.factor, 1e-5f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST_F(CanvasScalerTest, TheCanvasFollowsTheScreenAndThePointerFindsWhatIsDrawn)
{
    engine::Canvas* canvas = MakeCanvas();
    MakeScaler(canvas);
    engine::RectTransform* corner = MakeButton("Corner", canvas, {0, 0}, {100, 50})->rectTransform();
    // Anchors and pivot both sit at the top right, so the button stays fixed to that corner
    // whatever size the canvas takes.
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    int clicks = 0;
    corner->GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    EXPECT_EQ(canvas->scaleFactor(), 1.0f);

    // The width ratio is 500 / 1000 = 0.5 and the height ratio 400 / 500 = 0.8; with match 0 the
    // width decides. The canvas then measures 500 / 0.5 by 400 / 0.5, which is 1000 x 800 units.
    engine::Screen::SetSize(500, 400);
    engine::Loop::RunFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(canvas->rectTransform()->size(), glm::vec2(1000, 800));
    const auto visible = engine::UiInspector::VisibleElements();
    const auto found =
        std::find_if(visible.begin(), visible.end(), [](const engine::UiElementInfo& e) { return e.path == "Canvas/Corner"; });
    ASSERT_NE(found, visible.end());
    // The 100 x 50 button covers 50 x 25 pixels and ends at (500, 400), so it begins at (450,
    // 375). Of the two raycasts below, x = 475 lies inside it and x = 430 just to the left.
    EXPECT_EQ(found->screenRect.min(), glm::vec2(450, 375)) << "the corner stays in the corner, half as big";
    EXPECT_EQ(found->screenRect.size(), glm::vec2(50, 25));
    EXPECT_EQ(engine::EventSystem::Raycast({475, 390}), corner->gameObject());
    EXPECT_EQ(engine::EventSystem::Raycast({430, 390}), nullptr);
    EXPECT_TRUE(engine::UiInspector::Press("Canvas/Corner"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasScalerTest, ItActsOnlyWhileRunningOnARootCanvas)
{
    engine::Canvas* root = MakeCanvas("Root");
    // The root has a factor of its own so that the nested canvas would show it if the value were
    // handed down; the nested one must stay at 1.
    root->SetScaleFactor(2.0f);
    engine::RectTransform* inner = MakeRect("Inner", root);
    auto* nested = inner->gameObject()->AddComponent<engine::Canvas>();
    MakeScaler(nested);
    engine::Canvas* off = MakeCanvas("Off");
    auto* scaler = MakeScaler(off);
    // The scaler is switched off before its mode and factor change, so these changes and the new
    // screen size must not reach the canvas until it is enabled again.
    scaler->SetEnabled(false);
    scaler->SetScaleFactor(3.0f);
    scaler->SetUiScaleMode(Mode::ConstantPixelSize);
    engine::Screen::SetSize(500, 250);
    engine::Loop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(root->scaleFactor(), 2.0f);
    EXPECT_EQ(nested->scaleFactor(), 1.0f);
    EXPECT_EQ(off->scaleFactor(), 1.0f);
    scaler->SetEnabled(true);
    EXPECT_EQ(off->scaleFactor(), 3.0f) << "enabled, it applies at once";
}

TEST_F(CanvasScalerTest, FieldsOutOfRangeInContentAreCorrectedWithAWarning)
{
    // The capture has to exist before the scene loads, since the warnings come during loading.
    // Comparing the whole list also fixes their order and shows that "Fine" causes none.
    LogCapture capture;
    engine::Content::SetRoot(QUORVIX_TEST_FIXTURES "/content");
    engine::SceneFiles::Install();
    ASSERT_TRUE(engine::SceneManager::LoadScene("UiScalers"));
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{
                                   "[warning] canvas scaler 'Wrong' has scale factor -2; it uses 1\n",
                                   "[warning] canvas scaler 'Wrong' has reference resolution 0x600; it uses 1920x1080\n",
                                   "[warning] canvas scaler 'Wrong' has match 3; it uses 1\n",
                               }));
    auto* fine = engine::GameObject::Find("Fine")->GetComponent<engine::CanvasScaler>();
    EXPECT_EQ(fine->referenceResolution(), glm::vec2(500, 250));
    EXPECT_EQ(fine->GetComponent<engine::Canvas>()->scaleFactor(), 2.0f) << "the screen is twice the reference";
    auto* wrong = engine::GameObject::Find("Wrong")->GetComponent<engine::CanvasScaler>();
    EXPECT_EQ(wrong->scaleFactor(), 1.0f);
    EXPECT_EQ(wrong->referenceResolution(), glm::vec2(1920, 1080));
    EXPECT_EQ(wrong->matchWidthOrHeight(), 1.0f);
    // The corrected match of 1 takes the height alone: 500 / 1080. The corrections are therefore
    // used in the computation, not just stored.
    EXPECT_FLOAT_EQ(wrong->GetComponent<engine::Canvas>()->scaleFactor(), 500.0f / 1080.0f);
}

} // namespace
