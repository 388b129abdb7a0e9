#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/interface/PlacementGhost.h"

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Camera;
class GameObject;
class Material;
class Transform;
} // namespace engine
class PickupPlaceScript;

namespace BuildSystem {

class BuildItem;
class ObjectRemover;

// Build mode's placement: shows a ghost of the item on the surface the player looks at (floor,
// wall, ceiling or table top by the item), turns it in snaps or smoothly, and puts the real object
// at the ghost's pose under the scene's placed-object storage. Sits on the player beside the hand.
class ObjectPlacer : public engine::Behaviour, public PlacementGhost {
public:
    // Where the ray starts.
    enum class PlaceMode { mousePos = 0, screenCenter = 1 };
    // How the ghost turns.
    enum class PlacerRotationMode { snap = 0, facePlacer = 1, continuous = 2 };
    // Layer of the ghost and its direct children.
    static constexpr int kGhostLayer = 14;

    // The aiming camera; the main camera at start when unset.
    engine::Ref<engine::Camera> cam;
    // The item whose ghost is shown.
    std::shared_ptr<BuildItem> objectToPlace;
    // Layers whose objects can carry items.
    int placeableLayer = -1;
    // Layers the placement ray can hit.
    int raycastLayers = -1;
    // Length of the placement ray.
    float maxPlaceDistance = 10.0f;
    // Ray from the screen centre (true) or through the mouse (false).
    bool placeInScreenCenter = true;
    // A new ghost faces the player until the first manual turn.
    bool faceMeOnPickupUntilManualRotate = false;
    // A new ghost faces the player once.
    bool faceMeOnlyOnPickup = false;
    // Each new ghost starts with yaw 0.
    bool resetRotationAfterPlace = false;
    // Turning is smooth while the input is held.
    bool useContinuousRotation = false;
    // Degrees per second of held turning.
    float continuousRotationSpeed = 7.0f;
    // Key path that opens the build menu.
    std::string toggleKey = "<Keyboard>/e";
    // Ghost material while it overlaps nothing.
    std::shared_ptr<engine::Material> placeableMat;
    // Ghost material while it overlaps something.
    std::shared_ptr<engine::Material> unplaceableMat;
    // Raised when a ghost has been made.
    engine::EventList<> OnGhostObjectCreation;
    // Raised when a ghost is removed without placing.
    engine::EventList<> OnGhostObjectDestroy;
    // Raised when a ghost has been placed.
    engine::EventList<> OnGhostObjectPlace;

    // Stores the item and the real object to move (logs "Invalid item!" for a missing or invalid item).
    void SetObjectToPlace(std::shared_ptr<BuildItem> item, engine::GameObject* object) override;
    // Stores the item without an object and makes its ghost (logs "invalid Item!" for a missing or invalid item).
    void SetObjectToPlaceAndCreateGhost(std::shared_ptr<BuildItem> item);
    // Shows (making a ghost and ending remove mode) or hides the ghost.
    void Toggle(bool on) override;
    // Flips placement mode.
    void Toggle();
    // Sets IsActive, then hides the ghost.
    void Enable(bool active);
    // Whether the placer is active.
    bool IsActive() const { return active_; }
    // Key path of the build menu.
    const std::string& ToggleKey() const { return toggleKey; }
    // Chooses the ray's start.
    void SetPlaceMode(PlaceMode mode);
    // Chooses how the ghost turns.
    void SetRotaionMode(PlacerRotationMode mode);
    // Turns the ghost to the next multiple of 90 degrees.
    void SnapRotate() override;
    // Turns the ghost by this frame's share of the continuous speed, one way or the other.
    void TryAddRotation(bool positive) override;
    // Puts the real object at the ghost's pose when the ghost fits; else nothing.
    void PlaceGhostObject() override;
    // The ghost (or its pivot parent), or null.
    engine::Transform* ghost() const { return ghost_.get(); }
    // True while the item shown came with an object from the hand.
    bool placesHeldObject() const { return static_cast<bool>(heldObject_); }
    // The user turn in degrees.
    float yaw() const { return yaw_; }
    // Sets the user turn in degrees.
    void SetYaw(float yaw) { yaw_ = yaw; }
    // True while the ghost sits under a pivot parent.
    bool pivotWrapped() const { return pivotWrapped_; }

    void SetPlacerEnabled(bool enabled) override { Enable(enabled); }
    bool PlacerEnabled() const override { return active_; }
    bool isOnSurface() const override { return isOnSurface_; }
    bool isGhostColliding() const override { return isGhostColliding_; }
    void SetGhostColliding(bool colliding) override { isGhostColliding_ = colliding; }
    bool canPlace() const override { return canPlace_; }

    // Adds the type to the content registry.
    static void Register();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void MakeGhost();
    void RemoveGhost();
    static void Discard(engine::GameObject* ghost);
    void PositionGhost();
    void FaceMe();
    glm::quat Align(glm::vec3 normal) const;
    float PlacerYaw() const;
    bool IsCeilingItem() const;
    engine::GameObject* ObjectForGhost();

    engine::Ref<engine::GameObject> heldObject_;
    engine::Ref<engine::Transform> ghost_;
    engine::Ref<engine::Transform> own_;
    engine::Ref<ObjectRemover> remover_;
    engine::Ref<PickupPlaceScript> pickup_;
    bool faceMe_ = false;
    bool active_ = true;
    bool canPlace_ = false;
    bool isGhostColliding_ = false;
    bool isOnSurface_ = false;
    bool pivotWrapped_ = false;
    float yaw_ = 0.0f;
};

} // namespace BuildSystem
