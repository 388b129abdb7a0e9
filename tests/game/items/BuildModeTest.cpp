/*
 * Plays through build mode in the test course: choosing an item, steering its ghost over surfaces,
 * placing it, and removing placed objects again. The placer owns the ghost and the placement
 * state, the selector and its menu feed it items, the hand's pick-up action confirms a placement,
 * and the remover is a rival mode that switches the others off. Tests steer by pointing a separate
 * camera and running frames, since ghost and highlight follow the aim during the frame update.
 * Placed objects gather under the placed-object storage, and reloading the course shows what the
 * save really kept.
 */
#include "engine/animation/Animator.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/ControlDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/data/BuildItem.h"
#include "game/data/BuildItemContainer.h"
#include "game/items/build/BuilderObjectUI.h"
#include "game/items/build/BuilderUI.h"
#include "game/items/build/ObjectPlacer.h"
#include "game/items/build/ObjectRemover.h"
#include "game/items/build/ObjectSelector.h"
#include "game/items/build/PivotHelper.h"
#include "game/museum/income/MuseumPassiveIncomeManager.h"
#include "game/museum/popularity/MuseumPopularityManager.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/held/PickupPlaceScript.h"
#include "game/player/held/PlaceObjCollisionDetector.h"
#include "game/player/held/PlacedObjectStorage.h"
#include "game/ui/localisation/LanguageLibraryManager.h"
#include "support/TestCourseScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using BuildSystem::BuildItem;
using BuildSystem::ObjectPlacer;
using BuildSystem::ObjectRemover;
using BuildSystem::ObjectSelector;

// Points in the test course's build room: its floor top is at y 0.05, the paint wall's face at
// z -24, the ceiling's underside at y 3 and the display table's top at y 0.8.
const glm::vec3 kFloorSpot{-16.0f, 0.05f, -19.0f};
const glm::vec3 kWallSpot{-16.0f, 1.5f, -24.0f};
const glm::vec3 kCeilingSpot{-16.0f, 3.0f, -22.0f};
const glm::vec3 kTableSpot{-13.5f, 0.8f, -22.5f};

