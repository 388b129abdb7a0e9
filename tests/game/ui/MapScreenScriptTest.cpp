/*
 * Drives the map screen through its public calls and checks what they leave behind: the camera's
 * place and size, the saved marker record in the store, the marker and trail in the world, and the
 * legend. The zoom range is set before the screen's Init, and tests that need a visible map then
 * open it through the screens object. A tap, a quest or a loaded save changes the record, and the
 * marker and trail are shown or hidden to match. The expected numbers rest on a map area of x -100
 * to 100 and z -50 to 50, with the player starting at (10, 5).
 */
#include "MapFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/map/MarkablePlaceListScript.h"
#include "game/ui/map/MarkablePlaceScript.h"

#include <glm/geometric.hpp>

namespace {

class MapScreenScriptTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        // A range of 1 to 21 spans 20, the divisor in the drag factor worked out further down.
        stuff->camMinZoom = 1.0f;
        stuff->camMaxZoom = 21.0f;
        map->Init();
    }
    // A failed ASSERT in here only leaves this helper, and the calling test still runs on.
    void OpenMap()
    {
        screens->OpenMapScreen();
        ASSERT_EQ(screens->currOpenedScreen(), map);
    }
};

TEST_F(MapScreenScriptTest, OpensFullyZoomedOutOnThePlayerWithinTheLimits)
{
    // Close to the south-east corner, where a camera centred on the player would show ground
    // outside the map area.
    location.transform->SetPosition({95, 1, -45});
    OpenMap();
    EXPECT_TRUE(map->isMapOpen);
    EXPECT_TRUE(stuff->mapCamera->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(stuff->mapCamera->orthographicSize, 21.0f);
    // The view is 21 * 1.778 = 37.338 wide on each side of its centre, so x stops at 62.662
    // instead of 95. In the same way z stops at -29 instead of -45.
    EXPECT_NEAR(CameraAt().x, 100.0f - 21.0f * 1.778f, 1e-4f);
    EXPECT_NEAR(CameraAt().z, -50.0f + 21.0f, 1e-4f);
    EXPECT_FLOAT_EQ(CameraAt().y, 80.0f);

    screens->CloseCurrOpenedScreen();
    // The camera object goes off some frames after the close call, so the test has to run frames
    // before it looks.
    RunUntil([&] { return !stuff->mapCamera->gameObject()->activeSelf(); }, 2.0f);
    EXPECT_FALSE(map->isMapOpen);
    EXPECT_FALSE(stuff->mapCamera->gameObject()->activeSelf());
    EXPECT_FALSE(marker->isMapScrenOpen);
}

TEST_F(MapScreenScriptTest, ZoomNarrowsTheLimitsAndKeepsTheCameraInside)
{
    OpenMap();
    struct Case {
        float size;
    };
    for (Case c : {Case{1.0f}, Case{10.0f}, Case{21.0f}}) {
        // The limits keep the view's edges, not just its centre, inside the area. At size 10 the
        // centre may go from -82.22 to 82.22 in x and from -40 to 40 in z.
        map->ZoomMap(c.size);
        EXPECT_NEAR(map->camMinX, -100.0f + c.size * 1.778f, 1e-4f) << c.size;
        EXPECT_NEAR(map->camMaxX, 100.0f - c.size * 1.778f, 1e-4f) << c.size;
        EXPECT_NEAR(map->camMinZ, -50.0f + c.size, 1e-4f) << c.size;
        EXPECT_NEAR(map->camMaxZ, 50.0f - c.size, 1e-4f) << c.size;
    }
    map->ZoomMap(1.0f);
    // This place is allowed at size 1, where the limits are 98.222 and 49, but not at size 21.
    // Zooming out must therefore also pull the camera back in, to 62.662 and 29.
    stuff->mapCamera->transform()->SetPosition({98, 80, 49});
    // The argument is added to the size and the sum is held to the zoom range, so 100 ends at 21
    // and -100 at 1.
    map->ChangeZoom(100.0f);
    EXPECT_FLOAT_EQ(stuff->mapCamera->orthographicSize, 21.0f);
    EXPECT_NEAR(CameraAt().x, 100.0f - 21.0f * 1.778f, 1e-4f);
    EXPECT_NEAR(CameraAt().z, 29.0f, 1e-4f);
    map->ChangeZoom(-100.0f);
    EXPECT_FLOAT_EQ(stuff->mapCamera->orthographicSize, 1.0f);
}

TEST_F(MapScreenScriptTest, DragMovesByAQuarterPixelTimesTheZoomFactorAndClamps)
{
    OpenMap();
    const glm::vec3 start = CameraAt();
    // The camera moves against the pointer so that the ground follows the finger: 8 right and 4
    // down give 8 * 0.25 = 2 to the west and 1 to the north.
    map->MoveMap(Pointer({}, {8, -4}));
    // At size 21 of 1..21: k = max(15, 20) / 20 = 1.
    EXPECT_NEAR(CameraAt().x, start.x - 2.0f, 1e-4f);
    EXPECT_NEAR(CameraAt().z, start.z + 1.0f, 1e-4f);

    map->ZoomMap(1.0f);
    const glm::vec3 zoomed = CameraAt();
    // The same drag now gives 8 * 0.25 * 0.75 = 1.5 and 4 * 0.25 * 0.75 = 0.75.
    map->MoveMap(Pointer({}, {8, -4}));
    // k never drops below 15 / (max - min) = 0.75.
    EXPECT_NEAR(CameraAt().x, zoomed.x - 1.5f, 1e-4f);
    EXPECT_NEAR(CameraAt().z, zoomed.z + 0.75f, 1e-4f);

    // Far more than the area holds, so both axes must stop at their upper limits.
    map->MoveMap(Pointer({}, {-10000, -10000}));
    EXPECT_NEAR(CameraAt().x, map->camMaxX, 1e-4f);
    EXPECT_NEAR(CameraAt().z, map->camMaxZ, 1e-4f);
}

TEST_F(MapScreenScriptTest, FirstTapPlacesTheMarkerASecondOnlyAfterConfirming)
{
    OpenMap();
    // On a 1920 by 1080 screen this is 0.6 of the way across and halfway up, or 0.2 of the half
    // width right of the centre.
    map->ClickOnMap(Pointer({1152, 540}));
    EXPECT_EQ(store->playerMarkerSceneNameLocation, "TestCourse");
    EXPECT_TRUE(store->playerQuestMarkerTargetID.empty());
    // The half width is 21 * 1920 / 1080 = 37.33, and 0.2 of it is 7.47, so x comes to about
    // 17.47.
    EXPECT_NEAR(store->playerMarkerPos.x, 10.0f + 0.2f * 21.0f * 1920.0f / 1080.0f, 1e-3f);
    EXPECT_FLOAT_EQ(store->playerMarkerPos.y, 0.0f);
    EXPECT_NEAR(store->playerMarkerPos.z, 5.0f, 1e-3f);
    EXPECT_TRUE(MarkerShown());
    // The record keeps the ground point at height 0, while the marker itself floats 2 above it.
    EXPECT_FLOAT_EQ(MarkerAt().y, 2.0f);
    EXPECT_TRUE(marker->coll->enabled());
    EXPECT_TRUE(TrailShown());
    // The trail's target may lie a little off the marked point, so 0.3 is allowed.
    EXPECT_NEAR(glm::distance(agent->target, glm::vec3(store->playerMarkerPos.x, 0, 5)), 0.0f, 0.3f);

    const glm::vec3 first = store->playerMarkerPos;
    // With a marker already recorded, a tap only raises the pop-up. The old point must stay until
    // the confirm button is pressed.
    map->ClickOnMap(Pointer({960, 648}));
    EXPECT_TRUE(map->markerExistPopUp->gameObject()->activeSelf());
    EXPECT_EQ(store->playerMarkerPos, first);
    map->ClickOnMap(Pointer({960, 648}));
    map->confirmReplaceMarkerBtn->onClick.Invoke();
    EXPECT_NEAR(store->playerMarkerPos.x, 10.0f, 1e-3f);
    // 648 of 1080 is 0.6 of the height, so the point lies 0.2 * 21 = 4.2 north of the centre, at z
    // 9.2.
    EXPECT_NEAR(store->playerMarkerPos.z, 5.0f + 0.2f * 21.0f, 1e-3f);
    EXPECT_NEAR(MarkerAt().z, 9.2f, 1e-3f);
}

TEST_F(MapScreenScriptTest, TapsDuringADragOrJustAfterAPinchAreIgnored)
{
    OpenMap();
    map->SetIsDragging(true);
    map->ClickOnMap(Pointer({1152, 540}));
    // An empty scene name is how the record says that there is no marker.
    EXPECT_TRUE(store->playerMarkerSceneNameLocation.empty());
    map->SetIsDragging(false);

    map->sinceZoomTimer = 0.0f;
    Run(0.2f); // counted on unscaled time while the open map pauses the game
    map->ClickOnMap(Pointer({1152, 540}));
    EXPECT_TRUE(store->playerMarkerSceneNameLocation.empty());
    // The count is now about 0.4 s. The tap at 0.2 s was refused and this one is taken, so the
    // wait after a pinch lies between the two.
    Run(0.2f);
    map->ClickOnMap(Pointer({1152, 540}));
    EXPECT_EQ(store->playerMarkerSceneNameLocation, "TestCourse");
}

TEST_F(MapScreenScriptTest, ATapSetsTheMarkerOnThePointShownUnderIt)
{
    // The image spans its anchors of the screen and shows the camera's texture (or a screen-sized
    // view without one); a tap at a place in the image lands on the world point drawn there.
    struct Case {
        glm::ivec2 screen;
        glm::vec2 anchorMin, anchorMax;
        glm::ivec2 texture; // 0: none
        glm::vec2 place; // in the image, 0..1
    };
    const Case cases[] = {
        {{1920, 1080}, {0, 0}, {1, 1}, {0, 0}, {0.6f, 0.5f}},
        {{1440, 1080}, {0, 0}, {1, 1}, {0, 0}, {0.8f, 0.5f}},
        {{1280, 720}, {0.25f, 0.1f}, {0.95f, 0.9f}, {896, 576}, {0.1f, 0.8f}},
        {{800, 600}, {0.05f, 0.05f}, {0.95f, 0.75f}, {720, 420}, {0.9f, 0.3f}},
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.screen.x, c.screen.y);
        map->mapRT->SetAnchors(c.anchorMin, c.anchorMax);
        // The two textures have the pixel size of their image on that screen, for example 0.7 *
        // 1280 by 0.8 * 720 = 896 by 576. Without one, the screen's own shape gives the view's
        // width.
        stuff->mapCamera->targetTexture = c.texture.x ? engine::RenderTexture::Create("Map Test", c.texture.x, c.texture.y, 0, 1) : nullptr;
        OpenMap();
        // Read after opening, because opening places the camera and the expected point is measured
        // from there.
        const glm::vec3 at = CameraAt();
        const glm::vec2 screen(c.screen);
        // Turns a place in the image into screen pixels. In the third case x is (0.25 + 0.7 * 0.1)
        // * 1280 = 409.6 and y is (0.1 + 0.8 * 0.8) * 720 = 532.8.
        const glm::vec2 tap = (c.anchorMin + (c.anchorMax - c.anchorMin) * c.place) * screen;
        map->ClickOnMap(Pointer(tap));
        const float aspect = c.texture.x ? static_cast<float>(c.texture.x) / static_cast<float>(c.texture.y) : screen.x / screen.y;
        const float size = stuff->mapCamera->orthographicSize;
        // The view is 2 * size * aspect wide and 2 * size high. A place of 0.1 is 0.4 of the width
        // left of the centre, about 26.1 at size 21 and aspect 896 / 576.
        EXPECT_NEAR(store->playerMarkerPos.x, at.x + (c.place.x - 0.5f) * 2.0f * size * aspect, 1e-2f) << c.screen.x;
        EXPECT_NEAR(store->playerMarkerPos.z, at.z + (c.place.y - 0.5f) * 2.0f * size, 1e-2f) << c.screen.x;
        // A record left over would make the next case's tap raise the replace pop-up instead of
        // setting a marker.
        ClearStoreMarker();
        screens->CloseCurrOpenedScreen();
        // Waits for the close to finish, so that the next case opens the map from a fully closed
        // state.
        RunUntil([&] { return !stuff->mapCamera->gameObject()->activeSelf(); }, 2.0f);
    }
}

