/*
 * Runs placement mode: a ghost copy of the chosen item follows the aim ray, and the real object
 * takes over its pose when placed. Toggle(true) makes the ghost, OnUpdate moves it each frame
 * through PositionGhost, and PlaceGhostObject swaps it for the object and makes the next ghost.
 * Placing depends on two flags, isOnSurface_ from the ray and isGhostColliding_ set from outside.
 * The turn lives in yaw_, which the rotation methods change and Align applies, so a turn shows at
 * the next positioning.
 */
#include "game/items/build/ObjectPlacer.h"

#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/data/BuildItem.h"
#include "game/items/build/CameraRay.h"
#include "game/items/build/ObjectRemover.h"
#include "game/items/build/PivotHelper.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/held/PickupPlaceScript.h"
#include "game/player/held/PlaceObjCollisionDetector.h"
#include "game/player/held/PlacedObjectStorage.h"

#include <cmath>

#include <glm/gtx/quaternion.hpp>

namespace BuildSystem {

namespace {

// Tags that a surface must carry to accept an item. The first three each match one kind of item,
// while a table top takes any item not marked notPlaceableOnTable.
constexpr const char* kGround = "PlaceableGround";
constexpr const char* kWall = "PlaceableWall";
constexpr const char* kCeiling = "PlaceableCeiling";
constexpr const char* kTable = "PlaceableTableGround";

// Where a ghost's pivot sits against its drawn bounds.
struct Pivot {
    bool hasRenderer = false;
    bool atEdge = false;
    glm::vec3 offset{0.0f};
    glm::vec3 extents{0.0f};
};

// The first mesh renderer in the object or below it, else the first skinned one.
engine::MeshRenderer* FirstRenderer(engine::GameObject* object)
{
    // A skinned renderer is only remembered while the search goes on, so a plain mesh found later
    // still wins.
    engine::MeshRenderer* skinned = nullptr;
    for (engine::MeshRenderer* r : object->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!dynamic_cast<engine::SkinnedMeshRenderer*>(r)) return r;
        if (!skinned) skinned = r;
    }
    return skinned;
}

// The pivot counts as at the bottom (axis y) or back (axis z) when it lies below the bounds' centre
// by nearly the half size along that axis.
Pivot MeasurePivot(engine::GameObject* ghost, int axis)
{
    engine::MeshRenderer* renderer = FirstRenderer(ghost);
    if (!renderer) {
        engine::Log::Error("No mesh renderer found!");
        return {};
    }
    const engine::Bounds bounds = renderer->bounds();
    const glm::vec3 d = ghost->transform()->position() - bounds.center;
    Pivot pivot{true, false, d, bounds.extents};
    // For a box 1 high, extents.y is 0.5 and the limit 0.45. A pivot at the bottom centre gives
    // d.y = -0.5 and passes; a pivot at the centre gives 0 and fails, so that ghost gets a pivot
    // parent.
    if (d[axis] < 0.0f && glm::length(d) >= 0.9f * bounds.extents[axis]) {
        pivot.atEdge = true;
        pivot.offset = glm::vec3(0.0f);
    }
    return pivot;
}

float Wrap360(float degrees)
{
    // fmod keeps the sign of its input, so negative angles need one more turn: -450 gives -90,
    // then 270.
    degrees = std::fmod(degrees, 360.0f);
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

} // namespace

void ObjectPlacer::Register()
{
    engine::TypeRegistry::Component<ObjectPlacer>("BuildSystem::ObjectPlacer")
        .Field("cam", &ObjectPlacer::cam)
        .Field("objectToPlace", &ObjectPlacer::objectToPlace)
        .Field("placeableLayer", &ObjectPlacer::placeableLayer)
        .Field("raycastLayers", &ObjectPlacer::raycastLayers)
        .Field("maxPlaceDistance", &ObjectPlacer::maxPlaceDistance)
        .Field("placeInScreenCenter", &ObjectPlacer::placeInScreenCenter)
        .Field("faceMeOnPickupUntilManualRotate", &ObjectPlacer::faceMeOnPickupUntilManualRotate)
        .Field("faceMeOnlyOnPickup", &ObjectPlacer::faceMeOnlyOnPickup)
        .Field("resetRotationAfterPlace", &ObjectPlacer::resetRotationAfterPlace)
        .Field("useContinuousRotation", &ObjectPlacer::useContinuousRotation)
        .Field("continuousRotationSpeed", &ObjectPlacer::continuousRotationSpeed)
        .Field("toggleKey", &ObjectPlacer::toggleKey)
        .Field("placeableMat", &ObjectPlacer::placeableMat)
        .Field("unplaceableMat", &ObjectPlacer::unplaceableMat)
        .Field("OnGhostObjectCreation", &ObjectPlacer::OnGhostObjectCreation)
        .Field("OnGhostObjectDestroy", &ObjectPlacer::OnGhostObjectDestroy)
        .Field("OnGhostObjectPlace", &ObjectPlacer::OnGhostObjectPlace)
        .Method("Toggle", static_cast<void (ObjectPlacer::*)(bool)>(&ObjectPlacer::Toggle))
        .Method("Enable", &ObjectPlacer::Enable)
        .Method("SnapRotate", &ObjectPlacer::SnapRotate)
        .Method("TryAddRotation", &ObjectPlacer::TryAddRotation)
        .Method("PlaceGhostObject", &ObjectPlacer::PlaceGhostObject);
}

void ObjectPlacer::OnStart()
{
    if (!cam) cam = engine::Camera::main();
    if (!cam) engine::Log::Error("Missing cam, please assign it!");
    own_ = transform();
    remover_ = GetComponent<ObjectRemover>();
    pickup_ = GetComponent<PickupPlaceScript>();
    // Facing the placer would overwrite yaw_ each frame and undo held turning, so continuous
    // rotation wins.
    if (faceMe_ && useContinuousRotation) {
        engine::Log::Warning("Settings conflict, faceMe mode can't be enabled in continuous rotation");
        faceMe_ = false;
    }
}

void ObjectPlacer::OnUpdate()
{
    if (canPlace_ && ghost_) PositionGhost();
}

void ObjectPlacer::SetObjectToPlace(std::shared_ptr<BuildItem> item, engine::GameObject* object)
{
    if (!item || !item->IsValid()) {
        engine::Log::Error("Invalid item!");
        return;
    }
    // Only the choice is stored here. A ghost already shown stays as it is until Toggle(true)
    // makes a new one.
    objectToPlace = std::move(item);
    heldObject_ = object;
}

void ObjectPlacer::SetObjectToPlaceAndCreateGhost(std::shared_ptr<BuildItem> item)
{
    if (!item || !item->IsValid()) {
        engine::Log::Error("invalid Item!");
        return;
    }
    // The null object clears one left from the hand, so placing makes a copy from the item's
    // prefab instead of moving the held object.
    SetObjectToPlace(std::move(item), nullptr);
    // A ghost is only shown in placement mode, so choosing an item starts it.
    Toggle(true);
}

void ObjectPlacer::Toggle(bool on)
{
    canPlace_ = on;
    if (!on) {
        RemoveGhost();
        return;
    }
    // Calling this while placement is already on replaces the ghost, as MakeGhost removes the old
    // one first. Remove mode ends so that the two modes do not run together.
    MakeGhost();
    if (remover_) remover_->Activate(false);
}

void ObjectPlacer::Toggle() { Toggle(!canPlace_); }

void ObjectPlacer::Enable(bool active)
{
    // Placement mode ends whichever value is passed, so enabling does not bring a ghost back; that
    // takes a later Toggle(true).
    active_ = active;
    Toggle(false);
}

void ObjectPlacer::SetPlaceMode(PlaceMode mode)
{
    if (mode == PlaceMode::mousePos) placeInScreenCenter = false;
    else if (mode == PlaceMode::screenCenter) placeInScreenCenter = true;
}

void ObjectPlacer::SetRotaionMode(PlacerRotationMode mode)
{
    // Each case sets both flags, so facing the placer and continuous rotation are never left on
    // together.
    switch (mode) {
    case PlacerRotationMode::continuous:
        faceMe_ = false;
        useContinuousRotation = true;
        break;
    case PlacerRotationMode::facePlacer:
        useContinuousRotation = false;
        faceMe_ = true;
        break;
    case PlacerRotationMode::snap:
        faceMe_ = false;
        useContinuousRotation = false;
        break;
    }
}

// An item flagged for both wall and ceiling counts as a wall item, as it does when PositionGhost
// picks the surface tag.
bool ObjectPlacer::IsCeilingItem() const { return objectToPlace && objectToPlace->isCeilingObject && !objectToPlace->isWallObject; }

float ObjectPlacer::PlacerYaw() const
{
    // own_ is filled in OnStart; before that the component's own transform is read.
    const engine::Transform* t = own_ ? own_.get() : transform();
    return Wrap360(t->eulerAngles().y);
}

void ObjectPlacer::FaceMe()
{
    // A placer heading of 90 degrees gives yaw 0, and a heading of 0 gives -90. A ceiling ghost
    // hangs upside down, so a turn about its own up axis runs the other way seen from above and
    // the sign is flipped.
    yaw_ = PlacerYaw() - 90.0f;
    if (IsCeilingItem()) yaw_ = -yaw_;
}

void ObjectPlacer::MakeGhost()
{
    RemoveGhost();
    if (!objectToPlace) {
        engine::Log::Error("No item to instantiate! Aborting ghost creation.");
        return;
    }
    std::shared_ptr<engine::Template> ghostTemplate = objectToPlace->ghostCache();
    if (!ghostTemplate) {
        engine::Log::Error("item: {} has no ghost to show", objectToPlace->ItemID());
        return;
    }
    engine::GameObject* ghost = ghostTemplate->Instantiate(nullptr);
    if (!ghost) return;
    const engine::Transform* t = own_ ? own_.get() : transform();
    ghost->transform()->SetPosition(t->position());
    // With no rotation the ghost's own axes match the world's, which lets the offset measured from
    // the world bounds be used as a local position below.
    ghost->transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Without its template's tag the ghost's root cannot pass for a placeable surface when the ray
    // hits it.
    ghost->SetTag("Untagged");
    ghost->SetLayer(kGhostLayer);
    for (engine::Transform* child : ghost->transform()->children()) child->gameObject()->SetLayer(kGhostLayer);

    auto* detector = ghost->AddComponent<PlaceObjCollisionDetector>();
    detector->objPlacer = this;
    detector->placeableMat = placeableMat;
    detector->unplaceableMat = unplaceableMat;
    // An overlap reported for the previous ghost says nothing about this one and would block
    // placing.
    isGhostColliding_ = false;
    if (resetRotationAfterPlace) yaw_ = 0.0f;
    pivotWrapped_ = false;
    ghost_ = ghost->transform();

    const bool wall = objectToPlace->isWallObject;
    // A wall item is set against the surface by its back (z), others by their bottom (y), the same
    // axes that Align turns to the surface normal.
    const int axis = wall ? 2 : 1;
    const Pivot pivot = MeasurePivot(ghost, axis);
    // A ghost without a renderer is used as it is: its own origin is the pivot.
    if (pivot.hasRenderer && !pivot.atEdge) {
        // The parent's origin becomes the contact point, so PositionGhost can put ghost_ right on
        // the hit point whatever the item's own pivot is.
        engine::GameObject* parent = engine::GameObject::Create("Temp_Ghost_Pivot_Parent");
        parent->AddComponent<PivotHelper>();
        parent->transform()->SetPosition(ghost->transform()->position());
        ghost->transform()->SetParent(parent->transform(), false);
        glm::vec3 local = pivot.offset;
        // Moves the item out by its half size so that its bottom or back meets the parent's
        // origin. For a box 1 high with a centred pivot, the offset is 0 and local y becomes 0.5;
        // with the pivot 0.2 above the centre it becomes 0.7.
        local[axis] += pivot.extents[axis];
        ghost->transform()->SetLocalPosition(local);
        ghost->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        ghost_ = parent->transform();
        pivotWrapped_ = true;
    }
    OnGhostObjectCreation.Invoke();
    // On a wall yaw_ rolls the item about the surface normal, so the pickup settings take no
    // heading from the player there.
    if (wall) {
        if (faceMeOnPickupUntilManualRotate) faceMe_ = false;
    } else {
        if (faceMeOnlyOnPickup) yaw_ = PlacerYaw() - 90.0f;
        if (faceMeOnPickupUntilManualRotate) {
            yaw_ = PlacerYaw() - 90.0f;
            faceMe_ = true;
        }
    }
    PositionGhost();
    if (faceMe_) FaceMe();
    // The kinematic body comes once the ghost is in place, so physics never meets it at the placer.
    auto* body = ghost->GetComponent<engine::Rigidbody>();
    if (!body) body = ghost->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
}

void ObjectPlacer::Discard(engine::GameObject* ghost)
{
    // Out of the physics world at once, so a new ghost in the same place does not meet it.
    ghost->SetActive(false);
    engine::Object::Destroy(ghost);
}

void ObjectPlacer::RemoveGhost()
{
    // Without a ghost no event is raised, so listeners hear of a removal only when there was
    // something to remove.
    if (!ghost_) return;
    Discard(ghost_->gameObject());
    ghost_.Reset();
    OnGhostObjectDestroy.Invoke();
}

// The right-hand factor acts first: the item turns about its own axis, then that axis is tilted
// onto the normal. On a level floor the normal is already (0, 1, 0), so the tilt does nothing and
// only the yaw remains. The normal must have unit length.
glm::quat ObjectPlacer::Align(glm::vec3 normal) const
{
    if (objectToPlace && objectToPlace->isWallObject)
        return glm::rotation(glm::vec3(0, 0, 1), normal) * engine::Mathf::FromEuler({0.0f, 0.0f, yaw_});
    return glm::rotation(glm::vec3(0, 1, 0), normal) * engine::Mathf::FromEuler({0.0f, yaw_, 0.0f});
}

void ObjectPlacer::PositionGhost()
{
    if (!ghost_) return;
    const CameraRay ray = CameraRay::From(cam.get(), placeInScreenCenter);
    engine::RaycastHit hit;
    bool accepted = false;
    // A zero direction means that the camera gave no usable ray, so no cast is made and the ghost
    // counts as off any surface.
    if (objectToPlace && ray.direction != glm::vec3(0.0f) &&
        engine::Physics::Raycast(ray.origin, ray.direction, hit, maxPlaceDistance, static_cast<std::uint32_t>(raycastLayers),
                                 engine::QueryTriggerInteraction::Ignore)) {
        const engine::GameObject* surface = hit.gameObject();
        const char* tag = objectToPlace->isWallObject ? kWall : objectToPlace->isCeilingObject ? kCeiling : kGround;
        // The layer is tested as a bit: layer 3 gives 8, which must be set in placeableLayer. The
        // default -1 has all bits set and accepts every layer, leaving the choice to the tags.
        accepted = surface && (placeableLayer & (1 << surface->layer())) != 0 &&
                   (surface->CompareTag(tag) || (surface->CompareTag(kTable) && !objectToPlace->notPlaceableOnTable));
    }
    if (accepted) {
        ghost_->SetPosition(hit.point);
        ghost_->SetRotation(Align(glm::normalize(hit.normal)));
        isOnSurface_ = true;
    } else {
        // The ghost is parked far below instead of being destroyed, so it can return as soon as
        // the ray finds a fitting surface. The cleared flag stops PlaceGhostObject meanwhile.
        ghost_->SetPosition({0.0f, -100.0f, 0.0f});
        isOnSurface_ = false;
    }
    if (faceMe_) FaceMe();
}

void ObjectPlacer::SnapRotate()
{
    if (faceMeOnPickupUntilManualRotate) faceMe_ = false;
    // FaceMe can leave yaw_ below zero, so it is brought into range before the step is chosen: -90
    // becomes 270 and then snaps to 0. An angle already on a step moves to the next one, as 90
    // does to 180, and 45 goes to 90.
    if (yaw_ < 0.0f) yaw_ += 360.0f;
    else if (yaw_ > 360.0f) yaw_ -= 360.0f;
    if (yaw_ >= 0.0f && yaw_ < 90.0f) yaw_ = 90.0f;
    else if (yaw_ >= 90.0f && yaw_ < 180.0f) yaw_ = 180.0f;
    else if (yaw_ >= 180.0f && yaw_ < 270.0f) yaw_ = 270.0f;
    else if (yaw_ >= 270.0f && yaw_ < 360.0f) yaw_ = 0.0f;
}

void ObjectPlacer::TryAddRotation(bool positive)
{
    float sign = positive ? 1.0f : -1.0f;
    if (IsCeilingItem()) sign = -sign;
    // Scaling by frame time keeps the speed independent of the frame rate: 7 degrees per second
    // over a 0.02 second frame adds 0.14. The sum is not wrapped here; SnapRotate and FaceMe put
    // it back near one turn.
    yaw_ += continuousRotationSpeed * engine::Time::deltaTime() * sign;
    if (faceMeOnPickupUntilManualRotate) faceMe_ = false;
}

engine::GameObject* ObjectPlacer::ObjectForGhost()
{
    if (heldObject_) return heldObject_.get();
    // An item chosen in the build menu has no object in the hand: a new copy is made.
    std::shared_ptr<engine::Template> prefab = objectToPlace ? objectToPlace->Prefab() : nullptr;
    engine::GameObject* made = prefab ? prefab->Instantiate(nullptr) : nullptr;
    return made;
}

void ObjectPlacer::PlaceGhostObject()
{
    // These checks come before any change, so a refused placement leaves the ghost and the held
    // object as they were.
    if (isGhostColliding_ || !isOnSurface_ || !ghost_ || !objectToPlace) return;
    engine::Transform* pose = ghost_.get();
    // The real object has the same pivot as the ghost's child, not the helper parent, so the pose
    // is read from the child that DeletePivot returns. If it returns null, the parent's pose is
    // used.
    if (pivotWrapped_) {
        if (auto* helper = ghost_->gameObject()->GetComponent<PivotHelper>(); helper)
            if (engine::Transform* child = helper->DeletePivot()) pose = child;
        pivotWrapped_ = false;
    }
    // Read before the events below, whose listeners may choose another item and so change the held
    // object.
    const bool fromHand = static_cast<bool>(heldObject_);
    engine::GameObject* object = ObjectForGhost();
    if (object) {
        object->transform()->SetPosition(pose->position());
        object->transform()->SetRotation(pose->rotation());
        engine::Transform* parent = PlacedObjectStorage::GroundParent();
        object->transform()->SetParent(parent, true);
    }
    Discard(pose->gameObject());
    // ghost_ is cleared before MakeGhost so that its RemoveGhost call finds nothing and raises no
    // destroy event for a ghost that was placed.
    ghost_.Reset();
    OnGhostObjectPlace.Invoke();
    MakeGhost();
    // Wall and ceiling items pin their definition to kinematic on place.
    const bool kinematic = objectToPlace->isKinematicOnPlace();
    // An object from the hand is handed to the pickup script to finish; a fresh copy never was in
    // the hand, so its body and pickable are set here. A copy without either part is still placed.
    if (fromHand && pickup_) pickup_->PlaceObject(object, kinematic);
    else if (object) {
        if (auto* body = object->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(kinematic);
        if (auto* pickable = object->GetComponent<PickablesScript>()) pickable->Placed();
    }
}

} // namespace BuildSystem
