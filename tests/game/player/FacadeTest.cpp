/*
 * Tests the player facade together with the hand, the hotbar, the HUD and the camera on the real
 * course. Input enters either as scripted actions, which the facade passes on to the hand when
 * frames run, or as direct calls on the hand and the facade. Results are read from the hand, the
 * inventory and the UI objects. Much of the state sits in singletons and in the global time scale,
 * so tests that change it mid-run put it back before the next case. Runs of 20 frames, a third of
 * a second, give pick-ups and slot changes time to finish.
 */
#include "CourseTest.h"
#include "HandHelpers.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameInputManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/data/BuildItem.h"
#include "game/interface/IItemProperties.h"
#include "game/interface/PlayerNotices.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/inventory/UIHandItemSlots.h"
#include "game/player/controller/PlayerScript.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/held/PickupPlaceScript.h"
#include "game/player/held/PlacedObjectStorage.h"
#include "game/player/interaction/OnTriggerGiveItem.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/screens/SettingsScript.h"

namespace {

// Stands in for a jar's property component.
struct HeldProperties : engine::Behaviour, IItemProperties {
    std::string text;
    std::string GetItemProperties() override { return text; }
    void SetItemProperties(const std::string& properties) override { text = properties; }
};

// The test course's own player facade and hand, driven by the scripted input actions.
class FacadeTest : public CourseTest {
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        ASSERT_TRUE(PlayerScript::HasInstance());
        facade = PlayerScript::Instance();
        hand = facade->pickupScript.get();
        ASSERT_NE(hand, nullptr);
        // The hand must sit on the same object as the player that CourseTest drives, or the
        // movement and hand checks would concern two different players.
        ASSERT_EQ(hand->gameObject(), player->gameObject());
    }
    void TearDown() override
    {
        // The time scale is global rather than part of the fixture, so it is restored here even
        // when a test ends early.
        engine::Time::SetTimeScale(1.0f);
        CourseTest::TearDown();
    }
    engine::Transform* Camera() const { return hand->playerCamera->transform(); }
    // The course's pickable of the item, held still in front of the camera.
    engine::GameObject* InFrontOfCamera(const std::string& itemID) { return PickableInFrontOf(Camera(), itemID); }
    // Takes an exact frame count, where Run takes seconds, because some checks depend on what
    // happens within one or two frames.
    static void Frames(int n) { engine::Loop::RunFrames(n, 1.0f / 60.0f); }

    PlayerScript* facade = nullptr;
    PickupPlaceScript* hand = nullptr;
};

TEST_F(FacadeTest, HandInputReachesTheHandFirstActionFirst)
{
    engine::GameObject* box = InFrontOfCamera("box");
    ASSERT_NE(box, nullptr);
    script.Tap("Pickup");
    Frames(20);
    ASSERT_EQ(hand->heldObject.get(), box);
    // Holding, the pick-up key places (no placer here: nothing happens) and the throw in the same frame is not run.
    script.Tap("Pickup");
    script.Tap("Drop");
    Frames(20);
    EXPECT_EQ(hand->heldObject.get(), box) << "pick-up and throw in one frame threw";

    struct Step {
        const char* action;
        glm::vec2 value;
        int slot;
    };
    // Wheel down selects the next slot, up the previous; the number keys select their slot.
    for (Step step : {Step{"Item Change", {-1.0f, 0.0f}, 1}, Step{"Item Change", {1.0f, 0.0f}, 0}, Step{"Item Change", {1.0f, 0.0f}, 7},
                      Step{"Item 3 Select", {1.0f, 0.0f}, 2}, Step{"Item 1 Select", {1.0f, 0.0f}, 0}}) {
        // The steps build on each other. From slot 0 the wheel goes to 1 and back to 0, then one
        // more step up wraps round to 7, the last of the eight slots. The number keys count from
        // one and the slots from zero, so "Item 3 Select" gives 2.
        SCOPED_TRACE(step.slot);
        if (std::string(step.action) == "Item Change") {
            script.SetValue(step.action, step.value);
            Frames(1);
            // A scripted value stays until it is changed, so the wheel is set back to zero after
            // one frame to make it a single notch.
            script.SetValue(step.action, glm::vec2(0.0f));
        } else {
            script.Tap(step.action);
        }
        Frames(20);
        EXPECT_EQ(hand->CurrSelectedItemIdx, step.slot);
    }
    EXPECT_EQ(hand->heldObject.get(), box);
    script.Tap("Drop");
    Frames(2);
    EXPECT_FALSE(hand->isHoldingObject()) << "the drop key throws";
    // A thrown object is not left loose in the scene; it is parented under the storage for placed
    // objects.
    EXPECT_EQ(box->transform()->parent(), PlacedObjectStorage::Instance()->objectParent.get());
}