TEST_F(MapScreenScriptTest, CentringRunsOneTweenAndBlocksDraggingUntilItEnds)
{
    OpenMap();
    // Moves the camera 50 west and 25 south, which is still inside the limits, so the tween has a
    // real distance to cover.
    map->MoveMap(Pointer({}, {200, 100}));
    const glm::vec3 moved = CameraAt();
    map->CenterToPlayer();
    EXPECT_FALSE(map->canMoveMap);
    // A second request while the first is under way must neither move the camera at once nor lift
    // the block on dragging.
    map->CenterToPlayer();
    map->MoveMap(Pointer({}, {200, 100}));
    // No frame has run since the drag, so any difference here would come from the calls
    // themselves.
    EXPECT_EQ(CameraAt(), moved);
    RunUntil([&] { return map->canMoveMap; }, 3.0f);
    EXPECT_TRUE(map->canMoveMap);
    EXPECT_NEAR(glm::distance(CameraAt(), glm::vec3(10, 80, 5)), 0.0f, 1e-3f);
}

TEST_F(MapScreenScriptTest, WalkingIntoAFreeMarkerClearsIt)
{
    // The map stays closed in this test, because an open one pauses the game and the walker is
    // meant to meet the marker in running time.
    map->PlaceMarkerAtWorld({20, 7, -10});
    ASSERT_TRUE(MarkerShown());
    engine::GameObject* walker = location.transform->gameObject();
    walker->transform()->SetPosition({40, 1, -10});
    walker->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 1});
    // The body is kinematic so that it stays where the test puts it and gravity does not carry it
    // off.
    walker->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    Run(0.2f);
    // The first stop is 20 m from the marker. It shows that the record survives a walker who is
    // merely present, so the clearing below is due to the contact.
    EXPECT_EQ(store->playerMarkerSceneNameLocation, "TestCourse");

    walker->transform()->SetPosition({20, 1, -10});
    Run(0.2f);
    EXPECT_TRUE(store->playerMarkerSceneNameLocation.empty());
    EXPECT_EQ(store->playerMarkerPos, MapScreenScript::kNoPoint);
    EXPECT_FALSE(MarkerShown());
    EXPECT_FALSE(TrailShown());
}

