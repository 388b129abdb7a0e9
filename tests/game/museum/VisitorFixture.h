#pragma once
#include "../../support/RewardFakes.h"
#include "../core/StoreTest.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/GameManager.h"
#include "game/interface/PlayerNotices.h"
#include "game/museum/pedestrians/Waypoint.h"
#include "game/museum/popularity/MuseumPopularityManager.h"
#include "game/museum/visitors/CustomerScript.h"
#include "game/museum/visitors/CustomerSpawnerScript.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

// A walkable floor in a scene named "Museum": a spawn point at (-20, 0, 0), the entrance at the
// origin, and a spawner for visitors that walk 4 m a second, open once the game has loaded; tours are
// added by each test.
class VisitorFixture : public StoreTest {
protected:
    void SetUp() override
    {
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Museum"));
        noticesJoin.Join(&notices);
        auto* floor = engine::GameObject::Create("Floor")->AddComponent<engine::BoxCollider>();
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->SetSize({80, 1, 80});
        ASSERT_TRUE(engine::NavMesh::Build());
        spawner = engine::GameObject::Create("Visitors")->AddComponent<CustomerSpawnerScript>();
        spawner->customersToSpawn = {{0, {VisitorTemplate("Visitor")}}};
        spawner->spawnedCustomerParent = engine::GameObject::Create("Visitor Parent")->transform();
        home = SpawnPoint({-20, 0, 0});
        spawner->spawnPoints = {home->transform()};
        entrance = MakeWaypoint({0, 0, 0});
        entrance->isCustomerStoreEntrancePoint = true;
        spawner->storeEntranceWaypoint = entrance;
        // Visitors come only by hand unless a test sets a limit.
        spawner->maxSpawnedCustomers = 0;
        // The game has loaded (the museum starts closed), the store has started, and the player opens it.
        Frames();
        GameManager::Instance()->isFinishLoading = true;
        Frames(2);
        spawner->SetIsMuseumOpen(true);
    }

    static void Run(float seconds) { Frames(static_cast<int>(seconds * 60.0f)); }

    // A visitor template of the given name, with the photo poses when asked.
    static std::shared_ptr<engine::Template> VisitorTemplate(const std::string& name, bool photos = false, float speed = 4.0f)
    {
        return std::make_shared<engine::Template>(
            "Visitors/" + name, "Visitors/" + name + ".json",
            nlohmann::json{
                {"name", name},
                {"components",
                 {{{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}, {"useGravity", false}}}},
                  {{"type", "SphereCollider"}, {"fields", {{"radius", 0.3}, {"center", {0, 0.5, 0}}, {"isTrigger", true}}}},
                  {{"type", "NavMeshAgent"}, {"fields", {{"speed", speed}}}},
                  {{"type", "Animator"}, {"fields", {{"parameters", {"MoveState", "IdleRandomAnim"}}}}},
                  {{"type", "CustomerScript"}, {"fields", {{"canIdleFotoFoto", photos}, {"cameraModel", {{"ref", "camera"}}}}}}}},
                {"children", {{{"name", "Camera"}, {"id", "camera"}}}}});
    }
    // A waypoint with its trigger at a point.
    static PedestrianSystem::Waypoint* MakeWaypoint(glm::vec3 at)
    {
        engine::GameObject* o = engine::GameObject::Create("Waypoint");
        o->SetTag("Waypoint");
        o->transform()->SetPosition(at);
        auto* trigger = o->AddComponent<engine::SphereCollider>();
        trigger->SetRadius(0.5f);
        trigger->SetIsTrigger(true);
        return o->AddComponent<PedestrianSystem::Waypoint>();
    }
    // A stop place that always stops for the given seconds.
    static PedestrianSystem::Waypoint* MakeStop(glm::vec3 at, float seconds)
    {
        PedestrianSystem::Waypoint* w = MakeWaypoint(at);
        w->canPedestrianStopHere = true;
        w->pedestrianStopChance = 100.0f;
        w->pedestrianStopRandomDur = {seconds, seconds};
        return w;
    }
    // A spawn point's trigger volume, 2 m wide.
    static engine::GameObject* SpawnPoint(glm::vec3 at)
    {
        engine::GameObject* o = engine::GameObject::Create("Spawn Point");
        o->SetTag("CustomerSpawnPoint");
        o->transform()->SetPosition(at);
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        return o;
    }
    // One tour entry of the spawner, open or not.
    void AddTour(const std::string& roomID, std::vector<PedestrianSystem::Waypoint*> starts, bool open)
    {
        StoreInitialWaypoints entry{roomID, {}, open};
        for (PedestrianSystem::Waypoint* w : starts) entry.initialWaypoints.emplace_back(w);
        spawner->storeInitialWaypoints.push_back(entry);
    }
    // A popularity manager of the museum at a level, counting a point per stop.
    static MuseumPopularityManager* Popularity(float level = 1.0f)
    {
        engine::GameObject* object = engine::GameObject::Create("MuseumPopularityManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<MuseumPopularityManager>();
        manager->museumScene = "Museum";
        manager->levels = {{1, 100}, {2, 200}, {3, 300}, {4, 400}, {5, 500}};
        object->SetActive(true);
        manager->currPopularityLevel = level;
        return manager;
    }
    // True when the visitor is back in the pool and the spawner has let it go.
    bool Gone(CustomerScript* visitor) const
    {
        for (const engine::Ref<CustomerScript>& c : spawner->currentlySpawnedCustomers)
            if (c.get() == visitor) return false;
        return !visitor->gameObject()->activeSelf();
    }

    CustomerSpawnerScript* spawner = nullptr;
    engine::GameObject* home = nullptr;
    PedestrianSystem::Waypoint* entrance = nullptr;
    RecordedNotices notices;
    Registration<PlayerNotices>::Handle noticesJoin;
};