// The test course with the player's build mode, aimed through a camera of the test's own.
class BuildModeTest : public TestCourseScene {
protected:
    // Tests call this again to reload from the save, so every pointer is looked up afresh and the
    // new scene's placer and remover get a new test camera.
    void LoadCourse() override
    {
        TestCourseScene::LoadCourse();
        hand = engine::Object::FindObjectOfType<PickupPlaceScript>();
        placer = engine::Object::FindObjectOfType<ObjectPlacer>();
        remover = engine::Object::FindObjectOfType<ObjectRemover>();
        selector = engine::Object::FindObjectOfType<ObjectSelector>();
        // A failed ASSERT leaves only this function, not the calling test, but it does so before
        // the null pointers are used below.
        ASSERT_TRUE(hand && placer && remover && selector);
        ASSERT_EQ(hand->gameObject(), placer->gameObject()) << "the placer sits beside the hand";
        eye = engine::GameObject::Create("Test Eye")->AddComponent<engine::Camera>();
        placer->cam = eye;
        remover->cam = eye;
    }
    // Points the test camera from 1.6 m up at a spot, from the given side.
    void Aim(glm::vec3 at, glm::vec3 from)
    {
        // The position has to come first, because LookAt turns the camera from wherever it stands
        // at that moment.
        eye->transform()->SetPosition(from);
        eye->transform()->LookAt(at);
    }
    // Gives the shared content item, and one test compares such results by pointer. Changing it
    // would leak into other users of the item, so tests that edit fields work on CopyOf instead.
    static std::shared_ptr<BuildItem> Item(const std::string& name) { return engine::Assets::Load<BuildItem>("Items/" + name); }
    // A copy of a content item that a test may change.
    static std::shared_ptr<BuildItem> CopyOf(const std::string& name) { return std::make_shared<BuildItem>(*Item(name)); }
    // Shows the item's ghost without an object in the hand and lets it follow the aim for a frame.
    void Show(std::shared_ptr<BuildItem> item)
    {
        // A null second argument means no held object stands behind the item, so placing it builds
        // a new copy.
        placer->SetObjectToPlace(std::move(item), nullptr);
        placer->Toggle(true);
        Run(1);
    }
    // Finds the first pickable of that item that lies on the pickable layer; the layer check skips
    // objects of the same item that are on another layer. Gives null if there is none.
    engine::GameObject* Pickable(const std::string& itemID) const
    {
        for (auto* p : engine::Object::FindObjectsOfType<PickablesScript>())
            if (p->itemToPlace && p->itemToPlace->ItemID() == itemID && p->gameObject()->layer() == PickupPlaceScript::kPickableLayer)
                return p->gameObject();
        return nullptr;
    }
    // Puts a course pickable still at a point.
    engine::GameObject* Put(const std::string& itemID, glm::vec3 at)
    {
        engine::GameObject* object = Pickable(itemID);
        EXPECT_NE(object, nullptr) << itemID;
        if (!object) return nullptr;
        // Without this, gravity would move the object away from the point as soon as frames run.
        object->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
        object->transform()->SetPosition(at);
        // Physics queries may follow before any simulation step, as in PickUp, and they must
        // already find the object at its new place.
        engine::Physics::SyncTransforms();
        return object;
    }
    // Takes the object the way a player would: it is put 1.5 m in front of the player's own
    // camera, not the test camera, and the hand's action is triggered. The 20 frames give the
    // pick-up time to finish.
    engine::GameObject* PickUp(const std::string& itemID)
    {
        engine::Transform* cam = hand->playerCamera->transform();
        engine::GameObject* object = Put(itemID, cam->position() + cam->forward() * 1.5f);
        hand->TryPickupOrPlace();
        Run(20);
        EXPECT_TRUE(hand->isHoldingObject());
        return object;
    }
    // The objects of the placed-object storage that stand in the build room (the course's authored
    // pickables, also below the storage, stand near the start).
    std::vector<engine::GameObject*> Placed() const
    {
        std::vector<engine::GameObject*> found;
        for (engine::Transform* child : PlacedObjectStorage::Instance()->objectParent->children()) {
            const glm::vec3 p = child->position();
            // A square of 10 m by 10 m around the room's centre at x -16, z -20. Height is not
            // checked, so objects on the wall, table or ceiling count too.
            if (p.x > -21.0f && p.x < -11.0f && p.z > -25.0f && p.z < -15.0f) found.push_back(child->gameObject());
        }
        return found;
    }
    static glm::vec3 Up(const engine::Transform* t) { return t->rotation() * glm::vec3(0, 1, 0); }
    static glm::vec3 Forward(const engine::Transform* t) { return t->rotation() * glm::vec3(0, 0, 1); }

    // Borrowed from the loaded scene and replaced by each LoadCourse; a copy taken before a reload
    // must not be used after it.
    PickupPlaceScript* hand = nullptr;
    ObjectPlacer* placer = nullptr;
    ObjectRemover* remover = nullptr;
    ObjectSelector* selector = nullptr;
    engine::Camera* eye = nullptr;
};

