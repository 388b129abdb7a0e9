#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

// Writes every trigger and contact report it gets as "<kind> <other object's name>".
class ReportLog : public engine::Behaviour, public engine::PhysicsListener {
public:
    void OnTriggerEnter(engine::Collider* other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider* other) override { Add("TriggerStay", other); }
    void OnTriggerExit(engine::Collider* other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override { Add("CollisionEnter", c.collider()), last = c; }
    void OnCollisionStay(const engine::Collision& c) override { Add("CollisionStay", c.collider()), last = c; }
    void OnCollisionExit(const engine::Collision& c) override { Add("CollisionExit", c.collider()); }

    // Reports since the last call, with runs of the same report merged into one.
    std::vector<std::string> Take()
    {
        std::vector<std::string> merged;
        for (const auto& r : reports)
            if (merged.empty() || merged.back() != r) merged.push_back(r);
        reports.clear();
        return merged;
    }
    std::vector<std::string> reports;
    engine::Collision last;

private:
    void Add(const std::string& kind, engine::Collider* other)
    {
        reports.push_back(kind + " " + (other ? other->gameObject()->name() : std::string("null")));
    }
};

// A clean engine per test, with helpers that build bodies and colliders.
class PhysicsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Loop::Shutdown(); }

    // Runs physics steps (one frame each, at the fixed step).
    static void Steps(int count) { engine::Loop::RunFrames(count, engine::Time::fixedDeltaTime()); }

    static engine::GameObject* Object(const std::string& name, glm::vec3 position, int layer = 0)
    {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->SetLayer(layer);
        return go;
    }
    // A static box.
    static engine::BoxCollider* Box(const std::string& name, glm::vec3 position, glm::vec3 size, int layer = 0)
    {
        auto* box = Object(name, position, layer)->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // A 20 x 1 x 20 floor whose top is at y = 0.
    static engine::BoxCollider* Floor(int layer = 0) { return Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, layer); }
    // A dynamic sphere of radius 0.5.
    static engine::Rigidbody* Ball(const std::string& name, glm::vec3 position, int layer = 0)
    {
        engine::GameObject* go = Object(name, position, layer);
        go->AddComponent<engine::SphereCollider>();
        return go->AddComponent<engine::Rigidbody>();
    }
};
