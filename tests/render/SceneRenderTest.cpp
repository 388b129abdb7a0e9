#include "GlTest.h"
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

// The test course seen from a camera placed by the test.
class SceneRenderTest : public GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::SceneFiles::Install();
        ASSERT_NE(engine::SceneManager::LoadScene("TestCourse"), nullptr);
        auto* eye = engine::GameObject::Create("Eye");
        eye->SetTag("MainCamera");
        camera_ = eye->AddComponent<engine::Camera>();
    }
    // Places the camera at a point looking at another.
    void LookFrom(glm::vec3 from, glm::vec3 at)
    {
        auto* t = camera_->transform();
        t->SetPosition(from);
        t->SetRotation(glm::quatLookAtLH(glm::normalize(at - from), glm::vec3(0, 1, 0)));
    }
    glm::vec4 At(glm::vec3 world) const
    {
        glm::ivec2 p = PixelOf(*camera_, world);
        return Pixel(p.x, p.y);
    }
    static float Luma(glm::vec4 c) { return 0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z; }

    engine::Camera* camera_ = nullptr;
};

TEST_F(SceneRenderTest, SkyAboveGroundBelowAndTheBoxAheadInItsMaterialsColour)
{
    // The ladder platform (metal, blue-grey) stands ahead.
    LookFrom({50, 1.7f, 0}, {50, 1.7f, 12});
    Render();
    // The box is read just below the centre, beside the HUD's crosshair.
    const glm::vec4 sky = Pixel(width / 2, 5), ground = Pixel(width / 2, height - 5), box = Pixel(width / 2, height / 2 + 16);
    EXPECT_GT(sky.z, sky.x + 0.1f) << "sky " << sky.x << " " << sky.y << " " << sky.z;
    EXPECT_GT(sky.z, 0.6f);
    // Concrete is grey: its channels stay together.
    EXPECT_LT(std::abs(ground.x - ground.z), 0.06f) << "ground " << ground.x << " " << ground.y << " " << ground.z;
    // Metal is blue-grey (0.42, 0.5, 0.68): blue over green over red.
    EXPECT_GT(box.z, box.y + 0.04f) << "box " << box.x << " " << box.y << " " << box.z;
    EXPECT_GT(box.y, box.x + 0.02f);
    EXPECT_NE(box, sky);
}

TEST_F(SceneRenderTest, TheSunsShadowDarkensTheGroundBehindABox)
{
    // The tower (x 108..112, z 8..12, 10 high) with the sun behind the camera's right shoulder.
    LookFrom({110, 3, -12}, {110, 1, 10});
    Render();
    const float shaded = Luma(At({106.5f, 0, 12.5f}));
    const float lit = Luma(At({114, 0, 6}));
    EXPECT_LT(shaded, lit * 0.8f) << "shaded " << shaded << " lit " << lit;

    // Without shadows the two ground points match.
    engine::QualitySettings::SetShadowQuality(engine::ShadowQuality::Disable);
    Render();
    EXPECT_NEAR(Luma(At({106.5f, 0, 12.5f})), Luma(At({114, 0, 6})), 0.03f);
}

TEST_F(SceneRenderTest, FastApproximateAntiAliasingSmoothsEdgesOnly)
{
    LookFrom({50, 1.7f, 0}, {50, 1.7f, 12});
    Render();
    const glm::vec4 flat = Pixel(width / 2, height / 2);
    std::vector<glm::vec4> before;
    for (int x = 0; x < width; ++x) before.push_back(Pixel(x, height / 2));
    camera_->antialiasing = engine::CameraAntialiasing::FastApproximate;
    camera_->antialiasingQuality = engine::AntialiasingQuality::High;
    Render();
    EXPECT_EQ(Pixel(width / 2, height / 2), flat) << "inside the box nothing changes";
    int changed = 0;
    for (int x = 0; x < width; ++x) changed += Pixel(x, height / 2) != before[static_cast<std::size_t>(x)];
    // The row crosses the box's two side edges: a few pixels there change.
    EXPECT_GT(changed, 0);
    EXPECT_LT(changed, 12);
}