// Each case aims at one point and expects the ghost either there, turned to the surface, or parked
// far below the course.
TEST_F(BuildModeTest, TheGhostSitsOnlyOnTheSurfacesItsItemAccepts)
{
    auto tableWallItem = CopyOf("Wall Picture");
    // The same item as the refused picture except for this flag, so the pair of table cases shows
    // that the flag alone decides.
    tableWallItem->notPlaceableOnTable = false;
    struct Case {
        const char* what;
        std::shared_ptr<BuildItem> item;
        glm::vec3 at, from;
        bool onSurface;
        glm::vec3 up; // the ghost's turned axis: up for floor and ceiling items, forward for wall items
    };
    const glm::vec3 above{0.0f, 1.6f, 3.0f};
    const Case cases[] = {
        {"chair on the floor", Item("Chair"), kFloorSpot, kFloorSpot + above, true, {0, 1, 0}},
        {"picture on the wall", Item("Wall Picture"), kWallSpot, {-16, 1.6f, -20}, true, {0, 0, 1}},
        {"lamp under the ceiling", Item("Ceiling Lamp"), kCeilingSpot, {-16, 1.6f, -21}, true, {0, -1, 0}},
        {"vase on the table", Item("Vase"), kTableSpot, kTableSpot + above, true, {0, 1, 0}},
        {"chair refused on the table", Item("Chair"), kTableSpot, kTableSpot + above, false, {}},
        {"picture refused on the table", Item("Wall Picture"), kTableSpot, kTableSpot + above, false, {}},
        {"a wall item allowed on tables", tableWallItem, kTableSpot, kTableSpot + above, true, {0, 1, 0}},
        {"picture refused on the floor", Item("Wall Picture"), kFloorSpot, kFloorSpot + above, false, {}},
        {"chair refused on the wall", Item("Chair"), kWallSpot, {-16, 1.6f, -20}, false, {}},
        {"chair aimed at the sky", Item("Chair"), {-16, 50, -17.1f}, {-16, 1.6f, -17}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Aim(c.at, c.from);
        Show(c.item);
        // A refused spot does not remove the ghost; it still exists and is only moved away, so
        // this must hold for every case.
        ASSERT_NE(placer->ghost(), nullptr);
        EXPECT_EQ(placer->isOnSurface(), c.onSurface);
        const engine::Transform* ghost = placer->ghost();
        if (!c.onSurface) {
            EXPECT_EQ(ghost->position(), glm::vec3(0, -100, 0));
            // Refused cases carry a zero axis, for which the dot product below could never pass.
            continue;
        }
        EXPECT_LT(glm::distance(ghost->position(), c.at), 0.02f);
        // A wall item turns its forward axis to the surface normal, other items their up axis.
        // Under the ceiling the normal points down, so the lamp's up is (0, -1, 0); the wall item
        // allowed on tables has its forward pointing straight up.
        const glm::vec3 axis = c.item->isWallObject ? Forward(ghost) : Up(ghost);
        EXPECT_GT(glm::dot(axis, c.up), 0.999f);
    }
    placer->Toggle(false);
}

// When an item's pivot is not where it should touch the surface, the ghost is wrapped in a parent
// that sits at the contact point. ghost() then gives the parent, and the visible object is its
// only child.
TEST_F(BuildModeTest, AGhostIsTaggedOnTheGhostLayerAndPivotedAtItsBottomOrBack)
{
    Aim(kFloorSpot, kFloorSpot + glm::vec3(0, 1.6f, 3));
    Show(Item("Chair"));
    ASSERT_TRUE(placer->pivotWrapped()) << "the chair's pivot is at its centre";
    engine::Transform* parent = placer->ghost();
    EXPECT_EQ(parent->gameObject()->name(), "Temp_Ghost_Pivot_Parent");
    ASSERT_EQ(parent->children().size(), 1u);
    engine::GameObject* ghost = parent->children().front()->gameObject();
    EXPECT_EQ(ghost->layer(), ObjectPlacer::kGhostLayer);
    EXPECT_EQ(ghost->tag(), "Untagged");
    EXPECT_NE(ghost->GetComponent<PlaceObjCollisionDetector>(), nullptr);
    EXPECT_TRUE(ghost->GetComponent<engine::Rigidbody>()->isKinematic());
    // The bottom of the chair's bounds rests on the floor.
    const engine::Bounds bounds = ghost->GetComponent<engine::MeshRenderer>()->bounds();
    EXPECT_NEAR(bounds.min().y, kFloorSpot.y, 1e-3f);

    Aim(kWallSpot, {-16, 1.6f, -20});
    Show(Item("Wall Picture"));
    engine::GameObject* picture = placer->ghost()->children().front()->gameObject();
    // The wall's face looks towards positive z, so the lowest z of the bounds is the picture's
    // back.
    EXPECT_NEAR(picture->GetComponent<engine::MeshRenderer>()->bounds().min().z, kWallSpot.z, 1e-3f) << "the back lies on the wall";
}

// Without a renderer there are no bounds to find a contact point from, so the template is used
// unwrapped and its own origin lands on the aimed spot.
TEST_F(BuildModeTest, AGhostWithoutARendererIsUsedAsItIsAndNeverLeftBehind)
{
    auto item = CopyOf("Vase");
    item->_ghostCachePath = "UI/Builder Menu/Builder Button"; // a template without any renderer
    Aim(kFloorSpot, kFloorSpot + glm::vec3(0, 1.6f, 3));
    // Three rounds, so that a ghost left over from any one of them is still there to be found at
    // the end.
    for (int i = 0; i < 3; ++i) {
        Show(item);
        EXPECT_FALSE(placer->pivotWrapped());
        ASSERT_NE(placer->ghost(), nullptr);
        EXPECT_LT(glm::distance(placer->ghost()->position(), kFloorSpot), 1e-4f);
        placer->Toggle(false);
        // Gives the removal of the old ghost a frame to take effect.
        Run(1);
    }
    EXPECT_TRUE(engine::Object::FindObjectsOfType<PlaceObjCollisionDetector>(true).empty()) << "no orphaned ghost";
}

TEST_F(BuildModeTest, SnapTurnsToTheNextQuarterAndHeldTurningFollowsTheFrameTime)
{
    struct Snap {
        float from, to;
    };
    // A yaw already on a quarter moves on to the next, 90 to 180, while 89.9 only goes to 90. 275
    // wraps round to 0, 370 counts as 10 and gives 90, and exactly 360 stays as it is.
    for (Snap s : {Snap{0, 90}, Snap{89.9f, 90}, Snap{90, 180}, Snap{275, 0}, Snap{-10, 0}, Snap{370, 90}, Snap{360, 360}}) {
        SCOPED_TRACE(s.from);
        placer->SetYaw(s.from);
        placer->SnapRotate();
        EXPECT_FLOAT_EQ(placer->yaw(), s.to);
    }
    // deltaTime must hold the length of a real frame before the expected step is computed from it.
    Run(1);
    const float step = placer->continuousRotationSpeed * engine::Time::deltaTime();
    struct Turn {
        const char* item;
        bool positive;
        float sign;
    };
    // The lamp hangs with its up axis pointing down, and a positive turn lowers its yaw where it
    // raises the chair's.
    for (Turn t : {Turn{"Chair", true, 1}, Turn{"Chair", false, -1}, Turn{"Ceiling Lamp", true, -1}}) {
        SCOPED_TRACE(t.item);
        placer->SetObjectToPlace(Item(t.item), nullptr);
        // Starting at 10 instead of 0 keeps a small negative step from crossing zero, where
        // wrapping would blur the comparison.
        placer->SetYaw(10);
        placer->TryAddRotation(t.positive);
        EXPECT_NEAR(placer->yaw(), 10 + t.sign * step, 1e-5f);
    }
    // The turn is about the surface normal.
    Aim(kFloorSpot, kFloorSpot + glm::vec3(0, 1.6f, 3));
    Show(Item("Chair"));
    placer->SetYaw(0);
    placer->SnapRotate();
    Run(1);
    // A quarter turn about the floor's upward normal takes the forward axis from +z to +x.
    EXPECT_GT(glm::dot(Forward(placer->ghost()), glm::vec3(1, 0, 0)), 0.999f);
}

// An overlap blocks placing without ending placement mode: canPlace() speaks of the mode,
// isOnSurface() of the aimed spot and isGhostColliding() of the overlap.
TEST_F(BuildModeTest, AGhostOverAnotherObjectTurnsRedAndCannotBePlaced)
{
    engine::GameObject* chair = PickUp("chair");
    // Beside the aimed spot, so the ray reaches the floor and the chair's ghost overlaps the box's edge.
    engine::GameObject* box = Put("box", kFloorSpot + glm::vec3(0.4f, 0.25f, 0));
    Aim(kFloorSpot, kFloorSpot + glm::vec3(0, 1.6f, 3));
    Run(5);
    // These two hold while the ghost overlaps the box, so the refusal below can only come from the
    // collision.
    ASSERT_TRUE(placer->canPlace());
    ASSERT_TRUE(placer->isOnSurface());
    EXPECT_TRUE(placer->isGhostColliding());
    auto* shown = placer->ghost()->gameObject()->GetComponentInChildren<engine::MeshRenderer>();
    EXPECT_EQ(shown->materials.front(), placer->unplaceableMat);
    hand->TryPickupOrPlace();
    Run(2);
    EXPECT_TRUE(hand->isHoldingObject()) << "placement is refused over the box";
    // The refused press must not drop the chair either; it stays attached to the hand.
    EXPECT_EQ(chair->transform()->parent(), hand->objectParent.get());

    box->transform()->SetPosition({-18, 0.3f, -17});
    Run(5);
    EXPECT_FALSE(placer->isGhostColliding());
    // The ghost is the same object as before and only its material changes back, so the renderer
    // found earlier is still the one to ask.
    EXPECT_EQ(shown->materials.front(), placer->placeableMat);
}

// Follows one chair from the hand to the floor, into the save and back out of it.
TEST_F(BuildModeTest, AHeldObjectIsPlacedAtTheGhostUnderTheStorageAndComesBackAfterAReload)
{
    engine::GameObject* chair = PickUp("chair");
    int placedEvents = 0;
    placer->OnGhostObjectPlace.AddListener([&] { ++placedEvents; });
    Aim(kFloorSpot, kFloorSpot + glm::vec3(0, 1.6f, 3));
    placer->SetYaw(90);
    // Lets the ghost take up the new yaw and position, which the placed chair then inherits.
    Run(2);
    hand->TryPickupOrPlace();
    Run(10);
    EXPECT_EQ(placedEvents, 1);
    EXPECT_FALSE(hand->isHoldingObject());
    EXPECT_FALSE(placer->canPlace()) << "placing ends placement mode";
    EXPECT_EQ(placer->ghost(), nullptr);
    EXPECT_EQ(chair->transform()->parent(), PlacedObjectStorage::Instance()->objectParent.get());
    // The chair's pivot is at its centre, 0.5 m above its underside, so on a floor at y 0.05 it
    // ends up at y 0.55.
    EXPECT_LT(glm::distance(chair->transform()->position(), kFloorSpot + glm::vec3(0, 0.5f, 0)), 0.02f);
    EXPECT_GT(glm::dot(Forward(chair->transform()), glm::vec3(1, 0, 0)), 0.999f);
    EXPECT_TRUE(chair->GetComponent<engine::Rigidbody>()->isKinematic());
    OfflineDataManager::Instance()->SaveInventory(true, false);

    // From here on the old chair pointer is stale; the reloaded chair is found again by where it
    // stands.
    LoadCourse();
    auto placed = Placed();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->GetComponent<PickablesScript>()->itemToPlace->ItemID(), "chair");
    EXPECT_LT(glm::distance(placed[0]->transform()->position(), kFloorSpot + glm::vec3(0, 0.5f, 0)), 0.02f);
}

