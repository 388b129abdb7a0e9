/*
 * Draws a fixture scene with the real renderer and checks the colours found at chosen world
 * points. SetUp loads the scene for each test, which then changes lights, settings or components.
 * At projects a point through the main camera and reads the pixels kept by the last Render, so
 * each change needs a new Render before it can be checked.
 */
#include "GlTest.h"
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"

// A dark scene lit only by what its materials give off and one point light.
class MaterialRenderTest : public GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        // A skip or failed assertion in the base SetUp returns only from that function, so it has
        // to be checked here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Content::SetRoot(QUORVIX_TEST_FIXTURES "/render/content");
        engine::SceneFiles::Install();
        ASSERT_NE(engine::SceneManager::LoadScene("Showcase"), nullptr);
    }
    // The pixel where a world point appears.
    glm::vec4 At(glm::vec3 world) const
    {
        // Needs a loaded scene with a main camera, and a point that projects inside the frame, as
        // Pixel does not check its range.
        const glm::ivec2 p = PixelOf(*engine::Camera::main(), world);
        return Pixel(p.x, p.y);
    }
    static void ExpectColor(glm::vec4 got, glm::vec3 want, const char* what)
    {
        // The tolerance is about 15 of 255 steps per channel; alpha is not compared.
        EXPECT_NEAR(got.x, want.x, 0.06f) << what;
        EXPECT_NEAR(got.y, want.y, 0.06f) << what;
        EXPECT_NEAR(got.z, want.z, 0.06f) << what;
    }
};

TEST_F(MaterialRenderTest, EmissionModelsTransparencyLightsAndFarClip)
{
    Render();
    ExpectColor(At({-2, 0.6f, 7.25f}), {1, 0.2f, 0}, "emissive box");
    // Half of the box's 1, 0.2, 0 plus half of a blue 0, 0, 1 gives 0.5, 0.1, 0.5.
    ExpectColor(At({-1.25f, 0.625f, 5}), {0.5f, 0.1f, 0.5f}, "half see-through sphere over the box");
    ExpectColor(At({2, 1, 8}), {0, 1, 0}, "glTF quad");
    ExpectColor(At({0, 1, 44.5f}), {0, 0, 0}, "beyond the far clip");
    const float lit = At({0, -1.5f, 7.25f}).x;
    EXPECT_GT(lit, 0.3f) << "the point light shows the white cylinder";

    engine::GameObject::Find("Lamp")->SetActive(false);
    Render();
    EXPECT_LT(At({0, -1.5f, 7.25f}).x, 0.02f) << "without the light it is black";
}

TEST_F(MaterialRenderTest, FogAndTheColourGradeChangeTheFrame)
{
    engine::RenderSettings::environment().fog = true;
    Render();
    // Linear fog, whole at 10: the box about 7.5 away is three quarters fog (white).
    const glm::vec4 fogged = At({-2, 0.6f, 7.25f});
    // A quarter of the box's green 0.2 plus three quarters of white is about 0.8, and blue comes
    // to about 0.75. Red is near 1 with or without fog, so it would prove nothing.
    EXPECT_GT(fogged.y, 0.6f);
    EXPECT_GT(fogged.z, 0.6f);

    // Fog goes off first, so that the grey below comes from the grade alone.
    engine::RenderSettings::environment().fog = false;
    engine::GameObject::Find("Grade")->GetComponent<engine::PostProcessVolume>()->SetEnabled(true);
    Render();
    // Saturation -100: the orange box turns grey.
    const glm::vec4 grey = At({-2, 0.6f, 7.25f});
    EXPECT_NEAR(grey.x, grey.z, 0.02f);
    // Black would also have equal channels, so the grey must be visibly bright.
    EXPECT_GT(grey.x, 0.2f);
}

TEST_F(MaterialRenderTest, AnOutlineInTheCamerasLineColourAndAPropertyBlockColour)
{
    const glm::vec3 beside{-2.8f, 1, 7.25f}; // just left of the glowing box's front face
    Render();
    const glm::vec4 before = At(beside);
    // Shows that the blue found here later comes from the outline and was not there already.
    EXPECT_LT(before.z, 0.3f);
    engine::GameObject* glow = engine::GameObject::Find("Glow");
    glow->AddComponent<engine::Outline>();
    auto* effect = engine::Camera::main()->gameObject()->AddComponent<engine::OutlineEffect>();
    effect->lineColor0 = {0, 0, 1, 1};
    effect->lineThickness = 0.15f;
    Render();
    ExpectColor(At(beside), {0, 0, 1}, "outline beside the box");
    ExpectColor(At({-2, 0.6f, 7.25f}), {1, 0.2f, 0}, "the box itself is drawn over its outline");

    // The lit white cylinder drawn green through its renderer's block; its shared material stays white.
    auto* lit = engine::GameObject::Find("Lit")->GetComponent<engine::MeshRenderer>();
    engine::MaterialPropertyBlock block;
    block.SetColor("_BaseColor", {0, 1, 0, 1});
    lit->SetPropertyBlock(block, 0);
    Render();
    const glm::vec4 green = At({0, -1.5f, 7.25f});
    EXPECT_GT(green.y, 0.3f);
    // The first test finds red above 0.3 at this same point under the same lamp, so its absence
    // shows that the block's colour replaced the white.
    EXPECT_LT(green.x, 0.02f);
    EXPECT_EQ(lit->sharedMaterial()->color, glm::vec4(1.0f));
}
