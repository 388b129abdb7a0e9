/*
 * Covers the helpers around the map: the minimap camera and the marker picture it pins, the trail
 * agent that leads to a target, the turning minimap view, and the texture the map image shows. The
 * objects react once per frame, so a test changes a transform or a size, runs a frame and then
 * reads the result. Components that need references are built on inactive objects and switched on
 * when they are complete. The rescaler tests have their own fixture, which adds a map image to the
 * shared map set-up.
 */
#include "MapFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "game/ui/map/MinimapCamViewScript.h"
#include "game/ui/map/MinimapCameraScript.h"
#include "game/ui/map/RenderTextureRescaler.h"

#include <glm/geometric.hpp>

namespace {

class MinimapAndTrailTest : public MapFixture {
protected:
    // The view reaches 20 m from its centre, and the camera hangs 100 m up over the origin. The
    // player and marker are set before the object wakes.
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
    // The picture is a child of the marker and can be moved away from it, so its world position is
    // read apart from the marker's own.
    glm::vec3 PictureAt() const { return marker->markerSprite->transform()->position(); }
};

TEST_F(MinimapAndTrailTest, AnOffViewMarkerIsPinnedToTheEdgeTowardsIt)
{
    location.transform->SetPosition({0, 1, 0});
    MinimapCameraScript* minimap = Minimap();
    marker->gameObject()->SetActive(true);
    // 6 east and 8 north is 10 m away, well within the view, so the picture sits right on its
    // marker.
    marker->transform()->SetPosition({6, 2, 8});
    Run(kFrame);
    EXPECT_EQ(minimap->transform()->position(), glm::vec3(0, 100, 0));
    EXPECT_EQ(marker->markerSprite->transform()->localPosition(), glm::vec3(0));

    marker->transform()->SetPosition({15, 2, 20});
    Run(kFrame);
    // The marker is 25 m off, so the picture is drawn in to 19 m, 1 m inside the view's reach, on
    // the same bearing: (11.4, 15.2). Its height stays that of the marker.
    EXPECT_NEAR(glm::distance(PictureAt(), glm::vec3(15.0f / 25 * 19, 2, 20.0f / 25 * 19)), 0.0f, 1e-4f);

    // The minimap camera follows in x and z and keeps its height. The marker is now 10 m away, so
    // the picture must return to it.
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
    // Proves that the picture was pinned away from the marker, without which the zero below would
    // show nothing.
    ASSERT_NE(marker->markerSprite->transform()->localPosition(), glm::vec3(0));
    marker->OpenMapScreen();
    Run(kFrame);
    EXPECT_EQ(marker->markerSprite->transform()->localPosition(), glm::vec3(0));
}

TEST_F(MinimapAndTrailTest, NoTrailFarFromTheMeshAndTheTrailRestartsFromThePlayer)
{
    // Too far from the walkable mesh to find a point on it, so the request must leave both the
    // trail and its navigation agent off.
    agent->StartShowingDirection(500, 0, 500, false);
    EXPECT_FALSE(TrailShown());
    EXPECT_FALSE(agent->nmAgent->enabled());

    agent->StartShowingDirection(60, 0, 20, false);
    // Asking twice for the same target must still leave one working trail.
    agent->StartShowingDirection(60, 0, 20, false);
    ASSERT_TRUE(TrailShown());
    EXPECT_NEAR(glm::distance(agent->target, glm::vec3(60, 0, 20)), 0.0f, 0.3f);
    Run(1.0f);
    const glm::vec3 player = location.transform->position();
    auto flatDistance = [&] {
        // Height is left out, because the trail and the player's origin need not be at the same
        // level.
        const glm::vec3 at = agent->transform()->position();
        return glm::length(glm::vec2(at.x - player.x, at.z - player.z));
    };
    EXPECT_GT(flatDistance(), 2.0f);
    // The timer grows from frame to frame and drops at a restart. A value below the last one
    // therefore marks the restart, with no need to know how long the interval is.
    float last = agent->restartTimer;
    RunUntil([&] {
        const bool restarted = agent->restartTimer < last;
        last = agent->restartTimer;
        return restarted;
    });
    EXPECT_LT(flatDistance(), 0.5f);
    // The new path may not be ready in the very frame of the restart, so a destination already set
    // to the target counts as well.
    EXPECT_TRUE(agent->nmAgent->hasPath() || agent->nmAgent->destination() == agent->target);

    agent->StopShowingDirection();
    EXPECT_FALSE(TrailShown());
    EXPECT_FALSE(agent->nmAgent->enabled());
}

TEST_F(MinimapAndTrailTest, TheMinimapViewLooksDownAndTurnsWithTheHeading)
{
    engine::Transform* root = engine::GameObject::Create("CameraRoot")->transform();
    auto* view = engine::GameObject::Create("MinimapView")->AddComponent<MinimapCamViewScript>();
    view->cameraRoot = root;
    Run(kFrame);
    // Taken while the root still has no turn. It serves as the reference that each heading is
    // applied to.
    const glm::vec3 upAtNorth = view->transform()->up();
    for (float heading : {30.0f, 90.0f, 200.0f, -45.0f}) {
        root->SetEulerAngles({0, heading, 0});
        Run(kFrame);
        // Looking straight down, the forward axis is the same for every heading, so the turn shows
        // only in the up axis.
        EXPECT_NEAR(glm::distance(view->transform()->forward(), glm::vec3(0, -1, 0)), 0.0f, 1e-4f) << heading;
        const glm::vec3 turned = glm::angleAxis(glm::radians(heading), glm::vec3(0, 1, 0)) * upAtNorth;
        EXPECT_NEAR(glm::distance(view->transform()->up(), turned), 0.0f, 1e-4f) << "the map turns with the heading " << heading;
    }
}

class RenderTextureRescalerTest : public MapFixture {
protected:
    // The map image at a size, with its raw image and a rescaler.
    RenderTextureRescaler* MapImage(glm::vec2 size)
    {
        // Switched on only when the raw image and the rescaler are both in place, so neither wakes
        // up without the other.
        engine::GameObject* object = MakeInactive("Map Image");
        image = engine::RectTransform::Of(object);
        image->SetSizeDelta(size);
        object->AddComponent<engine::RawImage>();
        auto* rescaler = object->AddComponent<RenderTextureRescaler>();
        object->SetActive(true);
        return rescaler;
    }
    engine::RectTransform* image = nullptr;
};

TEST_F(RenderTextureRescalerTest, TheTextureFollowsTheImagesShapeAtItsHeight)
{
    // Init comes before the rescaler exists, so that the map screen has its camera ready to be
    // taken.
    map->Init();
    RenderTextureRescaler* rescaler = MapImage({1600, 900});
    Run(kFrame);
    ASSERT_TRUE(rescaler->cameraToUpdate) << "the map screen's camera is taken";
    EXPECT_EQ(rescaler->cameraToUpdate.get(), stuff->mapCamera.get());
    const struct {
        glm::vec2 size;
        int width, height;
    } cases[] = {{{1600, 900}, 910, 512}, {{1200, 900}, 682, 512}, {{300, 600}, 256, 512}};
    // The height is fixed at 512 and the width is cut to a whole number, not rounded: 512 * 1200 /
    // 900 = 682.67 gives 682, and 512 * 1600 / 900 = 910.2 gives 910.
    for (const auto& c : cases) {
        image->SetSizeDelta(c.size);
        Run(kFrame);
        const std::shared_ptr<engine::RenderTexture> texture = rescaler->currentTexture;
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->width, c.width) << c.size.x << "x" << c.size.y;
        EXPECT_EQ(texture->height, c.height);
        EXPECT_EQ(texture->depth, 24);
        EXPECT_EQ(texture->antiAliasing, 2);
        EXPECT_EQ(stuff->mapCamera->targetTexture, texture) << "the camera draws into it";
        EXPECT_EQ(rescaler->gameObject()->GetComponent<engine::RawImage>()->texture(), texture->path()) << "the image shows it";
        Run(kFrame);
        EXPECT_EQ(rescaler->currentTexture, texture) << "the same shape keeps the texture";
    }
    // Each opening of the map makes it again on the next frame.
    const std::shared_ptr<engine::RenderTexture> before = rescaler->currentTexture;
    map->rtRescaler = rescaler;
    screens->OpenMapScreen();
    // No real image has a shape of 0, so the next frame sees a changed shape and makes a new
    // texture.
    EXPECT_EQ(rescaler->aspect, 0.0f);
    Run(kFrame);
    EXPECT_NE(rescaler->currentTexture, before);
    // The image still has the last case's 300 by 600, so the new texture has the same width as the
    // old one.
    EXPECT_EQ(rescaler->currentTexture->width, 256);
}

TEST_F(RenderTextureRescalerTest, WithoutACameraItSaysSoAndRemovesItself)
{
    // An empty reference stands for a map screen that has no camera to give.
    map->mapCamera = engine::Ref<engine::Camera>();
    LogCapture log;
    RenderTextureRescaler* rescaler = MapImage({1600, 900});
    // This reference turns false when the component is destroyed. The raw pointer would not show
    // that and must not be used after the frame.
    engine::Ref<RenderTextureRescaler> held(rescaler);
    Run(kFrame);
    EXPECT_TRUE(log.HasError(RenderTextureRescaler::kNoCameraError));
    EXPECT_FALSE(held) << "the rescaler is gone for the rest of the scene";
    Run(kFrame);
    EXPECT_EQ(stuff->mapCamera->targetTexture, nullptr);
}

} // namespace
