/*
 * Runs the player's hand: it aims from the camera, picks objects up, switches between hotbar
 * slots, and throws, places or destroys what is held. handItems keeps one object per slot,
 * CurrSelectedItemIdx is the chosen slot and heldObject is the object in the hand.
 * CanPickupThrowSwitch is the gate between moves: a pick-up or a switch closes it, and the end of
 * the animation opens it again. HandInventory holds the matching item data; changes made here are
 * sent to it with the source Pickables, while changes from other sources arrive through its events
 * and rebuild the slot's object.
 */
#include "game/player/held/PickupPlaceScript.h"

#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/core/DataManager.h"
#include "game/core/ItemDataRuntime.h"
#include "game/core/MonsterCaptured.h"
#include "game/core/audio/AudioManager.h"
#include "game/data/BuildItem.h"
#include "game/data/MonsterDataItem.h"
#include "game/interface/HandInventory.h"
#include "game/interface/HotbarSlots.h"
#include "game/interface/IItemProperties.h"
#include "game/interface/PlacementGhost.h"
#include "game/interface/PlayerNotices.h"
#include "game/interface/SaveParticipants.h"
#include "game/interface/TutorialState.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/held/PlacedObjectStorage.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/localisation/LanguageLibraryManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

#include <cmath>

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool show)
{
    if (object) object->SetActive(show);
}

// Shifting an unsigned value avoids copying the sign bit down. Layer 3 with mask 8 gives 8 >> 3 =
// 1, so it is in the mask; layer 2 gives 2, whose lowest bit is 0, so it is not. The layer must be
// from 0 to 31.
bool InMask(int layer, int mask) { return (static_cast<unsigned>(mask) >> layer) & 1u; }

} // namespace

void PickupPlaceScript::OnCreate()
{
    for (auto* ui : {&throwUIMobile, &placeUIMobile, &rotationMobile, &holdingObjectHintPC, &pickupButtonMobile}) Show(*ui, false);
    // An animation set in content wins; the one on the label's own object is only the fallback.
    if (!itemNamePopupAnim && itemNameText) itemNamePopupAnim = itemNameText->gameObject()->GetComponent<AnimationOpenClose>();
    if (!playerCamera) playerCamera = gameObject()->GetComponentInChildren<engine::Camera>();
    // An object in the hand would push the body carrying it.
    engine::Physics::IgnoreLayerCollision(kHeldLayer, kPlayerLayer);
    saveJoin_.Join(SaveParticipantKey::HandObjects, this);
}

void PickupPlaceScript::OnStart()
{
    RefreshHotbarSelection();
    HandInventory* hand = HandInventory::Registered();
    if (!hand) return;
    // The handlers capture this directly, so their connections are kept for OnDestroyed to cut.
    inventoryListeners_.push_back(hand->onListHandItemAdded().AddListener(
        this, [this](int slot, ItemChangeSource source) { OnRefreshHotbarItemSlot(slot, source); }));
    inventoryListeners_.push_back(hand->onListHandItemDestroyed().AddListener(
        this, [this](int slot, ItemChangeSource source) { OnRefreshHotbarItemSlot(slot, source); }));
    inventoryListeners_.push_back(hand->onRuntimeItemMoved().AddListener(
        this, [this](InventoryType from, int fromSlot, InventoryType to, int toSlot) { OnMovedItemSlot(from, fromSlot, to, toSlot); }));
}

void PickupPlaceScript::OnDestroyed()
{
    for (auto& c : inventoryListeners_) c.Disconnect();
    inventoryListeners_.clear();
}

// The saved model is not read. The objects are built from HandInventory's list, so that list must
// already hold the loaded items.
void PickupPlaceScript::LoadFrom(const SavedModel&) { LoadObjectsInHand(); }

// Null when the object carries no ghost component, so callers test the result before using it.
PlacementGhost* PickupPlaceScript::objPlacerScript() const { return gameObject()->GetComponent<PlacementGhost>(); }

PickablesScript* PickupPlaceScript::PickableOf(engine::GameObject* object) const
{
    return object ? object->GetComponent<PickablesScript>() : nullptr;
}