// Placing a wall item makes the object kinematic whatever its definition says, and writes that
// back into the definition. The write is why the test works on a copy.
TEST_F(BuildModeTest, AWallItemIsPlacedKinematicAndItsDefinitionStaysSo)
{
    auto item = CopyOf("Wall Picture");
    item->_isKinematicOnPlace = false;
    Aim(kWallSpot, {-16, 1.6f, -20});
    placer->SetObjectToPlaceAndCreateGhost(item);
    placer->Toggle(true);
    Run(2);
    EXPECT_FALSE(placer->isGhostColliding()) << "the paint trigger's volume before the wall is no obstacle";
    // Called directly, without the hand, so placement mode goes on afterwards where a placement
    // from the hand ends it.
    placer->PlaceGhostObject();
    Run(2);
    auto placed = Placed();
    ASSERT_EQ(placed.size(), 1u) << "an item chosen without an object in the hand is placed as a new copy";
    EXPECT_TRUE(placed[0]->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(item->_isKinematicOnPlace);
    EXPECT_TRUE(placer->canPlace()) << "without the hand, placement goes on with a new ghost";
    EXPECT_NE(placer->ghost(), nullptr);
    // Right after placing, two pivot parents may exist: the used one, which is removed with a
    // delay, and the one of the new ghost.
    EXPECT_TRUE(engine::Object::FindObjectsOfType<BuildSystem::PivotHelper>().size() <= 2u);
    Run(10);
    EXPECT_EQ(engine::Object::FindObjectsOfType<BuildSystem::PivotHelper>().size(), 1u) << "the used pivot parent goes after 0.1 s";
}

// A definition whose prefab can't be found and a null item are both turned down, with a log line
// for each refused call and the earlier choice left in place.
TEST_F(BuildModeTest, InvalidItemsAreRefusedAndTheLastItemStays)
{
    std::vector<std::string> lines;
    const int listener =
        engine::Log::AddListener(engine::Log::Level::Debug, [&](engine::Log::Level, const std::string& line) { lines.push_back(line); });
    placer->SetObjectToPlace(Item("Vase"), nullptr);
    auto broken = CopyOf("Vase");
    broken->prefabPath = "Items/Templates/No Such Thing";
    placer->SetObjectToPlace(broken, nullptr);
    placer->SetObjectToPlace(nullptr, nullptr);
    placer->SetObjectToPlaceAndCreateGhost(broken);
    // The listener writes to a local vector by reference, so it has to be gone before that vector
    // is.
    engine::Log::RemoveListener(listener);
    // Compares pointers, which works because loading the same item again gives the same shared
    // object.
    EXPECT_EQ(placer->objectToPlace, Item("Vase"));
    EXPECT_EQ(placer->ghost(), nullptr);
    // Three refused calls leave three lines in two spellings, and the comparison is
    // case-sensitive: "Invalid item!" twice and "invalid Item!" once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Invalid item!"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "invalid Item!"), 1);
}

// Placing and removing exclude each other in both directions: starting the remover closes the menu
// and drops the ghost, and starting the placer stops the remover. Disabling the placer also ends
// its placement mode.
TEST_F(BuildModeTest, ModesSwitchEachOtherOff)
{
    selector->Toggle(true);
    ASSERT_TRUE(placer->canPlace());
    remover->Activate(true);
    EXPECT_FALSE(placer->canPlace());
    EXPECT_FALSE(selector->isOpen());
    EXPECT_EQ(placer->ghost(), nullptr);
    placer->Toggle(true);
    EXPECT_FALSE(remover->isActive());
    placer->Enable(false);
    EXPECT_FALSE(placer->IsActive());
    EXPECT_FALSE(placer->canPlace());
}

// Walks the menu through opening, choosing, collapsing and closing, and checks state, visuals and
// events together. Buttons stand in the same order as the container's items, so one index serves
// for both.
TEST_F(BuildModeTest, TheMenuListsTheContainerAndChoosingAnItemMakesItsGhost)
{
    auto* menu = dynamic_cast<BuildSystem::BuilderUI*>(selector->menu());
    ASSERT_NE(menu, nullptr);
    const auto& items = selector->buildObjectList->items;
    auto buttons = menu->ButtonsParent->gameObject()->GetComponentsInChildren<BuildSystem::BuilderObjectUI>(true);
    ASSERT_EQ(buttons.size(), items.size());
    EXPECT_EQ(menu->selected(), buttons[0]);
    EXPECT_EQ(buttons[0]->borderImg->color(), buttons[0]->selectColor);
    EXPECT_EQ(buttons[1]->borderImg->color(), buttons[1]->notSelectColor);
    // The player reads the item's name, not its ID.
    EXPECT_EQ(buttons[2]->itemName->text(), LanguageLibraryManager::GetText(items[2]->ItemNameID()));
    EXPECT_NE(buttons[2]->itemName->text(), items[2]->ItemID());
    EXPECT_EQ(placer->objectToPlace, items[0]) << "the first item is ready at start";

    // Listeners are added only now, so the choice of the first item at start is not in these
    // records.
    std::vector<bool> collapses, toggles;
    std::vector<int> selected;
    selector->OnMenuCollapse.AddListener([&](bool v) { collapses.push_back(v); });
    selector->OnMenuToggle.AddListener([&](bool v) { toggles.push_back(v); });
    selector->OnItemSelect.AddListener([&](int i) { selected.push_back(i); });
    Aim(kFloorSpot, kFloorSpot + glm::vec3(0, 1.6f, 3));
    selector->Toggle(true);
    auto* group = menu->gameObject()->GetComponent<engine::CanvasGroup>();
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_TRUE(group->interactable());
    EXPECT_FALSE(menu->isCollapsed());
    auto* animator = menu->gameObject()->GetComponent<engine::Animator>();
    EXPECT_TRUE(animator->GetBool("isOpen"));
    EXPECT_TRUE(placer->canPlace());

    ASSERT_TRUE(buttons[3]->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(placer->objectToPlace, items[3]);
    EXPECT_EQ(menu->selected(), buttons[3]);
    EXPECT_EQ(buttons[0]->borderImg->color(), buttons[0]->notSelectColor);
    ASSERT_NE(placer->ghost(), nullptr);

    // One index below the range and one just past its end. Both are ignored without an event,
    // which is why the record of choices at the end holds just 3.
    selector->UseItem(-1);
    selector->UseItem(static_cast<int>(items.size()));
    EXPECT_EQ(placer->objectToPlace, items[3]);

    menu->CollapseMenu();
    EXPECT_TRUE(menu->isCollapsed());
    EXPECT_EQ(menu->CollapseMenuButtonText->text(), ">>");
    EXPECT_TRUE(animator->GetBool("isCollapsed"));
    selector->Toggle(false);
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FALSE(animator->GetBool("isOpen"));
    // Closing clears the collapsed state, yet the collapse event it raises carries true, as the
    // last entry of the record below shows.
    EXPECT_FALSE(menu->isCollapsed());
    EXPECT_EQ(placer->ghost(), nullptr);
    EXPECT_EQ(selected, (std::vector<int>{3}));
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    EXPECT_EQ(collapses, (std::vector<bool>{false, true, true})) << "open, collapse, close";
}

// With the menu's item chosen and nothing in the hand, the action that normally picks things up
// builds the item instead.
TEST_F(BuildModeTest, AnItemChosenInTheMenuIsBuiltWithTheEmptyHandsButton)
{
    Aim(kFloorSpot, kFloorSpot + glm::vec3(0, 1.6f, 3));
    selector->Toggle(true);
    selector->UseItem(0);
    // Opening the menu already made a ghost, which UseItem replaces. The frames let the old one
    // disappear, so it can't count as an obstacle to the new one.
    Run(2);
    ASSERT_TRUE(placer->isOnSurface());
    EXPECT_FALSE(placer->isGhostColliding()) << "the ghost replaced by the chosen item's is not in the way";
    hand->TryPickupOrPlace();
    Run(2);
    auto placed = Placed();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->GetComponent<PickablesScript>()->itemToPlace->ItemID(), selector->buildObjectList->items[0]->ItemID());
}

// Drives the same path from the keyboard, with the B key opening and closing the menu and a button
// press choosing the item.
TEST_F(BuildModeTest, TheBuildKeyAClickAndThePickupKeyBuildWithAnEmptyHand)
{
    auto keyboard = std::make_shared<engine::ControlDevice>(engine::InputDevice::Kind::Keyboard);
    engine::InputSystem::AddDevice(keyboard);
    // Holds the key for one frame and releases it for another, so each call counts as one fresh
    // press and the second call can close what the first opened.
    auto pressB = [&] {
        keyboard->SetButton("b", true);
        Run(1);
        keyboard->SetButton("b", false);
        Run(1);
    };
    Aim(kFloorSpot, kFloorSpot + glm::vec3(0, 1.6f, 3));
    pressB();
    ASSERT_TRUE(selector->isOpen());
    auto* menu = dynamic_cast<BuildSystem::BuilderUI*>(selector->menu());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->ButtonsParent->children().front()->gameObject()->GetComponent<engine::Button>()->Press());
    Run(2);
    EXPECT_TRUE(placer->canPlace()) << "choosing an item starts placement";
    ASSERT_TRUE(placer->isOnSurface()) << "the ghost follows the aim";
    // Shifts both the target and the camera by 1 m along z, so the view stays the same and only
    // the spot moves.
    Aim(kFloorSpot + glm::vec3(0, 0, 1), kFloorSpot + glm::vec3(0, 1.6f, 4));
    Run(2);
    EXPECT_LT(glm::distance(placer->ghost()->position(), kFloorSpot + glm::vec3(0, 0, 1)), 0.05f) << "the ghost is not frozen";
    hand->TryPickupOrPlace();
    Run(2);
    EXPECT_EQ(Placed().size(), 1u);
    pressB();
    EXPECT_FALSE(selector->isOpen());
    EXPECT_FALSE(placer->canPlace()) << "closing the menu ends the placement of its item";
    EXPECT_EQ(placer->ghost(), nullptr);
    Run(2);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<PlaceObjCollisionDetector>().empty()) << "no ghost is left behind";
    // The input system is static, so the device would otherwise stay registered for later tests.
    engine::InputSystem::RemoveDevice(keyboard.get());
}