TEST_F(MapScreenScriptTest, AMarkerInAnotherSceneSitsOnTheSoleTeleporterWithItsTriggerOff)
{
    engine::GameObject* gate = engine::GameObject::Create("GateToForest");
    gate->transform()->SetPosition({50, 0, 20});
    // The gate's name does not match the marked scene. As the only teleporter it is used all the
    // same.
    teleporters.objects = {gate->transform()};
    teleportersJoin.Join(&teleporters);
    store->playerMarkerSceneNameLocation = "Museum";
    // A position in the other scene means nothing here, so the marker must stand at the gate and
    // not at this point.
    store->playerMarkerPos = {3, 0, 3};
    map->SetMapMarkerPos();
    EXPECT_TRUE(MarkerShown());
    EXPECT_EQ(MarkerAt(), glm::vec3(50, 2, 20));
    // With its collider off the marker cannot be cleared by walking into it, so reaching the gate
    // keeps the record for the scene beyond.
    EXPECT_FALSE(marker->coll->enabled());
    EXPECT_TRUE(TrailShown());
}

TEST_F(MapScreenScriptTest, WithNoTeleporterToTheMarkedSceneThePanelNamesIt)
{
    engine::GameObject* a = engine::GameObject::Create("GateA");
    engine::GameObject* b = engine::GameObject::Create("GateB");
    // With two teleporters there is no sole one to fall back on, and neither name tells of the
    // marked scene.
    teleporters.objects = {a->transform(), b->transform()};
    teleportersJoin.Join(&teleporters);
    // Each entry pairs a scene's name with the text ID that the panel's labels receive.
    map->sceneNamesList = {{"Museum", "scene-museum"}, {"Forest", "scene-forest"}};
    map->offSceneMarkerName = engine::GameObject::Create("Name")->AddComponent<LocalisedTextLabel>();
    map->offSceneMarkerNameInfo = engine::GameObject::Create("Info")->AddComponent<LocalisedTextLabel>();
    store->playerMarkerSceneNameLocation = "Forest";
    map->SetMapMarkerPos();
    EXPECT_FALSE(MarkerShown());
    EXPECT_FALSE(TrailShown());
    EXPECT_TRUE(map->offSceneMapMarkerPanel->activeSelf());
    EXPECT_EQ(map->offSceneMarkerName->StringID(), "scene-forest");
    EXPECT_EQ(map->offSceneMarkerNameInfo->StringID(), "scene-forest");

    // With the same two gates, a record for this scene does get a marker, and the panel from the
    // step before must go away.
    store->playerMarkerSceneNameLocation = "Museum";
    map->SetMapMarkerPos();
    EXPECT_FALSE(map->offSceneMapMarkerPanel->activeSelf());
    EXPECT_TRUE(MarkerShown());
}

