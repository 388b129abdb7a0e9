/*
 * Gives the rest of the game one place to steer the player: lock movement or look, teleport, swap
 * cameras, hide the HUD or the hand, and change the view distance. Most of these calls hold no
 * state of their own; they null-check a linked object and pass the value on, so a missing link
 * makes that part of the call do nothing. Each frame the update sends input to the held-item code
 * when the player may act, then tints the crouch and sprint icons from the movement controller's
 * flags. The input locks in GameInputManager decide which of those steps run, and without that
 * manager nothing is locked.
 */
#include "game/player/controller/PlayerScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/core/GameInputManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/interface/PlacementGhost.h"
#include "game/player/controller/InputManager.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/PlayerMovement.h"
#include "game/player/controller/SmoothLook.h"
#include "game/player/held/PickupPlaceScript.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/ui/screens/SettingsScript.h"
#include "game/ui/screens/UIScreenKey.h"
#include "game/ui/screens/UIScreenRegistry.h"

namespace {

// Icon tint for the inactive state; a multiplying tint of white leaves the image's own colours
// unchanged.
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

// References already set are kept; only empty ones are looked up on this same game object. The
// input manager is stored here too, but SetLook and RouteHandInput ask for the instance again on
// each call, so they don't depend on it existing this early.
void PlayerScript::OnSingletonInit()
{
    if (!playerCamera) playerCamera = gameObject()->GetComponent<engine::Camera>();
    if (!pickupScript) pickupScript = gameObject()->GetComponent<PickupPlaceScript>();
    if (!playerInteractScript) playerInteractScript = gameObject()->GetComponent<PlayerInteractScript>();
    inputManager = Trekkor::InputManager::instance();
    controlsJoin_.Join(this);
    arrivalJoin_.Join(this);
    viewJoin_.Join(this);
    locationJoin_.Join(this);
}

engine::Transform* PlayerScript::PlayerTransform() { return playerMovementScript ? playerMovementScript->transform() : nullptr; }

void PlayerScript::OnStart()
{
    SetLook(true);
    const GameInputManager* flags = GameInputManager::HasInstance() ? GameInputManager::Instance() : nullptr;
    // The cursor starts visible only if something already holds the cursor lock; with no manager
    // it starts hidden and locked.
    SetCursor(flags && flags->IsHeld(InputLock::Cursor));
}

// Both flags are overwritten, so passing true also turns jumping on if it had been switched off
// separately. Crouching, dashing and leaning have their own flags and are not changed here.
void PlayerScript::SetPlayerCanMove(bool canMove)
{
    if (!playerMovementScript || !playerMovementScript->controller) return;
    playerMovementScript->controller->movementDisabled = !canMove;
    playerMovementScript->controller->allowJumping = canMove;
}

void PlayerScript::SetLook(bool canLook)
{
    if (Trekkor::InputManager* input = Trekkor::InputManager::instance()) input->disableMouseLook = !canLook;
}

// The position is for the body's centre, unless snapToGround finds ground; then only x and z are
// kept and y is worked out from the hit. If the ray hits nothing, or there is no controller, the
// given position is used as it is.
void PlayerScript::TeleportPlayer(glm::vec3 position, glm::vec3 euler, bool rotate, bool snapToGround)
{
    Trekkor::Player* player = playerMovementScript.get();
    if (!player) return;
    Trekkor::PlayerMovement* controller = player->controller.get();
    if (snapToGround && controller) {
        engine::RaycastHit hit;
        // Starting 0.25 above lets a target lying exactly on the floor, or slightly under it,
        // still hit that floor. With a length of 5 the ray reaches 4.75 below the target.
        const glm::vec3 origin = position + glm::vec3(0.0f, 0.25f, 0.0f);
        if (engine::Physics::Raycast(origin, {0.0f, -1.0f, 0.0f}, hit, 5.0f, static_cast<std::uint32_t>(controller->groundMask),
                                     engine::QueryTriggerInteraction::Ignore)) {
            // Lifts the centre half a capsule above the ground so the feet touch it. With height
            // 2.0, scale 1 and a hit at y = 3.0, the body goes to y = 4.0. The height is the
            // capsule's current one, so a crouched 1.25 gives 3.625.
            const float height = controller->capsule ? controller->capsule->height() : 0.0f;
            position.y = hit.point.y + height * 0.5f * transform()->localScale().y;
        }
    }
    // The body takes the heading too, so the look's later re-basing on the body keeps the arrival facing.
    if (rotate) player->Teleport(position, engine::Mathf::FromEuler({0.0f, euler.y, 0.0f}));
    else player->Teleport(position);
    // The body got only the yaw, which keeps it upright; the pitch in euler.x goes to the look
    // alone. euler.z is ignored.
    if (rotate && player->smoothLook) player->smoothLook->SetRotation(euler.x, euler.y);
}

void PlayerScript::SetCursor(bool visible)
{
    engine::Cursor::SetLockState(visible ? engine::Cursor::LockMode::None : engine::Cursor::LockMode::Locked);
    engine::Cursor::SetVisible(visible);
}

// Sets every listed object to the same state, so one that was hidden on its own beforehand is
// shown again by true.
void PlayerScript::SetHudVisible(bool visible)
{
    for (auto& object : toggleF1Objects)
        if (object) object->SetActive(visible);
}

void PlayerScript::SetCameras(bool enabled)
{
    for (auto& camera : mainCameras)
        if (camera) camera->SetEnabled(enabled);
}

// The main cameras always get the opposite state of the dialogue objects. They are disabled as
// components, so their game objects stay active.
void PlayerScript::SetDialogueCam(bool on)
{
    if (dialogueCamera) dialogueCamera->SetActive(on);
    if (dialogueVirtualCam) dialogueVirtualCam->SetActive(on);
    SetCameras(!on);
}

void PlayerScript::OverrideCameraViewDistance(float distance)
{
    if (!playerCamera) return;
    // Exactly -1 means "go back to the player's setting"; any other value is used directly as the
    // far plane.
    if (distance != -1.0f) {
        playerCamera->farClipPlane = distance;
        return;
    }
    auto* settings = dynamic_cast<SettingsScript*>(UIScreenRegistry::Find(UIScreenKey::Settings));
    OfflineDataManager* store = OfflineDataManager::HasInstance() ? OfflineDataManager::Instance() : nullptr;
    if (!settings || !store) return;
    // The saved level picks one of three distances held by the settings screen. A level outside 0
    // to 2 leaves the current far plane, including an earlier override, in place.
    switch (store->viewDistance) {
    case 0: playerCamera->farClipPlane = settings->camFarClipHighMobile; break;
    case 1: playerCamera->farClipPlane = settings->camFarClipLowMobile; break;
    case 2: playerCamera->farClipPlane = settings->camFarClipSuperLowMobile; break;
    default: break;
    }
}

void PlayerScript::SetObjectDuringTimeline(bool active)
{
    for (auto& object : objectsToDeactivateDuringTimeline)
        if (object) object->SetActive(active);
}

void PlayerScript::SetPlayerHandVisible(bool visible)
{
    if (mainPlayerHand) mainPlayerHand->SetActive(visible);
    if (pickupScript && pickupScript->objectParent) pickupScript->objectParent->gameObject()->SetActive(visible);
}

// TeleportPlayer reads this same scale when it places the capsule on the ground, so set the scale
// before a snapping teleport.
void PlayerScript::SetPlayerScale(float scale) { transform()->SetLocalScale({scale, scale, scale}); }

void PlayerScript::RefreshHeldItem()
{
    if (pickupScript) pickupScript->RefreshHeldItem();
}

void PlayerScript::SetLookSensitivity(float sensitivity)
{
    if (playerMovementScript && playerMovementScript->smoothLook) playerMovementScript->smoothLook->sensitivityMouse = sensitivity;
}

// Empty entries are skipped, so the result can be shorter than mainCameras and its indexes need
// not match. The pointers are not owned by the caller.
std::vector<engine::Camera*> PlayerScript::MainCameras() const
{
    std::vector<engine::Camera*> cameras;
    for (const auto& camera : mainCameras)
        if (camera) cameras.push_back(camera.get());
    return cameras;
}

void PlayerScript::OnUpdate()
{
    // While time is stopped no input is handled, but the icons are still refreshed.
    if (engine::Time::timeScale() != 0.0f) {
        const GameInputManager* flags = GameInputManager::HasInstance() ? GameInputManager::Instance() : nullptr;
        // A HUD hidden by itself (no cutscene, screen or look lock) also keeps the icons as they are.
        if (flags && !flags->MayPlayerAct() && flags->MayPlayerLook() && !flags->IsInTimelineCutscene()) return;
        if (!flags || flags->MayPlayerAct()) {
            RouteHandInput();
            // The first object alone decides the direction of the toggle, and the whole list then
            // follows it, which brings objects that had drifted apart back into step.
            if (engine::InputSystem::GetKeyDown("<Keyboard>/f1") && !toggleF1Objects.empty())
                SetHudVisible(!(toggleF1Objects.front() && toggleF1Objects.front()->activeSelf()));
        }
    }
    RefreshIcons();
}

// The first part is a single else-if chain, so at most one hand action happens per frame, in the
// order pickup, drop, item change, direct selection.
void PlayerScript::RouteHandInput()
{
    Trekkor::InputManager* input = Trekkor::InputManager::instance();
    PickupPlaceScript* hand = pickupScript.get();
    if (!input || !hand) return;
    using Id = Trekkor::InputManager::ActionNames;
    const engine::InputAction* pickup = input->pickupAction();
    if (pickup && pickup->WasPressedThisFrame()) {
        hand->TryPickupOrPlace();
    } else if (input->WasPerformed(Id::Drop)) {
        hand->ThrowHeldObj();
    } else if (const float change = input->GetItemChangeInput(); change != 0.0f) {
        // A negative change moves to the next item and a positive one to the previous.
        hand->TrySwitchItem(change < 0.0f ? hand->NextItem() : hand->PrevItem());
    } else if (const int select = input->GetSelectItemInput(); select != -1) {
        // Selection input counts from 1 while the hand's slots count from 0, so input 3 switches
        // to slot 2; -1 means nothing was selected.
        hand->TrySwitchItem(select - 1);
    }
    // Reached whichever branch ran above, so canPlace is asked after this frame's pickup, drop or
    // switch. The snap reacts to a performed action, while the other two turn the object for as
    // long as their buttons are pressed.
    PlacementGhost* placer = hand->objPlacerScript();
    if (!placer || !placer->canPlace()) return;
    if (input->WasPerformed(Id::RotatePickup)) placer->SnapRotate();
    if (input->IsPressed(Id::RotatePositive)) placer->TryAddRotation(true);
    if (input->IsPressed(Id::RotateNegative)) placer->TryAddRotation(false);
}

void PlayerScript::RefreshIcons()
{
    Trekkor::PlayerMovement* controller = playerMovementScript ? playerMovementScript->controller.get() : nullptr;
    if (!controller) return;
    if (crouchIcon) crouchIcon->SetColor(controller->crouched ? crouchSprintIconActiveColor : kWhite);
    // Follows the sprint request, not sprintActive, so the icon stays lit while sprint is
    // requested but the body is in the air.
    if (sprintIcon) sprintIcon->SetColor(controller->sprint ? crouchSprintIconActiveColor : kWhite);
}

// The strings are the names under which fields and methods are registered, so renaming a member in
// code need not change them. TeleportPlayer, SetHudVisible, RefreshHeldItem and SetLookSensitivity
// are not registered here by name.
void PlayerScript::Register()
{
    auto type = engine::TypeRegistry::Component<PlayerScript>("PlayerScript");
    SingletonSceneSpecific<PlayerScript>::Describe(type);
    type.Field("playerCamera", &PlayerScript::playerCamera)
        .Field("pickupScript", &PlayerScript::pickupScript)
        .Field("playerInteractScript", &PlayerScript::playerInteractScript)
        .Field("mainPlayerHand", &PlayerScript::mainPlayerHand)
        .Field("animationHandUp", &PlayerScript::animationHandUp)
        .Field("animationHandDown", &PlayerScript::animationHandDown)
        .Field("playerMovementScript", &PlayerScript::playerMovementScript)
        .Field("crouchSprintIconActiveColor", &PlayerScript::crouchSprintIconActiveColor)
        .Field("crouchIcon", &PlayerScript::crouchIcon)
        .Field("sprintIcon", &PlayerScript::sprintIcon)
        .Field("dialogueCamera", &PlayerScript::dialogueCamera)
        .Field("dialogueVirtualCam", &PlayerScript::dialogueVirtualCam)
        .Field("mainCameras", &PlayerScript::mainCameras)
        .Field("objectsToDeactivateDuringTimeline", &PlayerScript::objectsToDeactivateDuringTimeline)
        .Field("toggleF1Objects", &PlayerScript::toggleF1Objects)
        .Field("isEditorCursorToggleEnabled", &PlayerScript::isEditorCursorToggleEnabled)
        .Method("SetPlayerCanMove", &PlayerScript::SetPlayerCanMove)
        .Method("SetLook", &PlayerScript::SetLook)
        .Method("SetCursor", &PlayerScript::SetCursor)
        .Method("SetCameras", &PlayerScript::SetCameras)
        .Method("SetDialogueCam", &PlayerScript::SetDialogueCam)
        .Method("OverrideCameraViewDistance", &PlayerScript::OverrideCameraViewDistance)
        .Method("SetObjectDuringTimeline", &PlayerScript::SetObjectDuringTimeline)
        .Method("SetPlayerHandVisible", &PlayerScript::SetPlayerHandVisible)
        .Method("SetPlayerScale", &PlayerScript::SetPlayerScale);
}
