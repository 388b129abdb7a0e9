/*
 * Drives the player's hand on a loaded course and checks that the inventory's hand slots, the
 * hand's own list of objects and the scene objects themselves stay in step. Tests put a pickable
 * before the camera, let the hand take it and run some steps for the move to finish. They then
 * switch, throw, place, move or save, and compare slot, parent, layer and body. The save tests
 * write the inventory and load the course again, after which object pointers from before the load
 * must not be used. The last tests cover the delayed destruction of thrown objects and the zones
 * that hold bodies kinematic.
 */
#include "HandHelpers.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "game/core/DataManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/data/BuildItem.h"
#include "game/interface/PlacementGhost.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/held/PickupListener.h"
#include "game/player/held/PickupPlaceScript.h"
#include "game/player/held/PlaceObjCollisionDetector.h"
#include "game/player/held/PlacedObjectStorage.h"
#include "game/player/held/RigidbodyKinematicerScript.h"
#include "game/quests/model/QuestManager.h"
#include "support/RewardFakes.h"
#include "support/TestCourseScene.h"

#include <gtest/gtest.h>

namespace {

// The test course with the player's hand, the inventory and the placed-object storage.
class HeldObjectsTest : public TestCourseScene {
protected:
    // Tests call this again to reload the scene, so the hand is looked up anew after the base has
    // loaded the course. A failed ASSERT leaves only this function, not the test that called it.
    void LoadCourse() override
    {
        TestCourseScene::LoadCourse();
        hand = engine::Object::FindObjectOfType<PickupPlaceScript>();
        ASSERT_NE(hand, nullptr);
        ASSERT_TRUE(InventoryManager::HasInstance());
        ASSERT_TRUE(PlacedObjectStorage::HasInstance());
    }
    engine::Transform* Camera() const { return hand->playerCamera->transform(); }
    // The course's pickable of the item, held still right in front of the camera.
    engine::GameObject* InFrontOfCamera(const std::string& itemID) { return PickableInFrontOf(Camera(), itemID); }
    // Runs the real pickup path: the object is set in the line of sight, the hand is asked once,
    // and 20 steps let the move end. EXPECT is used because gtest's ASSERT macros cannot stand in
    // a function that returns a value. The object is returned even when the hand did not take it,
    // so callers check heldObject themselves where that matters.
    engine::GameObject* PickUp(const std::string& itemID)
    {
        engine::GameObject* object = InFrontOfCamera(itemID);
        EXPECT_NE(object, nullptr);
        hand->TryPickupOrPlace();
        Run(20);
        return object;
    }
    std::vector<ItemDataRuntime>& HandSlots() { return InventoryManager::Instance()->ListHandItem(); }
    static std::shared_ptr<BuildSystem::BuildItem> ItemOf(const std::string& id) { return DataManager::Instance()->GetBuildItemData(id); }
    // A null object, one without a PickablesScript and one without an item all give an empty
    // string, so a comparison with an item id fails instead of crashing.
    static std::string ItemIn(engine::GameObject* object)
    {
        auto* pickable = object ? object->GetComponent<PickablesScript>() : nullptr;
        return pickable && pickable->itemToPlace ? pickable->itemToPlace->ItemID() : std::string();
    }
    // Looks only below the storage object. A pickable in the hand hangs below the hand's
    // objectParent and is therefore not found here.
    static std::vector<PickablesScript*> StoredPickables()
    {
        return PlacedObjectStorage::Instance()->gameObject()->GetComponentsInChildren<PickablesScript>();
    }
    static int CountOnGround(const std::string& itemID)
    {
        int n = 0;
        // Each comparison adds 0 or 1. The null check comes first because a pickable may have no
        // item.
        for (PickablesScript* p : StoredPickables()) n += p->itemToPlace && p->itemToPlace->ItemID() == itemID;
        return n;
    }