TEST_F(MapScreenScriptTest, ANamedPlaceIsMarkedAndAnUnknownNameLeavesTheRecordAlone)
{
    // Stays inactive until its list is filled, so the component does not wake up with an empty
    // one.
    engine::GameObject* listObject = MakeInactive("Places");
    auto* list = listObject->AddComponent<MarkablePlaceListScript>();
    engine::GameObject* shop = engine::GameObject::Create("JarShop");
    shop->transform()->SetPosition({-30, 0, 12});
    auto* place = shop->AddComponent<MarkablePlaceScript>();
    place->markablePlaceIDEnum = MapMarkablePlace::TokoJar;
    list->markableTargetsList = {place};
    listObject->SetActive(true);

    map->SetMapMarkerForQuest("TokoJar", "TestCourse");
    // A quest mark is recorded by target ID and scene alone. Its position is read from the target,
    // which is why the marker can follow when the shop moves.
    EXPECT_EQ(store->playerMarkerPos, MapScreenScript::kNoPoint);
    EXPECT_TRUE(MarkerShown());
    EXPECT_EQ(MarkerAt(), glm::vec3(-30, 2, 12));
    EXPECT_TRUE(agent->isTargetMoving);
    shop->transform()->SetPosition({-20, 0, 8});
    Run(kFrame);
    EXPECT_EQ(MarkerAt(), glm::vec3(-20, 2, 8)) << "the marker goes with a target that moves";

    LogCapture log;
    // None of these matches the one listed place. The second differs from TokoJar only in case, so
    // the match is exact.
    for (const char* id : {"Nowhere", "tokojar", "ch0Kakek", "Basket"}) {
        map->SetMapMarkerForQuest(id, "TestCourse");
        EXPECT_FALSE(MarkerShown()) << id;
        EXPECT_FALSE(TrailShown()) << id;
        // The ID and scene are kept even though nothing can be shown for them.
        EXPECT_EQ(store->playerQuestMarkerTargetID, id);
        EXPECT_EQ(store->playerMarkerSceneNameLocation, "TestCourse");
    }
    EXPECT_EQ(CountLines(log, "Nowhere"), 1);
}

