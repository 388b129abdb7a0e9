/*
 * Checks in a real window that a click removes the outlined object in play but not while a screen
 * is open, and that the build menu frees the cursor and holds the look. SetUp does the staging: it
 * moves a box of the course to a fixed place, aims a camera of its own at it and turns remove mode
 * on with U, so both tests start with the box highlighted. Removal is read from the Ref to the
 * box, which turns false when the object is gone.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "game/data/BuildItem.h"
#include "game/items/build/ObjectRemover.h"
#include "game/items/build/ObjectSelector.h"
#include "game/player/controller/InputManager.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/held/PickupPlaceScript.h"
#include "game/player/held/PlacedObjectStorage.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "support/RealWindow.h"

#include <string>

#include <gtest/gtest.h>

namespace {

const std::string kInventory = "DontDestroy (Singleton)/GameUIScreensManager/Inventory Screen/Panel/";

// The test course's build room in a 1280x720 window: a box built there and aimed at in remove mode,
// with the player's own keys and clicks as SDL events.
class RemoveModeWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!support::RealWindow::DisplayAvailable()) GTEST_SKIP() << "no display (set DISPLAY, e.g. under xvfb-run)";
        ASSERT_TRUE(window.Open(1280, 720));
        ASSERT_TRUE(window.Load("TestCourse"));
        window.Frames(60);
        remover = engine::Object::FindObjectOfType<BuildSystem::ObjectRemover>();
        ASSERT_NE(remover, nullptr);
        // Looks for a pickable that carries the "box" item and lies on the pickable layer. The
        // loop does not stop at a match, so the last one found is used.
        for (auto* p : engine::Object::FindObjectsOfType<PickablesScript>())
            if (p->itemToPlace && p->itemToPlace->ItemID() == "box" && p->gameObject()->layer() == PickupPlaceScript::kPickableLayer)
                box = p->gameObject();
        ASSERT_TRUE(box);
        // Kinematic, so gravity and collisions do not move the box out of the aim.
        box->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
        box->transform()->SetPosition({-16.0f, 0.3f, -19.0f});
        // Under the storage's objectParent the box takes the place of a built object.
        box->transform()->SetParent(PlacedObjectStorage::Instance()->objectParent.get(), true);
        // Passes the new position to physics right away; the aim in the next frames must find the
        // box there and not at its old place.
        engine::Physics::SyncTransforms();
        // The remover looks through this camera, so the aim does not depend on the player's own
        // view. The eye is about 3.4 units from the box: 1 across, 1.3 down and 3 along z.
        auto* eye = engine::GameObject::Create("Test Eye")->AddComponent<engine::Camera>();
        eye->transform()->SetPosition({-15.0f, 1.6f, -16.0f});
        eye->transform()->LookAt(box->transform()->position());
        remover->cam = eye;
        window.Tap(SDL_SCANCODE_U);
        window.Frames(2);
        ASSERT_TRUE(remover->isActive()) << "U turns remove mode on";
        // Without the highlight, a box that survives the clicks below would prove nothing.
        ASSERT_EQ(remover->highlighted(), box.get());
    }
    void TearDown() override { window.Close(); }

    support::RealWindow window;
    BuildSystem::ObjectRemover* remover = nullptr;
    engine::Ref<engine::GameObject> box;
};

TEST_F(RemoveModeWindowTest, ClicksOnAnOpenScreenRemoveNothingAndAClickInPlayRemovesTheOutlinedObject)
{
    window.Tap(SDL_SCANCODE_I);
    ASSERT_NE(GameUIScreensManager::Instance()->currOpenedScreen(), nullptr);
    ASSERT_EQ(engine::Cursor::lockState(), engine::Cursor::LockMode::None);
    window.Frames(30);
    window.Click(kInventory + "Bag");
    window.Frames(2);
    EXPECT_TRUE(box) << "a click on the open screen";
    // Near the corner: 2% of 1280x720 is about pixel (26, 14), away from the panel.
    window.ClickAt(engine::Screen::size() * glm::vec2(0.02f, 0.02f));
    window.Frames(2);
    EXPECT_TRUE(box) << "a click beside the screen's panel while it is open";
    // The delicate click: it closes the screen, and the same press must not then be taken as a
    // click in play.
    window.Click(kInventory + "Close");
    window.Frames(2);
    EXPECT_EQ(GameUIScreensManager::Instance()->currOpenedScreen(), nullptr);
    EXPECT_TRUE(box) << "the click that closed the screen";

    window.Frames(30);
    // The locked cursor shows that play has resumed, which the next click needs in order to remove
    // anything.
    ASSERT_EQ(engine::Cursor::lockState(), engine::Cursor::LockMode::Locked);
    // The middle of the window, where the camera's aim at the box points.
    window.ClickAt(engine::Screen::size() * 0.5f);
    window.Frames(2);
    EXPECT_FALSE(box) << "in play the click removes the outlined object";
}

TEST_F(RemoveModeWindowTest, TheOpenBuildMenuFreesTheCursorAndHoldsTheLook)
{
    // SetUp left remove mode on, so this second U is there to leave it before the build menu
    // opens.
    window.Tap(SDL_SCANCODE_U);
    window.Tap(SDL_SCANCODE_B);
    window.Frames(2);
    auto* selector = engine::Object::FindObjectOfType<BuildSystem::ObjectSelector>();
    ASSERT_TRUE(selector && selector->isOpen());
    EXPECT_EQ(engine::Cursor::lockState(), engine::Cursor::LockMode::None);
    // The lock mode and the look are separate states, so both are checked with the menu open and
    // again after it closes.
    EXPECT_TRUE(Trekkor::InputManager::instance()->disableMouseLook) << "the mouse points at the menu, it does not look";
    window.Tap(SDL_SCANCODE_B);
    window.Frames(2);
    EXPECT_FALSE(selector->isOpen());
    EXPECT_EQ(engine::Cursor::lockState(), engine::Cursor::LockMode::Locked);
    EXPECT_FALSE(Trekkor::InputManager::instance()->disableMouseLook);
}

} // namespace