void PickupPlaceScript::OnUpdate()
{
    if (!playerCamera) return;
    engine::Transform* cam = playerCamera->transform();
    if (!heldObject) {
        engine::RaycastHit hit;
        // The ray stops at the nearest hit in raycastLayerMask, and only that hit is tested
        // against pickupLayers. A wall that is in the first mask but not in the second therefore
        // hides a pickable behind it.
        if (engine::Physics::Raycast(cam->position(), cam->forward(), hit, raycastDist, static_cast<std::uint32_t>(raycastLayerMask)) &&
            hit.gameObject() && InMask(hit.gameObject()->layer(), pickupLayers)) {
            SetCrosshairHighlight(true);
            engine::GameObject* target = hit.gameObject();
            // Opens the popup only when the aim moves to another object; otherwise its animation
            // would start again every frame.
            if (itemNameTarget.get() != target) ShowItemNamePopup(target);
            return;
        }
    }
    SetCrosshairHighlight(false);
    if (heldObject) RefreshMobilePlaceButtons();
    HideItemNamePopup();
}

void PickupPlaceScript::SetCrosshairHighlight(bool on)
{
    if (crosshair) crosshair->SetColor(on ? glm::vec4(0, 1, 0, 1) : glm::vec4(1, 1, 1, 1));
    Show(pickupButtonMobile, on);
}

void PickupPlaceScript::ShowItemNamePopup(engine::GameObject* target)
{
    // A hit on a child collider names the pickable above it.
    auto* pickable = target->GetComponentInParent<PickablesScript>();
    if (!pickable || !pickable->itemToPlace) return;
    if (itemNameText) {
        itemNameText->SetStringIDText(pickable->itemToPlace->ItemNameID(), std::vector<SubstituteText>{}, {}, ItemNameSuffix(pickable));
        if (auto* graphic = itemNameText->gameObject()->GetComponent<engine::Graphic>())
            graphic->SetColor(pickable->itemToPlace->itemNameTextColor);
        itemNameText->gameObject()->SetActive(true);
    }
    if (itemNamePopupAnim) itemNamePopupAnim->AnimationOpen();
    // Keeps the object that was hit, not the pickable above it, because OnUpdate compares this
    // with the next raw hit.
    itemNameTarget = target;
    naming_ = true;
}

std::string PickupPlaceScript::ItemNameSuffix(PickablesScript* pickable) const
{
    // A jar names the monster it holds; the paint can's suffix joins with the paint cans.
    auto* properties = pickable->gameObject()->GetComponent<IItemProperties>();
    if (!properties) return {};
    const MonsterCaptured monster = MonsterCaptured::FromItemProperties(properties->GetItemProperties());
    std::shared_ptr<MonsterDataItem> data = monster.MonsterData();
    if (!data) return {};
    const bool indonesian = LanguageLibraryManager::LanguageInUse() == GameLanguage::Indonesia;
    return "<br>" + LanguageLibraryManager::GetText(data->ItemNameID()) + (indonesian ? " - Tingkat " : " - Tier ") +
           DataManager::MonsterTierRomanNumerals(monster.Tier());
}

// OnUpdate calls this on every frame without a pickable in aim, so it must do nothing once the
// popup is closed or closing. It acts when this class opened the popup, or when the popup stands
// fully open at scale 1 with no animation running, whoever opened it.
void PickupPlaceScript::HideItemNamePopup()
{
    const bool wasNaming = naming_;
    const bool standsOpen = itemNameText && itemNameText->gameObject()->activeSelf() && itemNamePopupAnim &&
                            !itemNamePopupAnim->IsAnimating() && itemNamePopupAnim->transform()->localScale() == glm::vec3(1.0f);
    if (!wasNaming && !standsOpen) return;
    itemNameTarget.Reset();
    naming_ = false;
    if (!itemNamePopupAnim) return;
    // The label is switched off only after the closing animation, which would otherwise have
    // nothing to show.
    itemNamePopupAnim->AnimationClose({}, {}, [label = itemNameText] {
        if (label) label->gameObject()->SetActive(false);
    });
}

