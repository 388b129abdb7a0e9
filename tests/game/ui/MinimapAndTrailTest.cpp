#include "MapFixture.h"

#include "game/ui/MinimapCameraScript.h"

#include <glm/geometric.hpp>

namespace {

class MinimapAndTrailTest : public MapFixture {
protected:
    MinimapCameraScript* Minimap()
    {
        engine::GameObject* object = MakeInactive("Minimap");
        object->transform()->SetPosition({0, 100, 0});
        object->AddComponent<engine::Camera>()->orthographic = true;
        object->GetComponent<engine::Camera>()->orthographicSize = 20.0f;
        auto* minimap = object->AddComponent<MinimapCameraScript>();
        minimap->player = location.transform;
        minimap->mapMarker = marker;
        object->SetActive(true);
        return minimap;
    }
    glm::vec3 PictureAt() const { return marker->markerSprite->transform()->position(); }
};

TEST_F(MinimapAndTrailTest, AnOffViewMarkerIsPinnedToTheEdgeTowardsIt)
{
    location.transform->SetPosition({0, 1, 0});
    MinimapCameraScript* minimap = Minimap();
    marker->gameObject()->SetActive(true);
    marker->transform()->SetPosition({6, 2, 8});
    Run(kFrame);
    EXPECT_EQ(minimap->transform()->position(), glm::vec3(0, 100, 0));
    EXPECT_EQ(marker->markerSprite->transform()->localPosition(), glm::vec3(0));

    marker->transform()->SetPosition({15, 2, 20});
    Run(kFrame);
    EXPECT_NEAR(glm::distance(PictureAt(), glm::vec3(15.0f / 25 * 19, 2, 20.0f / 25 * 19)), 0.0f, 1e-4f);

    location.transform->SetPosition({15, 1, 10});
    Run(kFrame);
    EXPECT_EQ(minimap->transform()->position(), glm::vec3(15, 100, 10));
    EXPECT_EQ(marker->markerSprite->transform()->localPosition(), glm::vec3(0));
}

TEST_F(MinimapAndTrailTest, TheOpenMapKeepsThePictureOnTheMarker)
{
    location.transform->SetPosition({0, 1, 0});
    Minimap();
    marker->gameObject()->SetActive(true);
    marker->transform()->SetPosition({60, 2, 0});
    Run(kFrame);
    ASSERT_NE(marker->markerSprite->transform()->localPosition(), glm::vec3(0));
    marker->OpenMapScreen();
    Run(kFrame);
    EXPECT_EQ(marker->markerSprite->transform()->localPosition(), glm::vec3(0));
}

TEST_F(MinimapAndTrailTest, NoTrailFarFromTheMeshAndTheTrailRestartsFromThePlayer)
{
    agent->StartShowingDirection(500, 0, 500, false);
    EXPECT_FALSE(TrailShown());
    EXPECT_FALSE(agent->nmAgent->enabled());

    agent->StartShowingDirection(60, 0, 20, false);
    agent->StartShowingDirection(60, 0, 20, false);
    ASSERT_TRUE(TrailShown());
    EXPECT_NEAR(glm::distance(agent->target, glm::vec3(60, 0, 20)), 0.0f, 0.3f);
    Run(1.0f);
    const glm::vec3 player = location.transform->position();
    auto flatDistance = [&] {
        const glm::vec3 at = agent->transform()->position();
        return glm::length(glm::vec2(at.x - player.x, at.z - player.z));
    };
    EXPECT_GT(flatDistance(), 2.0f);
    float last = agent->restartTimer;
    RunUntil([&] {
        const bool restarted = agent->restartTimer < last;
        last = agent->restartTimer;
        return restarted;
    });
    EXPECT_LT(flatDistance(), 0.5f);
    EXPECT_TRUE(agent->nmAgent->hasPath() || agent->nmAgent->destination() == agent->target);

    agent->StopShowingDirection();
    EXPECT_FALSE(TrailShown());
    EXPECT_FALSE(agent->nmAgent->enabled());
}

} // namespace
