/*
 * Loads scene and material files from the test fixtures and checks that their values reach the
 * render components and settings, then tests the quality levels directly. SetUp points Content at
 * the fixtures and installs the scene file support before a test loads anything. Components are
 * reached by object name or through the lists and lookups of what is running, such as
 * Camera::main, Light::sun and PostProcessVolume::active. Render and quality settings are shared
 * by the whole program, so TearDown resets them and each test starts from the defaults.
 */
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

class RenderStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_TEST_FIXTURES "/render/content");
        engine::SceneFiles::Install();
    }
    // Without the two resets, fog from the scene or a changed quality level would carry over into
    // the next test.
    void TearDown() override
    {
        engine::Loop::Shutdown();
        engine::RenderSettings::Reset();
        engine::QualitySettings::Reset();
    }
};

TEST_F(RenderStateTest, SceneFilesSetCamerasLightsSurroundingsAndMeshes)
{
    ASSERT_NE(engine::SceneManager::LoadScene("RenderState"), nullptr);

    const auto& env = engine::RenderSettings::environment();
    EXPECT_TRUE(env.fog);
    EXPECT_EQ(env.fogMode, engine::FogMode::Linear);
    EXPECT_EQ(env.fogEndDistance, 80.0f);
    EXPECT_EQ(env.skyboxTransition, 0.25f);

    // The scene has two lights, and the lookup must settle on the one named Sun, not on the spot
    // light.
    engine::Light* sun = engine::Light::sun();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->gameObject()->name(), "Sun");
    EXPECT_EQ(sun->shadows, engine::LightShadows::Soft);
    ASSERT_EQ(engine::Light::allLights().size(), 2u);
    EXPECT_EQ(engine::Light::allLights()[1]->type, engine::LightType::Spot);

    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject()->name(), "Eye");
    EXPECT_EQ(main->farClipPlane, 150.0f);
    auto* map = engine::GameObject::Find("MapCamera")->GetComponent<engine::Camera>();
    // Asserted before use, because the next checks read through the pointer. This texture is also
    // what keeps the map camera from being the main one.
    ASSERT_NE(map->targetTexture, nullptr);
    EXPECT_EQ(map->targetTexture->width, 128);
    EXPECT_EQ(map->targetTexture->path(), "Looks/Map");
    EXPECT_EQ(map->antialiasing, engine::CameraAntialiasing::FastApproximate);
    EXPECT_EQ(map->antialiasingQuality, engine::AntialiasingQuality::High);

    auto* crate = engine::GameObject::Find("Crate");
    auto* filter = crate->GetComponent<engine::MeshFilter>();
    EXPECT_EQ(filter->primitive, engine::PrimitiveType::Box);
    EXPECT_EQ(filter->size, glm::vec3(2, 1, 3));
    auto* renderer = crate->GetComponent<engine::MeshRenderer>();
    EXPECT_FALSE(renderer->castShadows);
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_TRUE(renderer->sharedMaterial()->transparent);
    EXPECT_EQ(renderer->sharedMaterial()->emission, glm::vec3(1, 0, 0));

    engine::PostProcessVolume* volume = engine::PostProcessVolume::active();
    ASSERT_NE(volume, nullptr);
    EXPECT_FALSE(volume->bloom);
    EXPECT_EQ(volume->saturation, -20.0f);
}

TEST_F(RenderStateTest, DeactivatedObjectsLeaveTheRunningLists)
{
    ASSERT_NE(engine::SceneManager::LoadScene("RenderState"), nullptr);
    // The lookups must drop a component as soon as its object is switched off: no frame is run
    // between SetActive and the checks.
    engine::GameObject::Find("Environment")->SetActive(false);
    EXPECT_EQ(engine::PostProcessVolume::active(), nullptr);
    engine::GameObject::Find("Eye")->SetActive(false);
    // The map camera draws into its texture, so no screen camera is left.
    EXPECT_EQ(engine::Camera::main(), nullptr);
    engine::GameObject::Find("Sun")->SetActive(false);
    EXPECT_EQ(engine::Light::sun(), nullptr);
    EXPECT_EQ(engine::MeshRenderer::allRenderers().size(), 1u);
}

TEST_F(RenderStateTest, ABadMaterialFieldIsLoggedAndKeepsItsDefault)
{
    // Made before the load, so that it is there when the error is logged.
    LogCapture log;
    auto material = engine::Assets::Load<engine::Material>("Looks/BadColor");
    // One bad field does not fail the whole material: it is still returned, its colour stays
    // white, and the log names both the file and the place in it.
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->color, glm::vec4(1.0f));
    EXPECT_TRUE(log.HasError("BadColor.json")) << ::testing::PrintToString(log.lines());
    EXPECT_TRUE(log.HasError("/fields/color")) << ::testing::PrintToString(log.lines());
}

TEST_F(RenderStateTest, QualityPresetsFallBackAndClamp)
{
    using engine::QualitySettings;
    // The state after a reset: the highest level, 2, and a usable pipeline with scale 1 although
    // no asset has been set.
    EXPECT_EQ(QualitySettings::qualityLevel(), 2);
    EXPECT_EQ(QualitySettings::renderPipeline().renderScale, 1.0f);

    auto low = std::make_shared<engine::RenderPipelineAsset>();
    low->renderScale = 0.5f;
    auto fallback = std::make_shared<engine::RenderPipelineAsset>();
    fallback->msaaSampleCount = 4;
    QualitySettings::SetQualityLevel(-3);
    EXPECT_EQ(QualitySettings::qualityLevel(), 0);
    // Sets the asset of the current level, 0 after the clamp from -3, and leaves the other levels
    // without one. The order matters: called after the move to level 2, it would hide the fallback
    // there.
    QualitySettings::SetRenderPipeline(low);
    QualitySettings::SetDefaultRenderPipeline(fallback);
    EXPECT_EQ(QualitySettings::renderPipelineAsset(), low);
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::qualityLevel(), 2);
    // Level 7 clamps to 2, which has no asset of its own and so takes the default. Level 0 still
    // keeps its own.
    EXPECT_EQ(QualitySettings::renderPipelineAsset(), fallback);
    EXPECT_EQ(QualitySettings::levelRenderPipeline(0), low);

    // Pairs of the count asked for and the count kept: rounded down to 1, 2, 4 or 8, so 3 becomes
    // 2, with 0 raised to 1 and 16 cut to 8.
    const std::pair<int, int> samples[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 4}, {8, 8}, {16, 8}};
    for (auto [asked, got] : samples) {
        QualitySettings::SetAntiAliasing(asked);
        EXPECT_EQ(QualitySettings::antiAliasing(), got) << asked;
    }
    // Limits clamp without an error: 9 becomes the highest mipmap limit, 3, and a negative shadow
    // distance becomes 0.
    QualitySettings::SetGlobalTextureMipmapLimit(9);
    EXPECT_EQ(QualitySettings::globalTextureMipmapLimit(), 3);
    QualitySettings::SetShadowDistance(-1.0f);
    EXPECT_EQ(QualitySettings::shadowDistance(), 0.0f);
}
