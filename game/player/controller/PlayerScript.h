#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/SingletonSceneSpecific.h"
#include "game/interface/PlayerArrival.h"
#include "game/interface/PlayerControls.h"
#include "game/interface/PlayerLocation.h"
#include "game/interface/PlayerView.h"
#include "game/ui/animation/LTAnimationData.h"

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Camera;
class Image;
} // namespace engine
namespace Trekkor {
class InputManager;
class Player;
} // namespace Trekkor
class PickupPlaceScript;
class PlayerInteractScript;

// The one place through which the game reaches the player: movement and look locks, teleports,
// the cursor, cameras, view distance, objects hidden during timelines and the hand's input.
class PlayerScript : public SingletonSceneSpecific<PlayerScript>,
                     public PlayerControls,
                     public PlayerArrival,
                     public PlayerLocation,
                     public PlayerView {
public:
    // The first-person camera; taken from the same object when unset.
    engine::Ref<engine::Camera> playerCamera;
    // The hand; taken from the same object when unset.
    engine::Ref<PickupPlaceScript> pickupScript;
    // Interaction targeting; taken from the same object when unset.
    engine::Ref<PlayerInteractScript> playerInteractScript;
    // The input-action holder, cached at creation.
    engine::Ref<Trekkor::InputManager> inputManager;
    // The visible hand model.
    engine::Ref<engine::GameObject> mainPlayerHand;
    // Hand raise preset.
    LTAnimationData animationHandUp;
    // Hand lower preset.
    LTAnimationData animationHandDown;
    // The first-person controller.
    engine::Ref<Trekkor::Player> playerMovementScript;
    // Colour of an active crouch or sprint icon.
    glm::vec4 crouchSprintIconActiveColor{1.0f, 1.0f, 1.0f, 1.0f};
    // HUD crouch icon.
    engine::Ref<engine::Image> crouchIcon;
    // HUD sprint icon.
    engine::Ref<engine::Image> sprintIcon;
    // Camera used during NPC dialogue.
    engine::Ref<engine::GameObject> dialogueCamera;
    // The camera rig object that drives the dialogue camera.
    engine::Ref<engine::GameObject> dialogueVirtualCam;
    // The cameras of normal play.
    std::vector<engine::Ref<engine::Camera>> mainCameras;
    // Hidden while a timeline plays.
    std::vector<engine::Ref<engine::GameObject>> objectsToDeactivateDuringTimeline;
    // Shown or hidden together by the F1 key.
    std::vector<engine::Ref<engine::GameObject>> toggleF1Objects;
    // Carried in the scene data.
    bool isEditorCursorToggleEnabled = false;

    // Stops (false) or allows (true) walking and jumping.
    void SetPlayerCanMove(bool canMove) override;
    // Stops (false) or allows (true) the mouse and stick look.
    void SetLook(bool canLook) override;
    // Puts the player at a position, optionally turned to the euler pitch and yaw and snapped onto
    // the ground below; the body arrives at rest.
    void TeleportPlayer(glm::vec3 position, glm::vec3 euler, bool rotate, bool snapToGround) override;
    // Shows and frees (true) or hides and locks (false) the cursor.
    void SetCursor(bool visible) override;
    // Shows or hides the F1 objects, the player's own HUD.
    void SetHudVisible(bool visible) override;
    // Enables or disables every main camera.
    void SetCameras(bool enabled);
    // Switches the dialogue camera on and the main cameras off, or back.
    void SetDialogueCam(bool on);
    // Sets the first-person camera's far clip; -1 applies the settings screen's distance of the saved level.
    void OverrideCameraViewDistance(float distance);
    // Shows or hides the objects listed for timelines.
    void SetObjectDuringTimeline(bool active);
    // Shows or hides the hand model and the holder of held objects.
    void SetPlayerHandVisible(bool visible);
    // Scales the player's object uniformly.
    void SetPlayerScale(float scale) override;
    // Re-shows the object in the hand's selected slot.
    void RefreshHeldItem() override;
    // Sets the mouse sensitivity of the controller's look.
    void SetLookSensitivity(float sensitivity) override;
    // The main cameras that exist.
    std::vector<engine::Camera*> MainCameras() const override;
    // The movement component's transform (null without one).
    engine::Transform* PlayerTransform() override;

    // Registers the type, its fields and methods.
    static void Register();

protected:
    void OnSingletonInit() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void RouteHandInput();
    void RefreshIcons();

    // Its registrations as the player's controls, arrival, view and location in use.
    Registration<PlayerControls>::Handle controlsJoin_;
    Registration<PlayerArrival>::Handle arrivalJoin_;
    Registration<PlayerView>::Handle viewJoin_;
    Registration<PlayerLocation>::Handle locationJoin_;
};