// Follows the highlight from object to object, to empty sky and to an ignored object, then removes
// the box and reloads. The outline component is added and taken away with the highlight, so its
// presence is what gets checked.
TEST_F(BuildModeTest, RemoveModeOutlinesOnlyTheAimedObjectAndDeletesItForGood)
{
    engine::GameObject* box = Put("box", kFloorSpot + glm::vec3(0, 0.25f, 0));
    engine::GameObject* lamp = Put("lamp", kFloorSpot + glm::vec3(2, 0.7f, 0));
    // Moves both below the storage, where Placed() looks and where placed objects are saved from.
    for (engine::GameObject* o : {box, lamp}) o->transform()->SetParent(PlacedObjectStorage::Instance()->objectParent.get(), true);
    // The save holds both objects, so the reload at the end can tell whether the removal reached
    // it.
    OfflineDataManager::Instance()->SaveInventory(true, false);
    remover->Activate(true);
    const glm::vec3 from{-15, 1.6f, -16};
    auto outlined = [](engine::GameObject* o) { return o->GetComponent<engine::Outline>() != nullptr; };

    Aim(box->transform()->position(), from);
    Run(2);
    EXPECT_EQ(remover->highlighted(), box);
    EXPECT_TRUE(outlined(box));
    EXPECT_FALSE(outlined(lamp));
    Aim(lamp->transform()->position(), from);
    Run(2);
    EXPECT_EQ(remover->highlighted(), lamp);
    EXPECT_FALSE(outlined(box));
    Aim({-16, 50, -16.1f}, from);
    Run(2);
    EXPECT_EQ(remover->highlighted(), nullptr);
    EXPECT_FALSE(outlined(lamp));

    // An ignored object drops the outline, so the delete key cannot remove what is no longer aimed at.
    Aim(box->transform()->position(), from);
    Run(2);
    lamp->SetTag("Keep");
    remover->AddIgnoreTag("Keep");
    Aim(lamp->transform()->position(), from);
    Run(2);
    EXPECT_EQ(remover->highlighted(), nullptr);
    EXPECT_FALSE(outlined(box));
    // Nothing is highlighted now, so this must do nothing, and both objects are still counted.
    remover->RemoveHighlighted();
    Run(1);
    EXPECT_EQ(Placed().size(), 2u);

    Aim(box->transform()->position(), from);
    Run(2);
    remover->RemoveHighlighted();
    Run(1);
    EXPECT_EQ(Placed(), (std::vector<engine::GameObject*>{lamp}));
    // No save is made between the removal and the reload; the removal itself has to take the box
    // out of the stored data.
    LoadCourse();
    auto back = Placed();
    ASSERT_EQ(back.size(), 1u) << "the removed box does not come back without another save";
    EXPECT_EQ(back[0]->GetComponent<PickablesScript>()->itemToPlace->ItemID(), "lamp");
}