TEST_F(FacadeTest, HudOffIgnoresHandInputAndIconsWhilePauseIgnoresOnlyTheHand)
{
    const glm::vec4 active = facade->crouchSprintIconActiveColor;
    const glm::vec4 white(1.0f);
    // If the active colour were white, the icon check below could not tell a repainted icon from
    // an untouched one.
    ASSERT_NE(active, white);
    ASSERT_TRUE(facade->crouchIcon);
    struct Case {
        bool hudOff;
        float timeScale;
        glm::vec4 icon;
    };
    for (Case c : {Case{true, 1.0f, white}, Case{false, 0.0f, active}}) {
        SCOPED_TRACE(c.hudOff);
        GameInputManager::Instance()->SetIsHUDDisabled(c.hudOff);
        engine::Time::SetTimeScale(c.timeScale);
        // Painting the icon white first makes the frames show their effect: with the HUD off it
        // stays white, and with the time scale at 0 it must take the active colour.
        facade->crouchIcon->SetColor(white);
        movement->crouched = true;
        script.Tap("Item 4 Select");
        Frames(3);
        EXPECT_EQ(hand->CurrSelectedItemIdx, 0) << "hand input went through";
        EXPECT_EQ(facade->crouchIcon->color(), c.icon);
        // Both switches and the crouch are undone and two frames run, so the next case starts from
        // the normal state.
        GameInputManager::Instance()->SetIsHUDDisabled(false);
        engine::Time::SetTimeScale(1.0f);
        movement->crouched = false;
        Frames(2);
    }
}

TEST_F(FacadeTest, AHiddenHudHidesThePlayersOwnHudUntilItIsShownAgain)
{
    ASSERT_FALSE(facade->toggleF1Objects.empty());
    engine::GameObject* hud = facade->toggleF1Objects.front().get();
    ASSERT_TRUE(hud);
    GameInputManager::Instance()->SetIsHUDDisabled(true);
    // A single frame is enough in both directions, so the HUD objects follow the flag frame by
    // frame.
    Frames(1);
    EXPECT_FALSE(hud->activeSelf()) << "the crosshair and icons stay during a cutscene";
    GameInputManager::Instance()->SetIsHUDDisabled(false);
    Frames(1);
    EXPECT_TRUE(hud->activeSelf());
}

TEST_F(FacadeTest, ViewDistanceMinusOneTakesTheSettingsScreensDistanceOfTheSavedLevel)
{
    auto* settings = engine::GameObject::Create("Settings")->AddComponent<SettingsScript>();
    settings->camFarClipHighMobile = 900.0f;
    settings->camFarClipLowMobile = 450.0f;
    settings->camFarClipSuperLowMobile = 200.0f;
    engine::Camera* camera = facade->playerCamera.get();
    ASSERT_NE(camera, nullptr);
    struct Case {
        float distance;
        int level;
        float farClip;
    };
    // The order matters. A distance of -1 looks up the saved level: 0 gives 900, 1 gives 450 and 2
    // gives 200. The explicit 250 ignores the level, and the last case, with the unknown level 7,
    // leaves the camera at the 250 set just before it.
    for (Case c :
         {Case{-1.0f, 1, 450.0f}, Case{-1.0f, 2, 200.0f}, Case{-1.0f, 0, 900.0f}, Case{250.0f, 1, 250.0f}, Case{-1.0f, 7, 250.0f}}) {
        SCOPED_TRACE(c.level);
        OfflineDataManager::Instance()->viewDistance = c.level;
        facade->OverrideCameraViewDistance(c.distance);
        EXPECT_FLOAT_EQ(camera->farClipPlane, c.farClip);
    }
}

TEST_F(FacadeTest, HidingTheHandHidesTheHeldObjectsParent)
{
    facade->SetPlayerHandVisible(false);
    EXPECT_FALSE(hand->objectParent->gameObject()->activeSelf());
    facade->SetPlayerHandVisible(true);
    EXPECT_TRUE(hand->objectParent->gameObject()->activeSelf());
}