    // Belongs to the loaded scene and is set by each LoadCourse; a copy taken before a reload is
    // stale afterwards.
    PickupPlaceScript* hand = nullptr;
};

// Slot 3 is selected first, so a hand that fills slot 0 regardless would fail. The picked object,
// heldObject and handItems[3] must be one and the same pointer.
TEST_F(HeldObjectsTest, PickingUpFillsTheSelectedSlotWithoutRecreatingTheObject)
{
    hand->TrySwitchItem(3);
    Run(20);
    // Taken before the pickup, so that any push from the held box shows as a distance from here.
    const glm::vec3 body = hand->transform()->position();
    // Held this low and close, the box overlaps the player's capsule.
    InFrontOfCamera("box")->GetComponent<PickablesScript>()->positionOnCam = {-0.35f, -0.9f, -0.6f};
    engine::GameObject* box = PickUp("box");
    ASSERT_TRUE(hand->isHoldingObject());
    EXPECT_EQ(hand->heldObject.get(), box);
    EXPECT_EQ(hand->handItems[3].get(), box) << "the hand's own inventory event must not recreate the object";
    ASSERT_NE(HandSlots()[3].ItemData, nullptr);
    EXPECT_EQ(HandSlots()[3].ItemData->ItemID(), "box");
    EXPECT_EQ(box->layer(), PickupPlaceScript::kHeldLayer);
    EXPECT_EQ(box->transform()->parent(), hand->objectParent.get());
    EXPECT_TRUE(box->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(hand->CanPickupThrowSwitch);
    // The overlap acts through the physics, so it needs steps to show. After these 30 the body may
    // have moved by less than 0.01 units.
    Run(30);
    EXPECT_LT(glm::distance(hand->transform()->position(), body), 0.01f) << "the held object pushes the player";
}

// The box goes into slot 0 and the lamp into slot 1. Objects of slots that are not selected stay
// in existence but inactive, which is why the same box pointer is good again after switching back.
TEST_F(HeldObjectsTest, SwitchingHidesAndShowsTheSlotsObjectsAndIgnoresKeysDuringTheMove)
{
    engine::GameObject* box = PickUp("box");
    hand->TrySwitchItem(1);
    // No step runs between the two calls, so the first move is still under way and this key is
    // dropped: the index ends at 1, not 2.
    hand->TrySwitchItem(2); // during the switch move
    Run(20);
    EXPECT_EQ(hand->CurrSelectedItemIdx, 1);
    EXPECT_FALSE(hand->isHoldingObject());
    EXPECT_FALSE(box->activeSelf());
    engine::GameObject* lamp = PickUp("lamp");
    EXPECT_EQ(HandSlots()[1].ItemData->ItemID(), "lamp");
    hand->TrySwitchItem(0);
    Run(20);
    EXPECT_EQ(hand->heldObject.get(), box);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_FALSE(lamp->activeSelf());
}

// There are eight slots, 0 to 7. The index is written directly so that no switch move comes into
// play: from 7 the next is 0, and from 0 the previous is 7.
TEST_F(HeldObjectsTest, WheelSelectionWraps)
{
    hand->CurrSelectedItemIdx = 7;
    EXPECT_EQ(hand->NextItem(), 0);
    hand->CurrSelectedItemIdx = 0;
    EXPECT_EQ(hand->PrevItem(), 7);
}

TEST_F(HeldObjectsTest, ThrowingWaitsForTheEndOfTheTutorial)
{
    ASSERT_TRUE(QuestManager::HasInstance());
    RecordedNotices notices;
    // Declared after the recorder and so destroyed before it; the registration never outlives the
    // object it points to.
    Registration<PlayerNotices>::Handle noticesJoin(&notices);
    engine::GameObject* box = PickUp("box");
    QuestManager::Instance()->isInTutorial = true;
    // The refused throw must leave the object in the hand and show exactly one banner. The same
    // call succeeds below once the flag is cleared.
    hand->ThrowHeldObj();
    EXPECT_TRUE(hand->isHoldingObject());
    EXPECT_EQ(hand->heldObject.get(), box);
    EXPECT_EQ(notices.banners, std::vector<std::string>{"finish-tutorial-first@3"});
    QuestManager::Instance()->isInTutorial = false;
    hand->ThrowHeldObj();
    EXPECT_FALSE(hand->isHoldingObject());
}

// A positive pitch looks down. At 70 degrees the throw is refused, while 45 degrees down and 30
// degrees up are let through. Each case has its own item and must leave the hand empty for the
// next one.
TEST_F(HeldObjectsTest, ThrowingIsRefusedLookingSteeplyDownAndKeepsTheHeldLayerUntilThePhysicsStep)
{
    struct Case {
        const char* item;
        float pitch;
        bool thrown;
    };
    for (Case c : {Case{"box", 70.0f, false}, Case{"chair", 45.0f, true}, Case{"lamp", -30.0f, true}}) {
        SCOPED_TRACE(c.pitch);
        glm::vec3 euler = Camera()->localEulerAngles();
        // The pickup needs a level view, because the object is put 1.5 units along the camera's
        // forward. At a pitch of 70 that point would be about 1.4 units lower than the camera. The
        // case's pitch is set only after the pickup.
        Camera()->SetLocalEulerAngles({0.0f, euler.y, euler.z});
        engine::GameObject* box = PickUp(c.item);
        Camera()->SetLocalEulerAngles({c.pitch, euler.y, euler.z});
        hand->ThrowHeldObj();
        EXPECT_EQ(hand->isHoldingObject(), !c.thrown);
        if (!c.thrown) {
            // The refused throw left the box in slot 0; it has to go before the next case picks up
            // its item.
            hand->ReleaseHeldObj("");
            Run(2);
            continue;
        }
        // Parent, body and slot change within the throw call itself. The layer does not: it is
        // still the held layer here and becomes the pickable layer during the next two steps, so
        // code that looks for pickables by layer does not find the object at once.
        EXPECT_EQ(box->transform()->parent(), PlacedObjectStorage::Instance()->objectParent.get());
        EXPECT_FALSE(box->GetComponent<engine::Rigidbody>()->isKinematic());
        EXPECT_EQ(box->layer(), PickupPlaceScript::kHeldLayer);
        EXPECT_TRUE(HandSlots()[0].IsEmpty());
        Run(2);
        EXPECT_EQ(box->layer(), PickupPlaceScript::kPickableLayer);
        // Removed so that a thrown object cannot lie in the way of the next case's pickup.
        engine::Object::Destroy(box);
        Run(1);
    }
}

// Follows one chair through placing, saving and loading. The pose is set in the storage's local
// space and read back in the same space, so the result does not depend on where the storage
// stands.
TEST_F(HeldObjectsTest, APlacedObjectIsSavedInItsSceneAndRestoredWhenTheSceneLoadsAgain)
{
    // This pointer is good until the reload further down; from there on the chair is looked up by
    // its item id.
    engine::GameObject* chair = PickUp("chair");
    int placed = 0;
    chair->GetComponent<PickablesScript>()->OnPlaced.AddListener([&] { ++placed; });
    // As the placement ghost does: the object goes to the ghost's pose under the storage.
    chair->transform()->SetParent(PlacedObjectStorage::Instance()->objectParent.get(), true);
    chair->transform()->SetLocalPosition({4.0f, 0.5f, -3.0f});
    chair->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    // The hand is told after the object already has its final parent and pose. PlaceObject has to
    // empty the hand, raise OnPlaced once and lead to the pickable layer.
    hand->PlaceObject(chair, true);
    Run(2);
    EXPECT_EQ(placed, 1);
    EXPECT_FALSE(hand->isHoldingObject());
    EXPECT_EQ(chair->layer(), PickupPlaceScript::kPickableLayer);
    OfflineDataManager::Instance()->SaveInventory(true, false);

    // Counted after the placement, so the chair is included. An equal count after the load means
    // that nothing was lost and nothing doubled.
    const std::size_t before = StoredPickables().size();
    LoadCourse();
    // The saved list replaces the pickables authored below the storage: nothing comes back twice.
    auto restored = StoredPickables();
    ASSERT_EQ(restored.size(), before);
    std::vector<PickablesScript*> chairs;
    for (PickablesScript* p : restored)
        if (p->itemToPlace->ItemID() == "chair") chairs.push_back(p);
    // The equal total alone could hide a doubled chair and a lost other item, so the chairs are
    // counted on their own.
    ASSERT_EQ(chairs.size(), 1u);
    glm::vec3 p = chairs[0]->transform()->localPosition();
    EXPECT_NEAR(p.x, 4.0f, 1e-4f);
    EXPECT_NEAR(p.z, -3.0f, 1e-4f);
    EXPECT_NEAR(chairs[0]->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    // The chair comes back kinematic and so keeps the saved pose instead of falling from it.
    EXPECT_TRUE(chairs[0]->GetComponent<engine::Rigidbody>()->isKinematic());
}

// The scene authors a box on the ground at each load, while the save says that it is in the hand.
// The saved state must win: none on the ground and one in slot 0.
TEST_F(HeldObjectsTest, AnAuthoredPickableInTheHandAtTheSaveIsInTheHandAfterAReloadNotOnTheGroundToo)
{
    ASSERT_EQ(CountOnGround("box"), 1) << "a first visit shows the authored box";
    PickUp("box");
    OfflineDataManager::Instance()->SaveInventory(true, false);
    LoadCourse();
    EXPECT_EQ(CountOnGround("box"), 0);
    ASSERT_NE(hand->handItems[0].get(), nullptr);
    EXPECT_EQ(hand->handItems[0]->GetComponent<PickablesScript>()->itemToPlace->ItemID(), "box");
}

// The vase is authored outside the storage, so replacing the storage's children on load does not
// remove it. Its having been taken must be remembered in another way, and through repeated saves.
TEST_F(HeldObjectsTest, APickableAuthoredBesideTheStorageAndTakenStaysTakenOverReloads)
{
    const auto inScene = [](const std::string& itemID) {
        int n = 0;
        // The true argument brings inactive objects into the search, and those already destroyed
        // are skipped, so a hidden second vase would still be counted.
        for (PickablesScript* p : engine::Object::FindObjectsOfType<PickablesScript>(true))
            n += !p->destroyed() && p->itemToPlace && p->itemToPlace->ItemID() == itemID;
        return n;
    };
    ASSERT_EQ(inScene("vase"), 1);
    ASSERT_EQ(CountOnGround("vase"), 0) << "the course's vase is authored beside the storage";
    PickUp("vase");
    OfflineDataManager::Instance()->SaveInventory(true, false);
    // The first load reads the save made above; the second and third read the one written at the
    // end of the round before. That shows a loaded and resaved state still knows the vase was
    // taken.
    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        LoadCourse();
        Run(2);
        EXPECT_EQ(inScene("vase"), 1) << "the taken vase is back beside the one in the hand";
        EXPECT_EQ(ItemIn(hand->handItems[0].get()), "vase");
        // Guards against the opposite mistake, where authored pickables beside the storage are
        // dropped although nobody took them.
        EXPECT_EQ(inScene("paint-can"), 1) << "a pickable left in place stays";
        OfflineDataManager::Instance()->SaveAllData(true, false, false);
    }
}

// The view can now hit only the child, which has no PickablesScript. The hand has to go up the
// parents to the box and hold that, not the part.
TEST_F(HeldObjectsTest, AHitOnAChildColliderPicksUpThePickableAboveIt)
{
    engine::GameObject* box = InFrontOfCamera("box");
    // The box's own collider is switched off; a child collider remains.
    engine::GameObject* part = engine::GameObject::Create("Part");
    // With false the part keeps its default local pose and so sits at the box's origin, in the
    // line of sight.
    part->transform()->SetParent(box->transform(), false);
    part->SetLayer(12);
    part->AddComponent<engine::BoxCollider>();
    box->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    // Lets the collider changes reach the physics before the hand looks. The box is kinematic and
    // does not fall meanwhile.
    Run(2);
    hand->TryPickupOrPlace();
    Run(20);
    EXPECT_EQ(hand->heldObject.get(), box);
}

TEST_F(HeldObjectsTest, APickupListenerRaisesEachHandEventOnce)
{
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<PickupListener>();
    std::vector<bool> seen;
    listener->onPickup.AddListener([&](bool holding) { seen.push_back(holding); });
    // The listener needs steps to start and connect to the hand. Whatever it reports in that time
    // is cleared, so the list holds just the events of the pickup and the release.
    Run(3);
    seen.clear();
    PickUp("box");
    hand->ReleaseHeldObj("");
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// A ghost that records what the detector tells it.
class Ghost : public engine::Behaviour, public PlacementGhost {
public:
    // Keeps the last value the detector set. The other overrides do nothing or return false, as
    // the detector test needs none of them.
    bool colliding = false;
    void SetObjectToPlace(std::shared_ptr<BuildSystem::BuildItem>, engine::GameObject*) override {}
    void SetPlacerEnabled(bool) override {}
    bool PlacerEnabled() const override { return false; }
    void Toggle(bool) override {}
    void PlaceGhostObject() override {}
    bool isOnSurface() const override { return false; }
    bool isGhostColliding() const override { return colliding; }
    void SetGhostColliding(bool value) override { colliding = value; }
    bool canPlace() const override { return false; }
    void SnapRotate() override {}
    void TryAddRotation(bool) override {}
};

// Two entries and one exit leave 2 - 1 = 1 collider inside, so the ghost must still collide; the
// second exit brings the count to 0. Null is passed each time, so the outcome rests on the number
// of calls and not on which collider it was.
TEST_F(HeldObjectsTest, TheGhostStaysCollidingUntilTheLastColliderLeaves)
{
    engine::GameObject* object = engine::GameObject::Create("Ghost");
    auto* ghost = object->AddComponent<Ghost>();
    auto* detector = object->AddComponent<PlaceObjCollisionDetector>();
    // The detector gets a step to start beside the ghost on the same object before its trigger
    // methods are called.
    Run(1);
    detector->OnTriggerEnter(nullptr);
    detector->OnTriggerEnter(nullptr);
    detector->OnTriggerExit(nullptr);
    EXPECT_TRUE(ghost->colliding) << "one collider is still inside";
    detector->OnTriggerExit(nullptr);
    EXPECT_FALSE(ghost->colliding);
}

// The change source decides who makes the object. With System the hand builds one for the slot;
// with Pickables the change counts as the hand's own and no object is made. The box then goes from
// slot 2 to 5, to 0, into the bag, back to slot 1 and is destroyed at last.
TEST_F(HeldObjectsTest, HandSlotChangesMadeElsewhereRebuildTheSlotsObjects)
{
    InventoryManager* inventory = InventoryManager::Instance();
    inventory->AddItemToSlot(ItemOf("box"), 2, "", InventoryType::Hand, ItemChangeSource::System);
    // Read with no step in between: the hand reacts within the inventory call.
    engine::GameObject* box = hand->handItems[2].get();
    ASSERT_EQ(ItemIn(box), "box");
    EXPECT_FALSE(box->activeSelf()) << "only the selected slot's object shows";
    EXPECT_EQ(box->transform()->parent(), hand->objectParent.get());
    EXPECT_EQ(box->layer(), PickupPlaceScript::kHeldLayer);

    inventory->AddItemToSlot(ItemOf("lamp"), 4, "", InventoryType::Hand, ItemChangeSource::Pickables);
    EXPECT_EQ(hand->handItems[4].get(), nullptr) << "the hand's own changes make no object";

    // Hand to hand swaps the two objects; into the selected slot shows it.
    inventory->MoveItem(2, InventoryType::Hand, 5, InventoryType::Hand);
    // The pointer is unchanged, so the move carries the object over rather than making a new one.
    EXPECT_EQ(hand->handItems[5].get(), box);
    EXPECT_EQ(hand->handItems[2].get(), nullptr);
    // Slot 0 is the selected one, so the object becomes the held one and is shown.
    inventory->MoveItem(5, InventoryType::Hand, 0, InventoryType::Hand);
    Run(20);
    EXPECT_EQ(hand->heldObject.get(), box);
    EXPECT_TRUE(box->activeSelf());

    // Out of the hand into the bag, the slot's object goes; back from the bag it is made again.
    engine::Ref<engine::GameObject> gone(box);
    inventory->MoveItem(0, InventoryType::Hand, 0, InventoryType::GlobalBag);
    Run(20);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(hand->isHoldingObject());
    inventory->MoveItem(0, InventoryType::GlobalBag, 1, InventoryType::Hand);
    // A different object from the one destroyed above. The old box pointer is dead, so the slot is
    // checked by item id.
    EXPECT_EQ(ItemIn(hand->handItems[1].get()), "box");

    engine::Ref<engine::GameObject> again(hand->handItems[1].get());
    inventory->DestroyItem(1, InventoryType::Hand, ItemChangeSource::System);
    Run(1);
    EXPECT_FALSE(again);
    EXPECT_EQ(hand->handItems[1].get(), nullptr);
}

// Pickables as the source writes just the slot records and makes no objects. The objects found
// after the load therefore come from the save.
TEST_F(HeldObjectsTest, SavedHandSlotsComeBackOnceWithSlotZeroShown)
{
    InventoryManager* inventory = InventoryManager::Instance();
    inventory->AddItemToSlot(ItemOf("box"), 0, "", InventoryType::Hand, ItemChangeSource::Pickables);
    inventory->AddItemToSlot(ItemOf("lamp"), 3, "", InventoryType::Hand, ItemChangeSource::Pickables);
    OfflineDataManager::Instance()->SaveInventory(true, false);
    LoadCourse();
    ASSERT_TRUE(hand->handObjectsLoaded);
    EXPECT_EQ(ItemIn(hand->handItems[0].get()), "box");
    EXPECT_EQ(ItemIn(hand->handItems[3].get()), "lamp");
    for (int slot : {1, 2, 4, 5, 6, 7}) EXPECT_EQ(hand->handItems[slot].get(), nullptr) << slot;
    EXPECT_EQ(hand->CurrSelectedItemIdx, 0);
    EXPECT_EQ(hand->heldObject.get(), hand->handItems[0].get());
    EXPECT_TRUE(hand->handItems[0]->activeSelf());
    EXPECT_FALSE(hand->handItems[3]->activeSelf());
    engine::GameObject* lamp = hand->handItems[3].get();
    // A second call must not rebuild anything; the lamp's unchanged pointer shows that it did not.
    hand->LoadObjectsInHand();
    EXPECT_EQ(hand->handItems[3].get(), lamp) << "the saved objects are made once";
}

// The lamp has a delay of 2 seconds, which must end between the 115th and the 125th step after the
// throw. At 60 steps a second that is about 1.92 to 2.08 seconds.
TEST_F(HeldObjectsTest, AThrownObjectWithADelayLeavesItsEffectAndGoesAfterTheDelay)
{
    engine::GameObject* lamp = PickUp("lamp");
    auto* pickable = lamp->GetComponent<PickablesScript>();
    pickable->destroyOnThrowDelay = 2.0f;
    pickable->trashedEffect = engine::Assets::LoadTemplate("Items/Templates/Box");
    ASSERT_NE(pickable->trashedEffect, nullptr);
    // The effect is made just before the destruction event, where the object is, at its height.
    int destroyed = 0;
    // The starting values differ, so if no effect is found the distance stays large and the check
    // fails instead of comparing two zeros.
    glm::vec3 object(0.0f), effect(-1.0f);
    // The event comes while the object still exists, so its position can be read here. The effect
    // is told apart by having no parent, whereas the thrown lamp hangs below the storage.
    pickable->onThrowDestroy.AddListener([&] {
        ++destroyed;
        object = pickable->transform()->position();
        for (auto* p : engine::Object::FindObjectsOfType<PickablesScript>())
            if (!p->transform()->parent()) effect = p->transform()->position();
    });
    hand->ThrowHeldObj();
    ASSERT_FALSE(hand->isHoldingObject());
    // Turns false once the object is destroyed; the raw pointer would not tell.
    engine::Ref<engine::GameObject> thrown(lamp);
    Run(115);
    ASSERT_TRUE(thrown) << "gone before the delay";
    EXPECT_EQ(destroyed, 0);
    Run(10);
    EXPECT_FALSE(thrown);
    ASSERT_EQ(destroyed, 1);
    EXPECT_LT(glm::distance(effect, object), 1e-3f);
    EXPECT_GT(object.y, 0.15f) << "the effect is not put at the floor";
}

// Picking the object up again must cancel the running delay. It is taken after 60 steps and held
// for 180 more, well past the first throw's 2 seconds. The next throw has to count from the start,
// so the object is gone 125 steps later.
TEST_F(HeldObjectsTest, AThrownObjectPickedUpAgainBeforeItsDelayStaysInTheHand)
{
    engine::GameObject* lamp = PickUp("lamp");
    lamp->GetComponent<PickablesScript>()->destroyOnThrowDelay = 2.0f;
    hand->ThrowHeldObj();
    Run(60);
    // PickUp searches by item id, so the comparison makes sure that this is the thrown lamp and
    // not another one.
    ASSERT_EQ(PickUp("lamp"), lamp);
    ASSERT_EQ(hand->heldObject.get(), lamp);
    engine::Ref<engine::GameObject> held(lamp);
    Run(180);
    EXPECT_TRUE(held) << "the object the record keeps in the hand is destroyed";
    EXPECT_EQ(ItemIn(hand->heldObject.get()), "lamp");
    hand->ThrowHeldObj();
    Run(125);
    EXPECT_FALSE(held) << "a new throw starts the delay again";
}

TEST_F(HeldObjectsTest, AKinematicerZoneFreesThePickablesRestingInItWhenSwitchedOff)
{
    const glm::vec3 spot = Camera()->position() + Camera()->forward() * 2.5f;
    // Builds a cube-shaped trigger volume. The collider is complete before the script is added, so
    // the script finds its volume ready.
    auto zoneAt = [](glm::vec3 at, float size) {
        engine::GameObject* zone = engine::GameObject::Create("Zone");
        zone->transform()->SetPosition(at);
        auto* volume = zone->AddComponent<engine::BoxCollider>();
        volume->SetSize(glm::vec3(size));
        volume->SetIsTrigger(true);
        return zone->AddComponent<RigidbodyKinematicerScript>();
    };
    // Kinematic first, so the object stays where it is put; the sync then makes the physics see
    // the new place without waiting for a step.
    auto putAt = [](engine::GameObject* object, glm::vec3 at) {
        object->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
        object->transform()->SetPosition(at);
        engine::Physics::SyncTransforms();
    };
    RigidbodyKinematicerScript* kinematicer = zoneAt(spot, 1.0f);
    // Shares the spot with the box and is kinematic too, but is not on the pickable layer. The
    // zone must neither list it nor free it.
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    plain->transform()->SetPosition(spot);
    plain->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.2f));
    plain->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    engine::GameObject* box = InFrontOfCamera("box");
    putAt(box, spot);
    Run(5);
    ASSERT_EQ(kinematicer->rbList.size(), 1u) << "one entry per pickable body, none for other layers";
    EXPECT_EQ(kinematicer->rbList[0].get(), box->GetComponent<engine::Rigidbody>());
    // Takes effect within the call: the listed box is no longer kinematic and the list is emptied.
    kinematicer->SetEnabled(false);
    EXPECT_FALSE(box->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(plain->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(kinematicer->rbList.empty());

    // A pickable taken into the hand leaves the zone on the held layer and is no longer listed.
    kinematicer->SetEnabled(true);
    // Moved far out of the zone, so that the chair alone is listed next.
    putAt(box, {-20.0f, 0.5f, 0.0f});
    engine::GameObject* chair = InFrontOfCamera("chair");
    putAt(chair, spot);
    Run(3);
    ASSERT_EQ(kinematicer->rbList.size(), 1u);
    hand->TryPickupOrPlace();
    Run(20);
    ASSERT_EQ(hand->heldObject.get(), chair);
    EXPECT_TRUE(kinematicer->rbList.empty());

    // Picked up inside a zone that also holds the hand, it stays listed; switching the zone off leaves it in the hand.
    RigidbodyKinematicerScript* wide = zoneAt(Camera()->position() + Camera()->forward() * 1.5f, 5.0f);
    hand->ReleaseHeldObj("");
    engine::GameObject* lamp = InFrontOfCamera("lamp");
    Run(3);
    ASSERT_EQ(wide->rbList.size(), 1u);
    hand->TryPickupOrPlace();
    Run(20);
    ASSERT_EQ(hand->heldObject.get(), lamp);
    // The lamp is still listed, but it is in the hand. Switching the zone off must skip it, or the
    // held object would start to fall.
    wide->SetEnabled(false);
    EXPECT_TRUE(lamp->GetComponent<engine::Rigidbody>()->isKinematic()) << "the held object was let fall";
}

} // namespace
