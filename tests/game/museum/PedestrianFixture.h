/*
 * Builds a small walkable world from engine objects for walker tests and moves it on by simulated
 * frames. SetUp lays the floor, builds the nav mesh and makes the manager, and the waypoints and
 * spawners made later point back to that manager. A test sets its options first, then calls Run,
 * and puts walkers out either directly or through a spawner volume. TearDown shuts the loop down
 * after each test.
 */
#pragma once
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/utility/ObjectPoolManager.h"
#include "game/museum/pedestrians/Pedestrian.h"
#include "game/museum/pedestrians/PedestrianSpawner.h"
#include "game/museum/pedestrians/PedestrianSystemManager.h"
#include "game/museum/pedestrians/Waypoint.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// A walkable floor with a ring of four waypoints 20 m apart (a square from (0, 0) to (20, 20), walked
// counter-clockwise seen from above), their manager and a walker template that walks 4 m a second.
class PedestrianFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* floor = engine::GameObject::Create("Floor")->AddComponent<engine::BoxCollider>();
        // A centre half a metre down with a height of 1 puts the top face at y = 0, where the
        // waypoints stand. On x and z the floor runs from -30 to 50, 30 m past the ring on each
        // side.
        floor->transform()->SetPosition({10, -0.5f, 10});
        floor->SetSize({80, 1, 80});
        ASSERT_TRUE(engine::NavMesh::Build());
        manager = engine::GameObject::Create("Pedestrians")->AddComponent<PedestrianSystem::PedestrianSystemManager>();
        manager->pedestrians = {walkerTemplate};
        manager->PedestrianParent = engine::GameObject::Create("Walkers")->transform();
        const glm::vec3 corners[] = {{0, 0, 0}, {20, 0, 0}, {20, 0, 20}, {0, 0, 20}};
        for (const glm::vec3& at : corners) ring.push_back(MakeWaypoint(at));
        // Links are set once all four nodes exist; the modulo closes the ring, as (3 + 1) % 4
        // sends the last node back to node 0.
        for (std::size_t i = 0; i < ring.size(); ++i) ring[i]->nextWaypoint = ring[(i + 1) % ring.size()];
    }
    void TearDown() override { engine::Loop::Shutdown(); }

    // Steps at 60 frames a second, so 5.5 s is 330 frames; the cast drops a fraction of a frame.
    static void Run(float seconds) { engine::Loop::RunFrames(static_cast<int>(seconds * 60.0f), 1.0f / 60.0f); }

    // A waypoint of the manager's graph at a point, with its trigger.
    PedestrianSystem::Waypoint* MakeWaypoint(glm::vec3 at)
    {
        engine::GameObject* o = engine::GameObject::Create("Waypoint");
        o->SetTag("Waypoint");
        o->transform()->SetParent(manager->transform(), false);
        o->transform()->SetPosition(at);
        auto* trigger = o->AddComponent<engine::SphereCollider>();
        trigger->SetRadius(0.5f);
        trigger->SetIsTrigger(true);
        auto* w = o->AddComponent<PedestrianSystem::Waypoint>();
        w->manager = manager;
        return w;
    }
    // A trigger volume of the given size centred on a point, spawning for the manager.
    PedestrianSystem::PedestrianSpawner* MakeSpawner(glm::vec3 centre, glm::vec3 size)
    {
        engine::GameObject* o = engine::GameObject::Create("Spawner");
        o->transform()->SetPosition(centre);
        // Waypoints get no body of their own, so the volume brings one; kinematic and without
        // gravity, it stays where it was put.
        auto* body = o->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        auto* spawner = o->AddComponent<PedestrianSystem::PedestrianSpawner>();
        spawner->pediSystemManager = manager;
        return spawner;
    }
    // Every walker object there is, in the pool or out.
    static std::vector<PedestrianSystem::Pedestrian*> AllWalkers()
    {
        return engine::Object::FindObjectsOfType<PedestrianSystem::Pedestrian>(true);
    }

    // Walk and run speed are equal, so a 20 m side takes 5 s whichever one is in use. The waiting
    // times in the tests rest on this.
    std::shared_ptr<engine::Template> walkerTemplate = std::make_shared<engine::Template>(
        "Town/Walker", "Town/Walker.json",
        nlohmann::json{
            {"name", "Walker"},
            {"tag", "Pedestrian"},
            {"components",
             {{{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}, {"useGravity", false}}}},
              {{"type", "SphereCollider"}, {"fields", {{"radius", 0.3}, {"center", {0, 0.5, 0}}, {"isTrigger", true}}}},
              {{"type", "NavMeshAgent"}, {"fields", {{"speed", 4}, {"updateRotation", false}}}},
              {{"type", "Animator"}, {"fields", {{"parameters", {"MoveState"}}}}},
              {{"type", "PedestrianSystem::Pedestrian"}, {"fields", {{"walkSpeed", 4}, {"runSpeed", 4}, {"rotationSpeed", 4}}}}}}});
    PedestrianSystem::PedestrianSystemManager* manager = nullptr;
    std::vector<PedestrianSystem::Waypoint*> ring;
};