void PickupPlaceScript::RefreshMobilePlaceButtons()
{
    PlacementGhost* placer = objPlacerScript();
    const bool ready = placer && placer->PlacerEnabled() && placer->isOnSurface();
    // A ghost that overlaps something hides the place button but keeps the rotation button, so the
    // player can still turn it free. Testing ready first also protects the call on a null placer.
    Show(placeUIMobile, ready && !placer->isGhostColliding());
    Show(rotationMobile, ready);
}

void PickupPlaceScript::TryPickupOrPlace()
{
    // A ghost of an item chosen in the build menu is placed with an empty hand too.
    PlacementGhost* placer = objPlacerScript();
    if (heldObject || (placer && placer->canPlace())) {
        if (placer) placer->PlaceGhostObject();
        return;
    }
    if (!playerCamera) return;
    engine::Transform* cam = playerCamera->transform();
    if (!engine::Physics::Raycast(cam->position(), cam->forward(), lastHit, raycastDist, static_cast<std::uint32_t>(pickupLayers))) return;
    // A child collider picks up the pickable above it; a hit without one is refused.
    PickablesScript* pickable = lastHit.gameObject() ? lastHit.gameObject()->GetComponentInParent<PickablesScript>() : nullptr;
    if (!pickable) return;
    // Hands over the pickable's own object, not the child that was hit, so PickupRoutine finds the
    // component directly on its target.
    StartRoutine(PickupRoutine(pickable->gameObject()));
}

// Takes an object from the world into the selected slot. It refuses while another move runs, when
// no valid slot is selected or when the slot is already filled. The gate closes here and opens in
// EnablePlacerAfterTween, when the position tween ends.
engine::Routine PickupPlaceScript::PickupRoutine(engine::GameObject* target)
{
    if (!CanPickupThrowSwitch || !target) co_return;
    const int slot = CurrSelectedItemIdx;
    if (slot < 0 || slot >= kSlots || handItems[slot]) co_return;
    CanPickupThrowSwitch = false;
    auto* pickable = target->GetComponent<PickablesScript>();
    heldObject = target;
    target->transform()->SetParent(objectParent.get(), true);
    pickable->OnItemPickedUp();
    PlacementGhost* placer = objPlacerScript();
    if (placer) {
        placer->SetObjectToPlace(pickable->itemToPlace, target);
        placer->SetPlacerEnabled(true);
    }
    engine::Tween::LocalPosition(target->transform(), pickable->positionOnCam, pickupObjAnimDur)
        .SetOnComplete([self = engine::Ref<PickupPlaceScript>(this)] {
            if (self) self->EnablePlacerAfterTween();
        });
    // Read after the object got its new parent, so both ends of the turn are local to the hand.
    const glm::quat from = target->transform()->localRotation();
    const glm::quat to = engine::Mathf::FromEuler(pickable->rotationOnCam);
    // Blends quaternions rather than euler angles, and slerp takes the shorter arc: from 350 to 10
    // degrees about one axis the object turns 20 degrees, not 340.
    engine::Tween::Value(target, 0.0f, 1.0f, pickupObjAnimDur,
                         [t = target->transform(), from, to](float k) { t->SetLocalRotation(glm::slerp(from, to, k)); });
    MoveHand(handDownY);
    SetHeldLayers(target);
    handItems[slot] = target;
    // The source Pickables makes OnRefreshHotbarItemSlot ignore this change. With another source
    // it would build a second object for the slot and destroy the one just picked up.
    if (HandInventory* hand = HandInventory::Registered())
        hand->AddItemToSlot(pickable->itemToPlace, target, slot, ItemChangeSource::Pickables);
    // Comes after the placer is enabled, because the place and rotation buttons depend on its
    // state.
    SetHoldingUI(true);
    PlaySound("pickup");
    co_await engine::Wait::EndOfFrame();
}

// Ends both a pick-up and a switch to a filled slot. The ghost is toggled on only now, when the
// object has reached its pose in the hand.
void PickupPlaceScript::EnablePlacerAfterTween()
{
    CanPickupThrowSwitch = true;
    if (PlacementGhost* placer = objPlacerScript()) placer->Toggle(true);
}

