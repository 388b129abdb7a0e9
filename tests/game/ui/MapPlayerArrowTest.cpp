/*
 * Checks the arrow that marks the player on the map image, first as a pure calculation and then as
 * a live component. The plain test hands MapPlayerArrow::Place a hand-built camera and compares
 * the offset and turn it returns. The fixture test hangs the arrow under the map's image, moves
 * the player's transform, and reads the arrow back after a frame has run. Angles are compared only
 * after wrapping, since one heading can be written as several numbers.
 */
#include "game/ui/map/MapPlayerArrow.h"

#include "MapFixture.h"

#include <glm/trigonometric.hpp>

namespace {

class MapPlayerArrowTest : public MapFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below use its map and the player's
        // location.
        MapFixture::SetUp();
        map->Init();
        engine::GameObject* object = engine::GameObject::Create("Player Arrow");
        object->transform()->SetParent(map->mapRT->transform(), false);
        arrow = object->AddComponent<engine::RectTransform>();
        arrow->SetSizeDelta({40, 40});
        object->AddComponent<MapPlayerArrow>()->mapScreen = map;
        // The player's eye, which turns with the player.
        engine::GameObject* eye = engine::GameObject::Create("Eye");
        eye->SetTag("MainCamera");
        eye->transform()->SetParent(location.transform, false);
        eye->AddComponent<engine::Camera>();
    }
    float Turn() const { return arrow->transform()->localEulerAngles().z; }

    engine::RectTransform* arrow = nullptr;
};

// Angles as the arrow's turn reads them, in (-180, 180].
float Wrapped(float degrees)
{
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees <= -180.0f) degrees += 360.0f;
    // 270 comes back as -90, and -180 as 180, so each heading has a single value here.
    return degrees;
}

TEST(MapPlayerArrowPlaceTest, TheArrowStandsWhereTheCameraSeesThePlayerAndPointsTheWayTheyLook)
{
    engine::GameObject* object = engine::GameObject::Create("Map Camera");
    object->transform()->SetPosition({10, 80, 20});
    // Pitched 90 degrees, the camera looks straight down, so world x runs across the image and
    // world z runs up it.
    object->transform()->SetEulerAngles({90, 0, 0});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 20.0f;
    const glm::vec2 image{800, 400}; // twice as wide as high: 40 m across each way from the centre
    const struct {
        const char* name;
        glm::vec3 player;
        glm::vec3 look;
        glm::vec2 offset; // from the image's centre, in its units
        float turn; // anticlockwise degrees
    } cases[] = {
        {"under the camera, looking north", {10, 1, 20}, {0, 0, 1}, {0, 0}, 0.0f},
        {"east edge, looking east", {50, 1, 20}, {1, 0, 0}, {400, 0}, -90.0f},
        {"north-west, looking west", {-10, 1, 30}, {-1, 0, 0}, {-200, 100}, 90.0f},
        {"south edge, looking south and down", {10, 1, 0}, {0, -0.8f, -0.6f}, {0, -200}, 180.0f},
        {"looking north-east, height ignored", {10, 30, 20}, {1, 0, 1}, {0, 0}, -45.0f},
    };
    // Ten image units make one metre (200 units for the 20 m half height). The player at (-10, 30)
    // is 20 m west and 10 m north of the camera, which gives (-200, 100).
    for (const auto& c : cases) {
        const glm::vec3 placed = MapPlayerArrow::Place(*camera, image, c.player, c.look);
        EXPECT_NEAR(placed.x, c.offset.x, 1e-3f) << c.name;
        EXPECT_NEAR(placed.y, c.offset.y, 1e-3f) << c.name;
        // Wrapping the difference, not the angle, lets -180 pass for an expected 180.
        EXPECT_NEAR(Wrapped(placed.z - c.turn), 0.0f, 1e-3f) << c.name;
    }
    // A plain TEST has no fixture to tear down, so it shuts the loop down itself.
    engine::Loop::Shutdown();
}

TEST_F(MapPlayerArrowTest, FollowsThePlayerWhileTheMapIsOpen)
{
    location.transform->SetPosition({10, 1, 5});
    location.transform->SetEulerAngles({0, 90, 0});
    screens->OpenMapScreen();
    Run(kFrame);
    ASSERT_TRUE(map->isMapOpen);
    // The map opens centred on the player, so the arrow stands in the middle, turned east.
    EXPECT_NEAR(arrow->anchoredPosition().x, 0.0f, 1e-2f);
    EXPECT_NEAR(arrow->anchoredPosition().y, 0.0f, 1e-2f);
    EXPECT_NEAR(Wrapped(Turn() + 90.0f), 0.0f, 1e-2f);

    const glm::vec2 size = map->mapRT->rect().size();
    const float halfHeight = stuff->mapCamera->orthographicSize;
    // Half of the half height is a quarter of the whole view, hence 0.25 of the image's height on
    // both axes. The x offset is measured against size.y too, because the scale is the same both
    // ways.
    location.transform->SetPosition({10 + halfHeight * 0.5f, 1, 5 - halfHeight * 0.5f});
    location.transform->SetEulerAngles({0, 180, 0});
    Run(kFrame);
    EXPECT_NEAR(arrow->anchoredPosition().x, 0.25f * size.y, 0.5f) << "a world metre is as long across as up";
    EXPECT_NEAR(arrow->anchoredPosition().y, -0.25f * size.y, 0.5f);
    EXPECT_NEAR(Wrapped(Turn() - 180.0f), 0.0f, 1e-2f);

    screens->CloseCurrOpenedScreen();
    RunUntil([&] { return !map->isMapOpen; }, 2.0f);
    // Read only once the map reports itself closed, so that a last update while closing is not
    // taken for a later move.
    const glm::vec2 shut = arrow->anchoredPosition();
    location.transform->SetPosition({0, 1, 0});
    Run(kFrame);
    EXPECT_EQ(arrow->anchoredPosition(), shut) << "a closed map leaves the arrow be";
}

} // namespace
