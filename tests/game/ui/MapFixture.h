/*
 * Builds a small world for tests of the map screen: a floor with a navigation mesh, a player, a
 * marker, a trail agent, a map camera and the screen itself. SetUp makes them in order of need,
 * with the mesh before the agent and the scene references before the screen that uses them. The
 * player is supplied by a fake joined to the registry in place of the game's own. The store's
 * marker fields are cleared before and after each test, because they would otherwise place a
 * marker in the next one.
 */
#pragma once
#include "ScreenFixture.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/core/utility/FollowObjectScript.h"
#include "game/interface/PlayerLocation.h"
#include "game/interface/SceneTeleporters.h"
#include "game/ui/map/MapMarkerPathAgentScript.h"
#include "game/ui/map/MapMarkerScript.h"
#include "game/ui/map/MapScreenScript.h"
#include "game/ui/map/MapStuffSceneInstance.h"
#include "game/ui/popups/OpenClosePopUp.h"

#include <vector>

// A fixed player transform for the map.
class FakePlayerLocation : public PlayerLocation {
public:
    // Null until SetUp points it at the player object.
    engine::Transform* PlayerTransform() override { return transform; }
    engine::Transform* transform = nullptr;
};

// Teleporters standing at given points; the first listed leads to "Museum".
class FakeTeleporters : public SceneTeleporters {
public:
    engine::Transform* GetTeleportPosition(const std::string& sceneName, bool exactOnly) override
    {
        // Only "Museum" is an exact match. Any other name gets the first teleporter as a fallback,
        // or null if exactOnly is set. With an empty list the answer is always null.
        if (!objects.empty() && sceneName == "Museum") return objects.front();
        return exactOnly || objects.empty() ? nullptr : objects.front();
    }
    int TeleporterCount() const override { return static_cast<int>(objects.size()); }
    // An index out of range throws, through the vector's at.
    engine::Transform* TeleporterAt(int index) const override { return objects.at(index); }
    // Not owned: the transforms belong to objects in the scene.
    std::vector<engine::Transform*> objects;
};