// Records the layers before overwriting them, since RestoreLayersRoutine has no other source for
// the old values. The body becomes kinematic so that physics does not pull the object out of the
// hand.
void PickupPlaceScript::SetHeldLayers(engine::GameObject* object)
{
    if (auto* pickable = object->GetComponent<PickablesScript>()) pickable->SetListLayers();
    for (engine::Transform* t : object->GetComponentsInChildren<engine::Transform>(true)) t->gameObject()->SetLayer(kHeldLayer);
    if (auto* body = object->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
}

// Gives a released object its recorded layers back after one physics step; the Ref covers an
// object destroyed during that wait. Layers are matched by index, so the walk here must stay the
// same as in SetListLayers. If children were added or removed meanwhile, the shorter of the two
// lists sets the end, and with nothing recorded the layers stay as they are.
engine::Routine PickupPlaceScript::RestoreLayersRoutine(engine::Ref<engine::GameObject> object)
{
    co_await engine::Wait::PhysicsStep();
    if (!object) co_return;
    auto* pickable = object->GetComponent<PickablesScript>();
    if (!pickable) co_return;
    const auto all = object->GetComponentsInChildren<engine::Transform>(true);
    for (std::size_t i = 0; i < all.size() && i < pickable->ObjLayers.size(); ++i) all[i]->gameObject()->SetLayer(pickable->ObjLayers[i]);
    pickable->ClearListLayers();
}

void PickupPlaceScript::SetHoldingUI(bool holding)
{
    // Throwing, placing and releasing call this before heldObject is cleared, so a listener should
    // go by the value passed and not by the held object.
    onPickup.Invoke(holding);
    Show(throwUIMobile, holding);
    PlacementGhost* placer = objPlacerScript();
    const bool ready = holding && placer && placer->PlacerEnabled() && placer->isOnSurface();
    Show(placeUIMobile, ready && !placer->isGhostColliding());
    Show(rotationMobile, ready);
}

// Moves the hand vertically and keeps its x and z. Without a hand object the callback runs at
// once, because TrySwitchItem relies on it to show the next object and to open the gate again.
// Ignoring the time scale lets the move finish while game time is stopped.
void PickupPlaceScript::MoveHand(float y, std::function<void()> onDone)
{
    if (!handObject) {
        if (onDone) onDone();
        return;
    }
    glm::vec3 to = handObject->transform()->localPosition();
    to.y = y;
    engine::Tween::LocalPosition(handObject->transform(), to, handMoveDur).SetIgnoreTimeScale().SetOnComplete(std::move(onDone));
}

void PickupPlaceScript::MoveParent(float y, std::function<void()> onDone)
{
    if (!objectParent) {
        if (onDone) onDone();
        return;
    }
    glm::vec3 to = objectParent->localPosition();
    to.y = y;
    engine::Tween::LocalPosition(objectParent.get(), to, handMoveDur).SetIgnoreTimeScale().SetOnComplete(std::move(onDone));
}

// Selects a slot and swaps what the hand shows. The index changes at once, while heldObject
// follows only in ShowHeldObject, after the first half of the animation. Choosing the slot already
// selected does nothing; RefreshHeldItem gets around that on purpose.
void PickupPlaceScript::TrySwitchItem(int slot)
{
    if (slot < 0 || slot >= kSlots || !CanPickupThrowSwitch || !canSwitchItem || slot == CurrSelectedItemIdx) return;
    CanPickupThrowSwitch = false;
    CurrSelectedItemIdx = slot;
    if (PlacementGhost* placer = objPlacerScript()) {
        placer->SetPlacerEnabled(false);
        placer->Toggle(false);
    }
    engine::Ref<engine::GameObject> next = handItems[slot];
    engine::Ref<engine::GameObject> old = heldObject;
    engine::Ref<PickupPlaceScript> self(this);
    // Stops a parent move still under way, so that two tweens do not drive the same position.
    if (objectParent) engine::Tween::CancelAll(objectParent->gameObject());
    // From an empty hand, the hand itself goes down before the next object appears. With an object
    // in the hand, the parent moves away first and the old object is hidden there, out of the way
    // of the new one.
    if (!old) {
        if (handObject) engine::Tween::CancelAll(handObject.get());
        MoveParent(heldItemMoveY);
        MoveHand(handDownY, [self, next] {
            if (self) self->ShowHeldObject(next.get());
        });
    } else {
        MoveParent(heldItemMoveY, [self, old, next] {
            if (!self) return;
            if (old) old->SetActive(false);
            self->ShowHeldObject(next.get());
        });
    }
    SetHoldingUI(static_cast<bool>(next));
    RefreshHotbarSelection();
}

// Second half of a switch. With no object the hand returns to rest and the gate opens when it
// arrives; with one, the placer is given the item and the gate opens when the parent is back at
// height 0.
void PickupPlaceScript::ShowHeldObject(engine::GameObject* object)
{
    engine::Ref<PickupPlaceScript> self(this);
    if (!object) {
        MoveHand(handRestY, [self] {
            if (self) self->CanPickupThrowSwitch = true;
        });
        MoveParent(0.0f);
    } else {
        object->SetActive(true);
        PickablesScript* pickable = PickableOf(object);
        if (PlacementGhost* placer = objPlacerScript(); placer && pickable) {
            placer->SetObjectToPlace(pickable->itemToPlace, object);
            placer->SetPlacerEnabled(true);
        }
        MoveParent(0.0f, [self] {
            if (self) self->EnablePlacerAfterTween();
        });
    }
    heldObject = object;
    if (auto* interact = engine::Object::FindObjectOfType<PlayerInteractScript>()) interact->ClearGiveItemInteraction();
}

void PickupPlaceScript::RefreshHotbarSelection()
{
    if (HotbarSlots* slots = HotbarSlots::Registered()) slots->SetSelected(CurrSelectedItemIdx);
}

// Wraps past the last slot to 0, and PrevItem wraps from 0 to kSlots - 1. With nothing selected
// (-1), the next slot is 0 and the previous one is the last.
int PickupPlaceScript::NextItem() const { return CurrSelectedItemIdx + 1 >= kSlots ? 0 : CurrSelectedItemIdx + 1; }

int PickupPlaceScript::PrevItem() const { return CurrSelectedItemIdx - 1 < 0 ? kSlots - 1 : CurrSelectedItemIdx - 1; }

// Releases the held object with an impulse along the view. The tutorial test comes first, so its
// notice shows even with an empty hand. The throw is also refused while another move runs, at a
// blocked view angle, or with an obstacle close ahead.
void PickupPlaceScript::ThrowHeldObj()
{
    const TutorialState* tutorial = TutorialState::Registered();
    if (tutorial && tutorial->IsInTutorial()) {
        if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddBanner("finish-tutorial-first", "", true, {}, 3.0f);
        return;
    }
    if (!heldObject || !CanPickupThrowSwitch || !playerCamera) return;
    engine::Transform* cam = playerCamera->transform();
    // Brings the pitch into 0 to 360 before the test, since fmod keeps the sign: -30 becomes 330,
    // which is above 270 and passes. Angles between disableThrowMaxXLookAngle and 270 are refused.
    float pitch = std::fmod(cam->eulerAngles().x, 360.0f);
    if (pitch < 0.0f) pitch += 360.0f;
    if (!(pitch <= disableThrowMaxXLookAngle || pitch > 270.0f)) return;
    if (engine::Physics::Raycast(cam->position(), cam->forward(), disableThrowRaycastDist, static_cast<std::uint32_t>(detectThrowLayers)))
        return;
    if (PlacementGhost* placer = objPlacerScript()) {
        placer->Toggle(false);
        placer->SetPlacerEnabled(false);
    }
    // Kept in a local because RemoveCurrentlyHeldItem clears heldObject, while the object is still
    // needed for Thrown at the end.
    engine::GameObject* object = heldObject.get();
    PickablesScript* pickable = PickableOf(object);
    engine::Transform* parent = PlacedObjectStorage::GroundParent();
    object->transform()->SetParent(parent, true);
    object->transform()->SetPosition(cam->position() + cam->forward());
    // Stands the object upright and turns it to face the player: a camera yaw of 90 gives the
    // object a yaw of -90. Wall objects are left out and keep their rotation.
    if (!(pickable && pickable->itemToPlace && pickable->itemToPlace->isWallObject))
        object->transform()->SetEulerAngles({0.0f, cam->eulerAngles().y - 180.0f, 0.0f});
    if (auto* body = object->GetComponent<engine::Rigidbody>()) {
        // SetHeldLayers made the body kinematic, and a kinematic body does not react to forces, so
        // this must come before AddForce.
        body->SetIsKinematic(false);
        body->SetConstraints(engine::RigidbodyConstraints::None);
        body->AddForce(cam->forward() * throwForce, engine::ForceMode::Impulse);
    }
    StartRoutine(RestoreLayersRoutine(object));
    MoveHand(handRestY);
    SetHoldingUI(false);
    RemoveCurrentlyHeldItem();
    PlaySound("throw");
    if (pickable) pickable->Thrown();
}

// Finishes a placement by emptying the hand. The object given as placed gets its layers back and
// reports itself; when it is null, the hand and the slot are still cleared. The kinematic flag
// goes to the held object's body, so it must be set before heldObject is reset.
void PickupPlaceScript::PlaceObject(engine::GameObject* placed, bool kinematic)
{
    if (heldObject)
        if (auto* body = heldObject->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(kinematic);
    if (PlacementGhost* placer = objPlacerScript()) {
        placer->Toggle(false);
        placer->SetPlacerEnabled(false);
    }
    if (placed) {
        StartRoutine(RestoreLayersRoutine(placed));
        if (auto* pickable = PickableOf(placed)) pickable->Placed();
    }
    MoveHand(handRestY);
    SetHoldingUI(false);
    RemoveCurrentlyHeldItem();
    PlaySound("Place");
}

// Clears the inventory entry, the slot and heldObject, but leaves the object itself alone.
// Throwing and placing depend on that, as their object lives on; callers that want it gone destroy
// it themselves first.
void PickupPlaceScript::RemoveCurrentlyHeldItem()
{
    const int slot = CurrSelectedItemIdx;
    if (slot >= 0 && slot < kSlots) {
        if (HandInventory* hand = HandInventory::Registered()) hand->DestroyItem(slot, ItemChangeSource::Pickables);
        handItems[slot].Reset();
    }
    heldObject.Reset();
}

void PickupPlaceScript::DestroyCurrHeldItem()
{
    engine::GameObject* object = GetCurrHeldItem();
    if (!object) return;
    engine::Object::Destroy(object);
    RemoveCurrentlyHeldItem();
    // Selects the now empty slot again, which brings the hand back to rest.
    RefreshHeldItem();
}

// Runs the switch animation again for the slot already selected. With slot 2, the index becomes
// -1, so TrySwitchItem(2) no longer sees an unchanged slot. The gate is forced open because a move
// may still be running when the inventory changes.
void PickupPlaceScript::RefreshHeldItem()
{
    const int slot = CurrSelectedItemIdx;
    CurrSelectedItemIdx = -1;
    CanPickupThrowSwitch = true;
    TrySwitchItem(slot);
}

void PickupPlaceScript::ReleaseHeldObj(const std::string& sound)
{
    if (heldObject) engine::Object::Destroy(heldObject.get());
    HideItemNamePopup();
    if (PlacementGhost* placer = objPlacerScript()) {
        placer->Toggle(false);
        placer->SetPlacerEnabled(false);
    }
    SetHoldingUI(false);
    RemoveCurrentlyHeldItem();
    PlaySound(sound.empty() ? "place" : sound);
}

// Reads the selected slot, not heldObject. During a switch this is already the next object, while
// heldObject is still the old one.
engine::GameObject* PickupPlaceScript::GetCurrHeldItem() const
{
    const int slot = CurrSelectedItemIdx;
    return slot >= 0 && slot < kSlots ? handItems[slot].get() : nullptr;
}

std::shared_ptr<BuildSystem::BuildItem> PickupPlaceScript::GetCurrHeldItemData() const
{
    PickablesScript* pickable = PickableOf(GetCurrHeldItem());
    return pickable ? pickable->itemToPlace : nullptr;
}

IItemProperties* PickupPlaceScript::GetCurrHeldItemProperty() const
{
    engine::GameObject* object = GetCurrHeldItem();
    return object ? object->GetComponent<IItemProperties>() : nullptr;
}

void PickupPlaceScript::SetActiveHotbar(bool active) { Show(hotbar, active); }

// Hides the hotbar and blocks switching together, unlike SetActiveHotbar, which changes only what
// is seen.
void PickupPlaceScript::SetEnableSwitchItem(bool enable)
{
    Show(hotbar, enable);
    canSwitchItem = enable;
}

// Builds the hand object for an inventory entry, or returns null when the entry has no item or no
// prefab. The item properties are set before the object is shown and before OnLoadedAsHandItem, so
// listeners find them in place. SetHeldLayers records the prefab's layers, which a later throw or
// placement restores.
engine::GameObject* PickupPlaceScript::CreateHandObject(const ItemDataRuntime& slot, bool selected)
{
    auto prefab = slot.ItemData ? slot.ItemData->Prefab() : nullptr;
    if (!prefab) return nullptr;
    engine::GameObject* object = prefab->Instantiate(objectParent.get());
    if (!object) return nullptr;
    if (auto* properties = object->GetComponent<IItemProperties>()) properties->SetItemProperties(slot.ItemProperties);
    SetHeldLayers(object);
    if (auto* pickable = PickableOf(object)) {
        object->transform()->SetLocalPosition(pickable->positionOnCam);
        object->transform()->SetLocalEulerAngles(pickable->rotationOnCam);
    }
    object->SetActive(selected);
    if (auto* pickable = PickableOf(object)) pickable->OnLoadedAsHandItem.Invoke();
    return object;
}

void PickupPlaceScript::OnRefreshHotbarItemSlot(int slot, ItemChangeSource source)
{
    // Changes with the source Pickables come from this class, which has already updated the slot
    // itself.
    if (source == ItemChangeSource::Pickables || slot < 0 || slot >= kSlots) return;
    HandInventory* hand = HandInventory::Registered();
    if (!hand) return;
    auto& slots = hand->ListHandItem();
    // An entry that is empty or beyond the end of the list gives null, which clears the slot.
    engine::GameObject* made = slot < static_cast<int>(slots.size()) && !slots[slot].IsEmpty()
                                   ? CreateHandObject(slots[slot], slot == CurrSelectedItemIdx)
                                   : nullptr;
    if (handItems[slot]) engine::Object::Destroy(handItems[slot].get());
    handItems[slot] = made;
    // Must follow the assignment above, because the switch takes the object to show from
    // handItems.
    if (slot == CurrSelectedItemIdx) RefreshHeldItem();
}

// Follows an item dragged between inventory slots. A move within the hand swaps the existing
// objects instead of building new ones. When only one side is the hand, that slot is rebuilt from
// the inventory; moves that do not touch the hand are ignored.
void PickupPlaceScript::OnMovedItemSlot(InventoryType from, int fromSlot, InventoryType to, int toSlot)
{
    if (from == InventoryType::Hand && to == InventoryType::Hand) {
        if (fromSlot < 0 || fromSlot >= kSlots || toSlot < 0 || toSlot >= kSlots) return;
        std::swap(handItems[fromSlot], handItems[toSlot]);
        // Hides whatever now lies in a slot that is not selected. If slot 0 is selected and its
        // item moves to slot 3, the object that was in the hand goes dark in slot 3, and
        // RefreshHeldItem shows what came into slot 0.
        for (int s : {fromSlot, toSlot})
            if (s != CurrSelectedItemIdx && handItems[s]) handItems[s]->SetActive(false);
        if (fromSlot == CurrSelectedItemIdx || toSlot == CurrSelectedItemIdx) RefreshHeldItem();
    } else if (from == InventoryType::Hand) {
        OnRefreshHotbarItemSlot(fromSlot, ItemChangeSource::Inventory);
    } else if (to == InventoryType::Hand) {
        OnRefreshHotbarItemSlot(toSlot, ItemChangeSource::Inventory);
    }
}

// Fills the slots from the inventory once; later changes come through the inventory events. The
// loaded flag is set only after an inventory was found, so a call made too early can be repeated.
void PickupPlaceScript::LoadObjectsInHand()
{
    if (handObjectsLoaded) return;
    HandInventory* hand = HandInventory::Registered();
    if (!hand) return;
    handObjectsLoaded = true;
    const auto& slots = hand->ListHandItem();
    for (int slot = 0; slot < kSlots; ++slot) {
        if (handItems[slot]) engine::Object::Destroy(handItems[slot].get());
        // Every object starts hidden, and the switch to slot 0 at the end shows the first.
        handItems[slot] = slot < static_cast<int>(slots.size()) ? CreateHandObject(slots[slot], false) : nullptr;
    }
    heldObject.Reset();
    // With index -1 and an open gate, TrySwitchItem(0) does not take slot 0 for the one already
    // selected.
    CurrSelectedItemIdx = -1;
    CanPickupThrowSwitch = true;
    TrySwitchItem(0);
}

void PickupPlaceScript::PlaySound(const std::string& name)
{
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(name);
}

// The names in quotes are separate from the C++ names: renaming a member here does not change the
// name it is registered under.
void PickupPlaceScript::Register()
{
    engine::TypeRegistry::Component<PickupPlaceScript>("PickupPlaceScript")
        .Field("playerCamera", &PickupPlaceScript::playerCamera)
        .Field("raycastLayerMask", &PickupPlaceScript::raycastLayerMask)
        .Field("pickupLayers", &PickupPlaceScript::pickupLayers)
        .Field("raycastDist", &PickupPlaceScript::raycastDist)
        .Field("objectParent", &PickupPlaceScript::objectParent)
        .Field("CurrSelectedItemIdx", &PickupPlaceScript::CurrSelectedItemIdx)
        .Field("detectThrowLayers", &PickupPlaceScript::detectThrowLayers)
        .Field("throwForce", &PickupPlaceScript::throwForce)
        .Field("disableThrowRaycastDist", &PickupPlaceScript::disableThrowRaycastDist)
        .Field("disableThrowMaxXLookAngle", &PickupPlaceScript::disableThrowMaxXLookAngle)
        .Field("handObject", &PickupPlaceScript::handObject)
        .Field("handMoveDur", &PickupPlaceScript::handMoveDur)
        .Field("handDownY", &PickupPlaceScript::handDownY)
        .Field("heldItemMoveY", &PickupPlaceScript::heldItemMoveY)
        .Field("pickupObjAnimDur", &PickupPlaceScript::pickupObjAnimDur)
        .Field("handRestY", &PickupPlaceScript::handRestY)
        .Field("crosshair", &PickupPlaceScript::crosshair)
        .Field("itemNameText", &PickupPlaceScript::itemNameText)
        .Field("itemNamePopupAnim", &PickupPlaceScript::itemNamePopupAnim)
        .Field("holdingObjectHintPC", &PickupPlaceScript::holdingObjectHintPC)
        .Field("placeUIMobile", &PickupPlaceScript::placeUIMobile)
        .Field("throwUIMobile", &PickupPlaceScript::throwUIMobile)
        .Field("rotationMobile", &PickupPlaceScript::rotationMobile)
        .Field("pickupButtonMobile", &PickupPlaceScript::pickupButtonMobile)
        .Field("hotbar", &PickupPlaceScript::hotbar)
        .Field("onPickup", &PickupPlaceScript::onPickup)
        .Method("TryPickupOrPlace", &PickupPlaceScript::TryPickupOrPlace)
        .Method("ThrowHeldObj", &PickupPlaceScript::ThrowHeldObj)
        .Method("TrySwitchItem", &PickupPlaceScript::TrySwitchItem)
        .Method("ReleaseHeldObj", &PickupPlaceScript::ReleaseHeldObj)
        .Method("DestroyCurrHeldItem", &PickupPlaceScript::DestroyCurrHeldItem)
        .Method("RemoveCurrentlyHeldItem", &PickupPlaceScript::RemoveCurrentlyHeldItem)
        .Method("RefreshHeldItem", &PickupPlaceScript::RefreshHeldItem)
        .Method("LoadObjectsInHand", &PickupPlaceScript::LoadObjectsInHand)
        .Method("SetActiveHotbar", &PickupPlaceScript::SetActiveHotbar)
        .Method("SetEnableSwitchItem", &PickupPlaceScript::SetEnableSwitchItem);
}
