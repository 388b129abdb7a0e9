#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit.h"
#include "game/data/InventoryType.h"
#include "game/interface/ItemChangeSource.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BuildSystem {
class BuildItem;
}
namespace engine {
class Camera;
class Image;
class Transform;
} // namespace engine
class AnimationOpenClose;
class IItemProperties;
class LocalisedTextLabel;
class PickablesScript;
class PlacementGhost;
struct ItemDataRuntime;

// The player's hand: one object per hand hotbar slot, the selected one shown before the camera;
// picks pickables up, places them through the placement ghost or throws them, and follows every
// change of the hand inventory made elsewhere.
class PickupPlaceScript : public engine::Behaviour, public SaveParticipant {
public:
    // Number of hotbar slots.
    static constexpr int kSlots = 8;
    // Layer of a held object and its descendants.
    static constexpr int kHeldLayer = 6;
    // Layer of a pickable object in the world.
    static constexpr int kPickableLayer = 12;
    // Layer of the player's body; held objects never touch it.
    static constexpr int kPlayerLayer = 10;

    // Ray origin and throw direction.
    engine::Ref<engine::Camera> playerCamera;
    // What the highlight ray can hit.
    int raycastLayerMask = -1;
    // Layers of pickable objects.
    int pickupLayers = 1 << kPickableLayer;
    // Reach of the pick-up and highlight rays.
    float raycastDist = 4.0f;
    // The last ray result.
    engine::RaycastHit lastHit;
    // Parent of the objects in the hand (moves with the camera).
    engine::Ref<engine::Transform> objectParent;
    // One object per hotbar slot.
    std::array<engine::Ref<engine::GameObject>, kSlots> handItems;
    // The object shown in the hand now.
    engine::Ref<engine::GameObject> heldObject;
    // Selected slot; -1 forces the next selection.
    int CurrSelectedItemIdx = 0;
    // Obstacles that forbid a throw.
    int detectThrowLayers = 1;
    // Impulse of a throw.
    float throwForce = 9.75f;
    // Obstacle check distance.
    float disableThrowRaycastDist = 1.35f;
    // Steepest downward look (degrees) that still allows a throw.
    float disableThrowMaxXLookAngle = 60.0f;
    // The empty-hand model.
    engine::Ref<engine::GameObject> handObject;
    // Duration of hand and held-object moves (s).
    float handMoveDur = 0.125f;
    // Local height of the hand model while an object is held.
    float handDownY = -0.25f;
    // Local height the object parent dips to during a switch.
    float heldItemMoveY = -0.5f;
    // Duration of the fly-to-hand move (s).
    float pickupObjAnimDur = 0.1f;
    // Local height of the hand model with nothing held.
    float handRestY = 0.0f;
    // Turns green over a pickable.
    engine::Ref<engine::Image> crosshair;
    // The item-name popup's label.
    engine::Ref<LocalisedTextLabel> itemNameText;
    // Open and close animation of the popup; taken from itemNameText when unset.
    engine::Ref<AnimationOpenClose> itemNamePopupAnim;
    // The object the popup names.
    engine::Ref<engine::GameObject> itemNameTarget;
    // Hint panel, hidden at creation.
    engine::Ref<engine::GameObject> holdingObjectHintPC;
    // On-screen buttons for touch play.
    engine::Ref<engine::GameObject> placeUIMobile, throwUIMobile, rotationMobile, pickupButtonMobile;
    // The hotbar panel.
    engine::Ref<engine::GameObject> hotbar;
    // Raised with true when an object comes into view in the hand, false when the hand empties.
    engine::EventList<bool> onPickup;
    // False while a pick-up or switch animation runs.
    bool CanPickupThrowSwitch = true;
    // Hotbar switching allowed.
    bool canSwitchItem = true;
    // Set once the saved hand objects were created.
    bool handObjectsLoaded = false;

    // The pick-up button: places the held object through the ghost, else picks up what the ray hits.
    void TryPickupOrPlace();
    // The drop button: throws the held object.
    void ThrowHeldObj();
    // Selects a hotbar slot (ignored out of range, for the same slot or while switching is locked).
    void TrySwitchItem(int slot);
    // The slot after the selected one, wrapping to 0.
    int NextItem() const;
    // The slot before the selected one, wrapping to the last.
    int PrevItem() const;
    // Called by the placement ghost once it moved the real object to its pose.
    void PlaceObject(engine::GameObject* placed, bool kinematic);
    // Destroys the held object and empties the slot; plays the sound ("place" when empty).
    void ReleaseHeldObj(const std::string& sound);
    // Destroys the selected slot's object, empties the slot and re-shows it.
    void DestroyCurrHeldItem();
    // Empties the selected slot without destroying its object.
    void RemoveCurrentlyHeldItem();
    // Re-shows the selected slot.
    void RefreshHeldItem();
    // Creates the saved hand objects, once.
    void LoadObjectsInHand();
    // The selected slot's object, or null.
    engine::GameObject* GetCurrHeldItem() const;
    // The selected slot's item, or null.
    std::shared_ptr<BuildSystem::BuildItem> GetCurrHeldItemData() const;
    // The selected slot's property component, or null.
    IItemProperties* GetCurrHeldItemProperty() const;
    // True while an object is shown in the hand.
    bool isHoldingObject() const { return static_cast<bool>(heldObject); }
    // Shows or hides the hotbar panel.
    void SetActiveHotbar(bool active);
    // Shows or hides the hotbar panel and allows or forbids switching.
    void SetEnableSwitchItem(bool enable);
    // The placement ghost, or null when the player has none.
    PlacementGhost* objPlacerScript() const;
    // Hand inventory handler: a hand slot was filled or emptied elsewhere.
    void OnRefreshHotbarItemSlot(int slot, ItemChangeSource source);
    // Hand inventory handler: a slot moved between or inside the inventories.
    void OnMovedItemSlot(InventoryType from, int fromSlot, InventoryType to, int toSlot);

    // Creates the saved hand objects in the load order.
    void LoadFrom(const SavedModel& model) override;

    // Registers the type, its fields and methods.
    static void Register();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    engine::Routine PickupRoutine(engine::GameObject* target);
    engine::Routine RestoreLayersRoutine(engine::Ref<engine::GameObject> object);
    void EnablePlacerAfterTween();
    void SetHeldLayers(engine::GameObject* object);
    void SetHoldingUI(bool holding);
    void ShowHeldObject(engine::GameObject* object);
    void RefreshHotbarSelection();
    void SetCrosshairHighlight(bool on);
    void ShowItemNamePopup(engine::GameObject* target);
    std::string ItemNameSuffix(PickablesScript* pickable) const;
    void HideItemNamePopup();
    void RefreshMobilePlaceButtons();
    void MoveHand(float y, std::function<void()> onDone = {});
    void MoveParent(float y, std::function<void()> onDone = {});
    engine::GameObject* CreateHandObject(const ItemDataRuntime& slot, bool selected);
    void PlaySound(const std::string& name);
    PickablesScript* PickableOf(engine::GameObject* object) const;

    std::vector<engine::Connection> inventoryListeners_;
    // The popup names an object (alive or destroyed since).
    bool naming_ = false;
    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
};
