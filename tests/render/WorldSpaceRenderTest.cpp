#include "GlTest.h"
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <functional>

#include <glm/gtc/quaternion.hpp>

// A black scene: a world-space sign (red "HELLO" on a 2 x 1 m canvas, 4 m ahead), a green particle
// effect below it and a wall behind the camera that can be put between them.
class WorldSpaceRenderTest : public GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Content::SetRoot(QUORVIX_TEST_FIXTURES "/render/content");
        engine::SceneFiles::Install();
        ASSERT_NE(engine::SceneManager::LoadScene("WorldSpace"), nullptr);
        camera_ = engine::GameObject::Find("Eye")->GetComponent<engine::Camera>();
        sparkle_ = engine::GameObject::Find("Sparkle")->GetComponent<engine::ParticleSystem>();
        wall_ = engine::GameObject::Find("Wall");
        engine::Loop::RunFrame(kFrame);
    }
    glm::ivec2 PixelOf(glm::vec3 world) const { return GlTest::PixelOf(*camera_, world); }
    // Counts the pixels of a kind inside and outside the box between two world points' pixels.
    std::pair<int, int> Count(const std::function<bool(glm::vec4)>& kind, glm::vec3 lowerLeft, glm::vec3 upperRight) const
    {
        const glm::ivec2 a = PixelOf(lowerLeft), b = PixelOf(upperRight);
        int inside = 0, outside = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (kind(Pixel(x, y))) ++(x >= a.x - 1 && x <= b.x + 1 && y >= b.y - 1 && y <= a.y + 1 ? inside : outside);
        return {inside, outside};
    }
    static bool Red(glm::vec4 c) { return c.x > 0.5f && c.y < 0.3f && c.z < 0.3f; }
    static bool Green(glm::vec4 c) { return c.y > 0.3f && c.x < 0.2f && c.z < 0.2f; }

    static constexpr float kFrame = 1.0f / 60.0f;
    engine::Camera* camera_ = nullptr;
    engine::ParticleSystem* sparkle_ = nullptr;
    engine::GameObject* wall_ = nullptr;
};

TEST_F(WorldSpaceRenderTest, AWorldLabelIsDrawnWhereTheCameraSeesItAndHiddenBehindAWall)
{
    const glm::vec3 low{-1, 0, 4}, high{1, 1, 4};
    // Near and far, the word spans most of the sign's width and stays on it.
    for (float distance : {4.0f, 10.0f}) {
        camera_->transform()->SetPosition({0, 0, 4 - distance});
        Render();
        auto [inside, outside] = Count(Red, low, high);
        EXPECT_GT(inside, distance < 5 ? 60 : 15) << distance << " m: the text is drawn on the sign";
        EXPECT_EQ(outside, 0) << distance << " m: and nowhere else";
        int left = width, right = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (Red(Pixel(x, y))) left = std::min(left, x), right = std::max(right, x);
        EXPECT_GT(right - left, (PixelOf(high).x - PixelOf(low).x) * 0.6f) << distance << " m";
    }
    camera_->transform()->SetPosition({0, 0, 0});
    // Seen from the front, its left is on the left: a short text at its left edge lies left of its middle.
    auto* label = engine::GameObject::Find("Text")->GetComponent<engine::Label>();
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    label->SetText("I");
    Render();
    EXPECT_GT(Count(Red, low, {0, 1, 4}).first, 5);
    EXPECT_EQ(Count(Red, low, {0, 1, 4}).second, 0);

    wall_->transform()->SetPosition({0, 0, 2});
    Render();
    EXPECT_EQ(Count(Red, low, high).first, 0) << "the wall hides it";
    wall_->transform()->SetPosition({0, 0, -30});

    // Seen from behind (looking against its forward) it is not drawn.
    camera_->transform()->SetPosition({0, 0.5f, 8});
    camera_->transform()->SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
    Render();
    const auto [front, elsewhere] = Count(Red, low, high);
    EXPECT_EQ(front + elsewhere, 0);
}

TEST_F(WorldSpaceRenderTest, APlayingEffectDrawsItsParticlesAndAStoppedOrFinishedOneNone)
{
    engine::GameObject::Find("Sign")->SetActive(false);
    const glm::vec3 low{-1, -1.4f, 4}, high{1, 0.6f, 4};
    Render();
    EXPECT_EQ(Count(Green, low, high).first, 0) << "nothing before it plays";

    sparkle_->Play();
    engine::Loop::RunFrames(30, kFrame);
    Render();
    auto [inside, outside] = Count(Green, low, high);
    EXPECT_GT(inside, 100) << "its dots are drawn round the effect";
    EXPECT_EQ(outside, 0);

    wall_->transform()->SetPosition({0, 0, 2});
    Render();
    EXPECT_EQ(Count(Green, low, high).first, 0) << "the wall hides them";
    wall_->transform()->SetPosition({0, 0, -30});

    sparkle_->Stop();
    Render();
    EXPECT_EQ(Count(Green, low, high).first, 0) << "a stopped effect draws nothing";

    sparkle_->loop = false;
    sparkle_->duration = 0.2f;
    sparkle_->Play();
    engine::Loop::RunFrames(6, kFrame);
    Render();
    EXPECT_GT(Count(Green, low, high).first, 0);
    engine::Loop::RunFrames(12, kFrame);
    Render();
    EXPECT_EQ(Count(Green, low, high).first, 0) << "a finished burst draws nothing";
}