TEST_F(FacadeTest, TheGiveItemGateTakesOnlyTheHeldBoxOutOfTheHand)
{
    BannerRecorder notices;
    // The gate's refusal is expected to reach the recorder through this registration, so it has to
    // be in place before the first CheckAndGiveItem.
    Registration<PlayerNotices>::Handle noticesJoin(&notices);
    auto* gate = engine::GameObject::Find("Give Item Gate")->GetComponent<OnTriggerGiveItem>();
    std::vector<std::string> given;
    engine::GameObject* givenObject = nullptr;
    gate->OnItemGiven.AddListener([&](std::shared_ptr<BuildSystem::BuildItem> item) { given.push_back(item->ItemID()); });
    gate->OnObjectGiven.AddListener([&](engine::GameObject* object) { givenObject = object; });

    engine::GameObject* lamp = InFrontOfCamera("lamp");
    hand->TryPickupOrPlace();
    Frames(20);
    ASSERT_EQ(hand->heldObject.get(), lamp);
    gate->CheckAndGiveItem();
    EXPECT_TRUE(given.empty());
    EXPECT_EQ(notices.banners, std::vector<std::string>{"not-the-required-item"});
    EXPECT_EQ(hand->heldObject.get(), lamp) << "a refused object stays in the hand";

    // Moves to slot 1 so that the lamp stays in slot 0 while the box is picked up. The gate must
    // then take the selected object and leave the other one alone.
    hand->TrySwitchItem(1);
    Frames(20);
    engine::GameObject* box = InFrontOfCamera("box");
    hand->TryPickupOrPlace();
    Frames(20);
    ASSERT_EQ(hand->heldObject.get(), box);
    // The reference turns false once the object is destroyed, which the raw pointer cannot show.
    engine::Ref<engine::GameObject> boxRef(box);
    gate->CheckAndGiveItem();
    EXPECT_EQ(given, std::vector<std::string>{"box"});
    // Checked before more frames run: the events are raised inside CheckAndGiveItem, and the
    // object is only expected to be gone 20 frames later.
    EXPECT_EQ(givenObject, box);
    Frames(20);
    EXPECT_FALSE(boxRef) << "the given object is destroyed";
    EXPECT_TRUE(InventoryManager::Instance()->ListHandItem()[1].IsEmpty());
    EXPECT_FALSE(hand->isHoldingObject());
    EXPECT_EQ(hand->handItems[0].get(), lamp);
}

TEST_F(FacadeTest, TheHotbarMarksTheSelectedSlot)
{
    ASSERT_TRUE(UIHandItemSlots::HasInstance());
    const auto& buttons = UIHandItemSlots::Instance()->listItemSlotPrefabs;
    ASSERT_EQ(buttons.size(), 8u);
    // Collects every marked slot instead of stopping at the first, so an old mark that stays on
    // beside the new one fails the comparison.
    auto marked = [&] {
        std::vector<int> slots;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] && buttons[i]->selectedImg && buttons[i]->selectedImg->activeSelf()) slots.push_back(static_cast<int>(i));
        return slots;
    };
    EXPECT_EQ(marked(), std::vector<int>{0});
    script.Tap("Item 3 Select");
    Frames(20);
    EXPECT_EQ(marked(), std::vector<int>{2});
}

TEST_F(FacadeTest, TheNamePopupNamesAJarsMonsterAndTierInTheGameLanguage)
{
    engine::GameObject* box = InFrontOfCamera("box");
    auto* properties = box->AddComponent<HeldProperties>();
    auto* label = hand->itemNameText->gameObject()->GetComponent<engine::Label>();
    ASSERT_NE(label, nullptr);
    struct Case {
        const char* properties;
        GameLanguage language;
        const char* text;
    };
    // The text before the bar names the monster and the number after it the tier, shown as a Roman
    // numeral. The language changes the item name and the word for tier but not the monster's
    // name. Tier 9 and an empty text both fall back to the item name alone.
    for (Case c : {Case{"emberling|3", GameLanguage::English, "Box<br>Emberling - Tier III"},
                   Case{"emberling|3", GameLanguage::Indonesia, "Kotak<br>Emberling - Tingkat III"},
                   Case{"emberling|9", GameLanguage::English, "Box"}, Case{"", GameLanguage::English, "Box"}}) {
        SCOPED_TRACE(c.properties);
        OfflineDataManager::Instance()->SetLanguageUsed(c.language);
        properties->text = c.properties;
        // The box is already the popup's target from the case before; clearing it makes the next
        // frame build the text again from the new properties and language.
        hand->itemNameTarget.Reset();
        Frames(1);
        EXPECT_EQ(label->text(), c.text);
        box->transform()->SetPosition({-20.0f, 0.5f, 0.0f});
        // The box was moved through its transform, so the physics world has to be brought up to
        // date before the frames look for it. Without it in view, the next case starts with the
        // box appearing afresh.
        engine::Physics::SyncTransforms();
        Frames(2);
        InFrontOfCamera("box");
    }
}

} // namespace