// A lamp built from the menu raises both multipliers from 1.0 to 1.1 and adds 1 to the rating
// increase, and removing it must undo all three.
TEST_F(BuildModeTest, ALampBuiltFromTheMenuCountsItsMultipliersUntilTheRemoverTakesItAway)
{
    // The course stands in for the museum, where decorations register.
    MuseumPassiveIncomeManager* income = MuseumPassiveIncomeManager::Instance();
    MuseumPopularityManager* popularity = MuseumPopularityManager::Instance();
    income->museumScene = popularity->museumScene = "TestCourse";
    // Remembered as a baseline, because only the change matters and the starting value belongs to
    // the course.
    const float increase = popularity->currRatingIncrease;
    const auto& items = selector->buildObjectList->items;
    const auto lamp = std::find_if(items.begin(), items.end(), [](const auto& item) { return item->ItemID() == "lamp"; });
    ASSERT_NE(lamp, items.end());

    Aim(kFloorSpot, kFloorSpot + glm::vec3(0, 1.6f, 3));
    selector->Toggle(true);
    // The menu takes an index, so the lamp is found by its ID and its place in the container
    // worked out from that, which survives a reordering of the items.
    selector->UseItem(static_cast<int>(lamp - items.begin()));
    Run(2);
    ASSERT_TRUE(placer->isOnSurface());
    hand->TryPickupOrPlace();
    Run(2);
    const auto placed = Placed();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_FLOAT_EQ(income->ticketPriceMultiplier, 1.1f);
    EXPECT_FLOAT_EQ(popularity->ratingMultiplier, 1.1f);
    EXPECT_FLOAT_EQ(popularity->currRatingIncrease, increase + 1.0f);

    selector->Toggle(false);
    remover->Activate(true);
    Aim(placed[0]->transform()->position(), {-15, 1.6f, -16});
    Run(2);
    ASSERT_EQ(remover->highlighted(), placed[0]);
    remover->RemoveHighlighted();
    // No frame has run since the removal, so the effects must be taken back at once and not when
    // the object is finally destroyed.
    EXPECT_FLOAT_EQ(income->ticketPriceMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(popularity->ratingMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(popularity->currRatingIncrease, increase);
}

// Adding never checks for a tag already there, and removing takes out one entry: A, A, B without
// one A leaves A, B. Removing the unknown C changes nothing.
TEST_F(BuildModeTest, IgnoreTagsAreAListWithDuplicates)
{
    // Clears the tags the course came with, so the final comparison sees only those added here.
    remover->ResetIgnoreTags();
    remover->AddIgnoreTag("A");
    remover->AddIgnoreTag("A");
    remover->AddIgnoreTag("B");
    remover->RemoveIgnoreTag("A");
    remover->RemoveIgnoreTag("C");
    EXPECT_EQ(remover->ignoredTags, (std::vector<std::string>{"A", "B"}));
}

} // namespace