TEST_F(SceneRenderTest, TheHudsButtonsShowTheirLabelsOnADarkPanel)
{
    engine::Screen::SetSize(width, height);
    LookFrom({0, 1.9f, 0}, {0, 1.9f, 10});
    engine::GameObject* button = engine::GameObject::Find("Map Button");
    ASSERT_NE(button, nullptr);
    // One pixel per canvas unit: scaled to this small window, the label would be a few pixels high.
    auto* scaler = engine::RectTransform::Of(button)->canvas()->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
    engine::Loop::RunFrames(3, 1.0f / 60.0f);
    Render();
    const auto corners = engine::RectTransform::Of(button)->screenCorners();
    const int left = int(corners[0].x) + 2, right = int(corners[2].x) - 2;
    const int top = height - int(corners[2].y) + 2, bottom = height - int(corners[0].y) - 2;
    ASSERT_TRUE(left >= 0 && right < width && top >= 0 && bottom < height) << left << " " << right << " " << top << " " << bottom;
    int panel = 0, text = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const glm::vec4 p = Pixel(x, y);
            panel += Luma(p) < 0.3f;
            text += p.y > 0.7f && p.x > 0.45f;
        }
    const int area = (right - left + 1) * (bottom - top + 1);
    EXPECT_GT(panel, area / 2) << "the button is not a dark panel";
    EXPECT_GT(text, 10) << "no label drawn on the button";
    EXPECT_LT(text, area / 3);
}

TEST_F(SceneRenderTest, TheSunsShadowMapIsDrawnOnceAFrameBesideTheMinimapsCamera)
{
    LookFrom({110, 3, -12}, {110, 1, 10});
    for (int frame = 0; frame < 2; ++frame) {
        Render();
        ASSERT_EQ(Stats().cameras.size(), 2u) << "the minimap's camera, then the main one";
        EXPECT_EQ(Stats().shadowPasses, 1);
    }
}

TEST_F(SceneRenderTest, ACameraIntoATextureDrawsNoShadowsAndLeavesTheMainPictureAsItWas)
{
    // The shadow test's view, seen by the main camera and by a second one into a texture.
    LookFrom({110, 3, -12}, {110, 1, 10});
    const glm::vec3 shadedPoint{106.5f, 0, 12.5f}, litPoint{114, 0, 6};
    Render();
    const std::vector<unsigned char> alone = Pixels();
    auto* mirror = engine::GameObject::Create("Mirror");
    mirror->transform()->SetPosition(camera_->transform()->position());
    mirror->transform()->SetRotation(camera_->transform()->rotation());
    auto* second = mirror->AddComponent<engine::Camera>();
    second->targetTexture = engine::RenderTexture::Create("Tests/Mirror", width, height, 24, 1);
    Render();
    EXPECT_TRUE(Pixels() == alone) << "the main picture changed";
    EXPECT_LT(Luma(At(shadedPoint)), Luma(At(litPoint)) * 0.8f) << "the main camera lost its shadow";

    // The texture over the whole screen: the same view, the two ground points alike.
    engine::Screen::SetSize(width, height);
    auto* canvas = engine::GameObject::Create("Shown")->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(100);
    auto* image = engine::GameObject::Create("Image");
    image->transform()->SetParent(canvas->transform(), false);
    engine::RectTransform::Of(image)->SetAnchors({0, 0}, {1, 1});
    engine::RectTransform::Of(image)->SetSizeDelta({0, 0});
    image->AddComponent<engine::RawImage>()->SetTexture(second->targetTexture->path());
    Render();
    EXPECT_GT(Luma(At(litPoint)), 0.2f) << "the texture is not shown";
    EXPECT_NEAR(Luma(At(shadedPoint)), Luma(At(litPoint)), 0.03f);
}