TEST_F(MapScreenScriptTest, TheSavedMarkerReturnsAtTheScreensLoadStep)
{
    map->PlaceMarkerAtWorld({-40, 0, 30});
    // Takes the marker out of the world again. The two lines after the check write the record back
    // by hand, so only the load step can bring the marker back.
    map->ClearMapMarker();
    ASSERT_FALSE(MarkerShown());
    store->playerMarkerPos = {-40, 0, 30};
    store->playerMarkerSceneNameLocation = "TestCourse";
    screens->LoadFrom(*store);
    EXPECT_TRUE(MarkerShown());
    EXPECT_EQ(MarkerAt(), glm::vec3(-40, 2, 30));
    EXPECT_TRUE(TrailShown());
}

TEST_F(MapScreenScriptTest, TheLegendOpensAndClosesOnceItsPartsHaveFinished)
{
    map->legendPanel = MakeInactive("Legend");
    map->arrowSprite = engine::GameObject::Create("Arrow")->AddComponent<engine::Image>();
    map->arrowKananSprite = engine::Sprite("Sprites/ArrowRight");
    map->arrowKiriSprite = engine::Sprite("Sprites/ArrowLeft");
    // Two parts that take 0.2 s and 0.4 s.
    for (float seconds : {0.2f, 0.4f}) {
        auto* part = engine::GameObject::Create("LegendPart")->AddComponent<AnimationOpenClose>();
        part->transform()->SetParent(map->legendPanel->transform());
        part->TargetObject = part->gameObject();
        part->AnimOpen.AnimationTypeEnum = LTAnimationType::Scale;
        part->AnimOpen.ValueToUsedEnum = LTValueSource::Custom;
        part->AnimOpen.ValueTo = glm::vec3(1.0f);
        part->AnimOpen.Duration = seconds;
        // Copied once the duration is set, so closing takes as long as opening and only the target
        // scale differs.
        part->AnimClose = part->AnimOpen;
        part->AnimClose.ValueTo = glm::vec3(0.0f);
        map->legendPanelAnims.push_back(part);
    }
    const struct {
        bool open;
        const char* arrow;
    } steps[] = {{true, "Sprites/ArrowLeft"}, {false, "Sprites/ArrowRight"}, {true, "Sprites/ArrowLeft"}};
    for (const auto& step : steps) {
        map->ToggleLegend();
        EXPECT_EQ(map->isLegendOpen, step.open);
        EXPECT_TRUE(map->isLegendAnimating);
        EXPECT_TRUE(map->legendPanel->activeSelf()) << "the legend object stays active when it closes";
        EXPECT_EQ(map->arrowSprite->sprite().path(), step.arrow);
        map->ToggleLegend();
        EXPECT_EQ(map->isLegendOpen, step.open) << "a press while the parts animate is ignored";
        // After 0.3 s the 0.2 s part is done and the 0.4 s part still moves, yet the flag is
        // already clear.
        Run(0.3f);
        EXPECT_FALSE(map->isLegendAnimating) << "the first part to finish clears the flag";
        // Brings the total to 0.6 s, so the slower part has also finished before the next press.
        Run(0.3f);
    }
    // The last step left the legend open, so the closed state seen below can only come from
    // switching the screen off and on.
    map->gameObject()->SetActive(false);
    map->gameObject()->SetActive(true);
    EXPECT_FALSE(map->isLegendOpen) << "enabling the screen resets the legend's flags";
    EXPECT_FALSE(map->isLegendAnimating);
}

} // namespace
