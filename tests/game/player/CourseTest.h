#pragma once
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Loop.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedDevice.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/PlayerMovement.h"

#include <cmath>

#include <gtest/gtest.h>

// The test course with its player, driven through the scripted input device at 60 frames a second.
class CourseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::SceneFiles::Install();
        ASSERT_NE(engine::SceneManager::LoadScene("TestCourse"), nullptr);
        Run(1.0f); // the player starts locked, takes control after 0.5 s and settles
        player = Trekkor::Player::instance();
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(Trekkor::Player::canControl());
        movement = player->controller.get();
        ASSERT_NE(movement, nullptr);
    }
    void TearDown() override
    {
        script.ReleaseAll();
        engine::Loop::Shutdown();
    }

    static void Run(float seconds) { engine::Loop::RunFrames(static_cast<int>(std::lround(seconds * 60.0f)), 1.0f / 60.0f); }
    // Runs frames until the condition holds or the seconds are up; true when it held.
    template <class F> static bool RunUntil(F condition, float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (condition()) return true;
            engine::Loop::RunFrame(1.0f / 60.0f);
        }
        return condition();
    }
    // Puts the player at a point facing a yaw (degrees) and lets it settle on the ground.
    void Place(glm::vec3 position, float yaw = 0.0f)
    {
        player->Teleport(position, engine::Mathf::FromEuler({0.0f, yaw, 0.0f}));
        Run(0.6f);
    }
    glm::vec3 Position() const { return player->transform()->position(); }
    void Walk(glm::vec2 direction) { script.SetValue("Movement", direction); }
    void StopWalking() { script.SetValue("Movement", glm::vec2(0.0f)); }

    engine::ScriptedDevice& script = engine::InputSystem::Scripted();
    Trekkor::Player* player = nullptr;
    Trekkor::PlayerMovement* movement = nullptr;
};
