/*
 * Feeds scripted values and device events into the input system and checks what the player's
 * InputManager makes of them. Scripted values are set first and reach the actions through a frame,
 * while device events change the gamepad flag at once. The rest covers the start, the destruction
 * and an action asset that lacks the actions.
 */
#include "game/player/controller/InputManager.h"

#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/input/ControlDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedDevice.h"

#include <gtest/gtest.h>

namespace {

using Trekkor::InputManager;
using Names = InputManager::ActionNames;

// Each test gets a new manager and shuts the engine loop down at its end. The scripted device is
// shared and held by reference.
class InputManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The root has to be set before the asset is loaded, and the asset assigned before the
        // first frame, which looks the actions up.
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        manager = engine::GameObject::Create("Player")->AddComponent<InputManager>();
        manager->inputActions = engine::Assets::Load<engine::InputActionAsset>("Input/PlayerActions");
        Frame(); // start: actions looked up and enabled
    }
    void TearDown() override { engine::Loop::Shutdown(); }
    static void Frame() { engine::Loop::RunFrame(1.0f / 60.0f); }

    InputManager* manager = nullptr;
    engine::ScriptedDevice& script = engine::InputSystem::Scripted();
};

TEST_F(InputManagerTest, TheAssetNamesEveryAction)
{
    ASSERT_NE(manager->inputActions, nullptr);
    // Names::names is read with the same index as the id, so the two must keep the same order.
    for (int i = 0; i < Names::Count; ++i) {
        auto* action = manager->action(static_cast<Names::Id>(i));
        ASSERT_NE(action, nullptr) << Names::names[i];
        EXPECT_TRUE(action->enabled()) << Names::names[i];
    }
    EXPECT_EQ(InputManager::instance(), manager);
}

TEST_F(InputManagerTest, MouseLookWinsUnlessDisabledAndInvertFlipsY)
{
    script.SetValue("Mouse Look", {2.0f, 1.0f});
    script.SetValue("Controller Look", {0.5f, 0.5f});
    Frame();
    EXPECT_EQ(manager->GetLookInput(), glm::vec2(2.0f, 1.0f));
    // True although the mouse value wins: the answer follows the controller's value, and turns
    // false below once that is zero.
    EXPECT_TRUE(manager->LookIsGamepad());
    manager->disableMouseLook = true;
    EXPECT_EQ(manager->GetLookInput(), glm::vec2(0.5f, 0.5f));
    manager->invertVerticalLook = true;
    EXPECT_EQ(manager->GetLookInput(), glm::vec2(0.5f, -0.5f));
    // Passing false leaves the inversion out, so y stays 0.5.
    EXPECT_EQ(manager->GetLookInput(false), glm::vec2(0.5f, 0.5f));
    script.SetValue("Controller Look", {0.0f, 0.0f});
    Frame();
    EXPECT_FALSE(manager->LookIsGamepad());
}

TEST_F(InputManagerTest, SelectItemTakesTheLowestPerformedThisFrame)
{
    EXPECT_EQ(manager->GetSelectItemInput(), -1);
    // Tapped in the order 7, 3, so a result of 3 shows that the lowest number counts and not the
    // first tap. A frame later the taps are over and the answer is -1.
    script.Tap("Item 7 Select");
    script.Tap("Item 3 Select");
    Frame();
    EXPECT_EQ(manager->GetSelectItemInput(), 3);
    Frame();
    EXPECT_EQ(manager->GetSelectItemInput(), -1);
}

TEST_F(InputManagerTest, DeviceEventsSetTheGamepadFlag)
{
    auto pad = std::make_shared<engine::ControlDevice>(engine::InputDevice::Kind::Gamepad);
    auto mouse = std::make_shared<engine::ControlDevice>(engine::InputDevice::Kind::Mouse);
    engine::InputSystem::AddDevice(pad);
    engine::InputSystem::AddDevice(mouse);
    pad->SetButton("buttonSouth", true);
    EXPECT_TRUE(InputManager::isGamepad());
    mouse->SetControl("delta", {1.0f, 0.0f});
    EXPECT_FALSE(InputManager::isGamepad());
    Frame();
    EXPECT_TRUE(manager->jumpInputAction()->IsPressed()); // "<Gamepad>/buttonSouth" is bound to Jump
}

TEST_F(InputManagerTest, DestroyedManagerLeavesNoInstanceNorListener)
{
    engine::Object::Destroy(manager->gameObject());
    // The destruction is completed by a frame; after it the instance and the device listener must
    // be gone.
    Frame();
    EXPECT_EQ(InputManager::instance(), nullptr);
    EXPECT_EQ(engine::InputSystem::deviceEvent().listenerCount(), 0u);
}

TEST_F(InputManagerTest, MissingActionsReadIdle)
{
    auto asset = std::make_shared<engine::InputActionAsset>();
    // One map without actions: the lookups find nothing, and the getters must cope with null.
    asset->maps.resize(1);
    auto* other = engine::GameObject::Create("Other")->AddComponent<InputManager>();
    other->inputActions = asset;
    script.Press("Jump");
    script.SetValue("Movement", {1.0f, 0.0f});
    Frame();
    EXPECT_EQ(other->jumpInputAction(), nullptr);
    EXPECT_FALSE(other->IsPressed(Names::Jump));
    EXPECT_EQ(other->GetMovementInput(), glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(other->GetItemChangeInput(), 0.0f);
    EXPECT_EQ(other->GetSelectItemInput(), -1);
}

} // namespace