// A 200 x 100 mapped area (corners at (-100, -50) and (100, 50)) on a walkable floor, a top-down
// map camera zooming 5..20, the marker with its trigger, the trail agent and the player.
class MapFixture : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        engine::Screen::SetSize(1920, 1080);
        screens = Screens("TestCourse");
        store = OfflineDataManager::Instance();
        // Stops the set-up with the reason, since the steps below write through this pointer.
        ASSERT_NE(store, nullptr) << OfflineDataManager::TemplateFault();
        ClearStoreMarker();

        auto* floor = engine::GameObject::Create("Floor")->AddComponent<engine::BoxCollider>();
        // The box is 1 high and centred at -0.5, so its top lies at height 0. Its 200 by 100
        // extent matches the corners set below.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->SetSize({200, 1, 100});
        // Must follow the floor, which is what the mesh is built from, and come before the trail
        // agent that walks on it.
        ASSERT_TRUE(engine::NavMesh::Build());

        engine::GameObject* playerObject = engine::GameObject::Create("Player");
        playerObject->SetTag("Player");
        playerObject->transform()->SetPosition({10, 1, 5});
        location.transform = playerObject->transform();
        // Only the player is joined here. A test that wants teleporters fills that fake and joins
        // it itself.
        locationJoin.Join(&location);

        // Filled while inactive and switched on only after the marker and trail are in place, so
        // it wakes with its references set.
        engine::GameObject* stuffObject = MakeInactive("MapStuff");
        stuff = stuffObject->AddComponent<MapStuffSceneInstance>();
        stuff->boundaryKiriBawah = engine::GameObject::Create("LowerLeft")->transform();
        stuff->boundaryKiriBawah->SetPosition({-100, 0, -50});
        stuff->boundaryKananAtas = engine::GameObject::Create("UpperRight")->transform();
        stuff->boundaryKananAtas->SetPosition({100, 0, 50});
        stuff->camMinZoom = 5.0f;
        stuff->camMaxZoom = 20.0f;

        engine::GameObject* cameraObject = engine::GameObject::Create("MapCamera");
        cameraObject->transform()->SetPosition({0, 80, 0});
        // Pitched straight down from a height of 80, so the map plane is world X and Z.
        cameraObject->transform()->SetEulerAngles({90, 0, 0});
        stuff->mapCamera = cameraObject->AddComponent<engine::Camera>();
        stuff->mapCamera->orthographic = true;
        cameraObject->SetActive(false);

        engine::GameObject* markerObject = engine::GameObject::Create("Marker");
        markerObject->transform()->SetPosition({0, 2, 0});
        marker = markerObject->AddComponent<MapMarkerScript>();
        engine::GameObject* picture = engine::GameObject::Create("Picture");
        picture->transform()->SetParent(markerObject->transform());
        marker->markerSprite = picture;
        auto* trigger = markerObject->AddComponent<engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        // Around the marker at height 2 this reaches from the ground to height 4, and 1 to each
        // side.
        trigger->SetSize({2, 4, 2});
        marker->coll = trigger;
        marker->followObject = markerObject->AddComponent<FollowObjectScript>();
        marker->followObject->followPosX = marker->followObject->followPosZ = true;
        markerObject->SetActive(false);
        stuff->mapMarker = marker;

        engine::GameObject* agentObject = engine::GameObject::Create("Trail");
        agent = agentObject->AddComponent<MapMarkerPathAgentScript>();
        agent->nmAgent = agentObject->AddComponent<engine::NavMeshAgent>();
        agent->restartFromPlayerDelay = 2.0f;
        agentObject->SetActive(false);
        stuff->markerAgent = agent;
        stuffObject->SetActive(true);

        engine::GameObject* mapObject = MakeInactive("MapScreen");
        map = mapObject->AddComponent<MapScreenScript>();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        map->mapRT = engine::GameObject::Create("MapImage")->AddComponent<engine::RectTransform>();
        map->mapRT->transform()->SetParent(canvas->transform(), false);
        // Anchored to all four corners with no extra size, the image fills its canvas.
        map->mapRT->SetAnchors({0, 0}, {1, 1});
        map->mapRT->SetSizeDelta({0, 0});
        map->markerExistPopUp = engine::GameObject::Create("ReplacePopup")->AddComponent<OpenClosePopUp>();
        map->markerExistPopUp->gameObject()->SetActive(false);
        map->confirmReplaceMarkerBtn = engine::GameObject::Create("Confirm")->AddComponent<engine::Button>();
        map->offSceneMapMarkerPanel = engine::GameObject::Create("OffScenePanel");
        map->afterZoomClickGraceDuration = 0.3f;
        map->centerToPlayerSpeed = 100.0f;
        // Activated last, when both its own fields and the scene objects it works with are ready.
        // The frame after it lets the components start before the test body runs.
        mapObject->SetActive(true);
        Run(kFrame);
    }
    void TearDown() override
    {
        // The fakes leave the registry while the objects they point to still exist. The store is
        // cleared before the base class takes the scene down.
        locationJoin.Leave();
        teleportersJoin.Leave();
        ClearStoreMarker();
        engine::NavMesh::Clear();
        ScreenFixture::TearDown();
    }
    void ClearStoreMarker()
    {
        // No marker means all three fields at once: no point, no quest target and no scene name.
        store->playerMarkerPos = MapScreenScript::kNoPoint;
        store->playerQuestMarkerTargetID.clear();
        store->playerMarkerSceneNameLocation.clear();
    }
    glm::vec3 CameraAt() const { return stuff->mapCamera->transform()->position(); }
    glm::vec3 MarkerAt() const { return marker->transform()->position(); }
    bool MarkerShown() const { return marker->gameObject()->activeSelf(); }
    // The trail object can be active without drawing anything, so both are asked.
    bool TrailShown() const { return agent->gameObject()->activeSelf() && agent->isShowing(); }
    // A pointer event at a screen position with a movement since the last event.
    static engine::PointerEventData Pointer(glm::vec2 position, glm::vec2 delta = {})
    {
        // With the default delta of zero this stands for a press without movement, and a drag
        // passes its own delta.
        engine::PointerEventData event;
        event.position = position;
        event.delta = delta;
        return event;
    }

    GameUIScreensManager* screens = nullptr;
    OfflineDataManager* store = nullptr;
    FakePlayerLocation location;
    FakeTeleporters teleporters;
    // Declared after the fakes, so the handles are destroyed before the objects they were joined
    // with.
    Registration<PlayerLocation>::Handle locationJoin;
    Registration<SceneTeleporters>::Handle teleportersJoin;
    MapStuffSceneInstance* stuff = nullptr;
    MapMarkerScript* marker = nullptr;
    MapMarkerPathAgentScript* agent = nullptr;
    MapScreenScript* map = nullptr;
};
