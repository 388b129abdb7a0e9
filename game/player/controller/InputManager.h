#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace Trekkor {

// The named input actions of the game, read from an action-map asset (one per scene, on the player).
class InputManager : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The action names, in their fixed order.
    struct ActionNames {
        // Index of each action.
        enum Id {
            Movement,
            MouseLook,
            ControllerLook,
            Sprint,
            Jump,
            Crouch,
            Interact,
            Reload,
            Menu,
            LeanLeft,
            LeanRight,
            Slow,
            Dash,
            Drop,
            Fire,
            FireAlternative,
            Zoom,
            Holster,
            ItemChange,
            Item1Select,
            Item2Select,
            Item3Select,
            Item4Select,
            Item5Select,
            Item6Select,
            Item7Select,
            Item8Select,
            Item9Select,
            Submit,
            Cancel,
            InvestigateRotation,
            InvestigateZoom,
            Pickup,
            RotatePickup,
            RotatePositive,
            RotateNegative,
            Achievement,
            MonsterDex,
            QuestJournal,
            Inventory,
            MapScreen,
            Count
        };
        // The name of each action, by index.
        static constexpr std::array<std::string_view, Count> names = {"Movement",
                                                                      "Mouse Look",
                                                                      "Controller Look",
                                                                      "Sprint",
                                                                      "Jump",
                                                                      "Crouch",
                                                                      "Interact",
                                                                      "Reload",
                                                                      "Menu",
                                                                      "Lean Left",
                                                                      "Lean Right",
                                                                      "Slow",
                                                                      "Dash",
                                                                      "Drop",
                                                                      "Fire",
                                                                      "Fire Alternative",
                                                                      "Zoom",
                                                                      "Holster",
                                                                      "Item Change",
                                                                      "Item 1 Select",
                                                                      "Item 2 Select",
                                                                      "Item 3 Select",
                                                                      "Item 4 Select",
                                                                      "Item 5 Select",
                                                                      "Item 6 Select",
                                                                      "Item 7 Select",
                                                                      "Item 8 Select",
                                                                      "Item 9 Select",
                                                                      "Submit",
                                                                      "Cancel",
                                                                      "Investigate Rotation",
                                                                      "Investigate Zoom",
                                                                      "Pickup",
                                                                      "Rotate Pickup",
                                                                      "Rotate Positive",
                                                                      "Rotate Negative",
                                                                      "Achievement",
                                                                      "Monster Dex",
                                                                      "Quest Journal",
                                                                      "Inventory",
                                                                      "Map Screen"};
    };

    // Labels of special keys by control path.
    static const std::map<std::string, std::string>& keyNames();
    // The input manager of the current scene, or null.
    static InputManager* instance() { return instance_.get(); }
    // True when the most recent input event came from a gamepad.
    static bool isGamepad() { return isGamepad_; }

    // The action-map asset all actions come from.
    std::shared_ptr<engine::InputActionAsset> inputActions;
    // Reverses the vertical look input.
    bool invertVerticalLook = false;
    // The mouse part of the look input reads as zero.
    bool disableMouseLook = false;

    // The mouse look, or the controller look when the mouse is still; inverted vertically when set and allowed.
    virtual glm::vec2 GetLookInput(bool allowInvert = true) const;
    // True when the controller look is deflected.
    virtual bool LookIsGamepad() const;
    // The "Investigate Zoom" axis.
    virtual float GetInvestigateZoomInput() const;
    // The "Investigate Rotation" vector, inverted vertically when set and allowed.
    virtual glm::vec2 GetInvestigateRotationInput(bool allowInvert = true) const;
    // The "Movement" vector.
    glm::vec2 GetMovementInput() const { return Value(ActionNames::Movement); }
    // The slot 1 to 9 whose select action performed this frame, or -1.
    int GetSelectItemInput() const;
    // The "Item Change" axis: below 0 the next slot, above 0 the previous one.
    float GetItemChangeInput() const { return Value(ActionNames::ItemChange).x; }
    // Enables or disables every action.
    void SetActiveAllControls(bool active);

    // The action of a name id (null when the asset lacks it).
    engine::InputAction* action(ActionNames::Id id) const { return actions_[id]; }
    // True while the action is held.
    bool IsPressed(ActionNames::Id id) const { return actions_[id] && actions_[id]->IsPressed(); }
    // True when the action performed in this frame.
    bool WasPerformed(ActionNames::Id id) const { return actions_[id] && actions_[id]->WasPerformedThisFrame(); }
    // True when the action was released in this frame.
    bool WasReleased(ActionNames::Id id) const { return actions_[id] && actions_[id]->WasReleasedThisFrame(); }

    // The "Movement" action, or null.
    engine::InputAction* movementInputAction() const { return action(ActionNames::Movement); }
    // The "Mouse Look" action, or null.
    engine::InputAction* mouseLookInputAction() const { return action(ActionNames::MouseLook); }
    // The "Controller Look" action, or null.
    engine::InputAction* controllerLookInputAction() const { return action(ActionNames::ControllerLook); }
    // The "Sprint" action, or null.
    engine::InputAction* sprintInputAction() const { return action(ActionNames::Sprint); }
    // The "Jump" action, or null.
    engine::InputAction* jumpInputAction() const { return action(ActionNames::Jump); }
    // The "Crouch" action, or null.
    engine::InputAction* crouchInputAction() const { return action(ActionNames::Crouch); }
    // The "Interact" action, or null.
    engine::InputAction* interactInputAction() const { return action(ActionNames::Interact); }
    // The "Reload" action, or null.
    engine::InputAction* reloadInputAction() const { return action(ActionNames::Reload); }
    // The "Menu" action, or null.
    engine::InputAction* menuInputAction() const { return action(ActionNames::Menu); }
    // The "Lean Left" action, or null.
    engine::InputAction* leanLeftInputAction() const { return action(ActionNames::LeanLeft); }
    // The "Lean Right" action, or null.
    engine::InputAction* leanRightInputAction() const { return action(ActionNames::LeanRight); }
    // The "Slow" action, or null.
    engine::InputAction* slowInputAction() const { return action(ActionNames::Slow); }
    // The "Dash" action, or null.
    engine::InputAction* dashInputAction() const { return action(ActionNames::Dash); }
    // The "Drop" action, or null.
    engine::InputAction* dropInputAction() const { return action(ActionNames::Drop); }
    // The "Fire" action, or null.
    engine::InputAction* fireInputAction() const { return action(ActionNames::Fire); }
    // The "Fire Alternative" action, or null.
    engine::InputAction* fireAlternativeInputAction() const { return action(ActionNames::FireAlternative); }
    // The "Zoom" action, or null.
    engine::InputAction* zoomInputAction() const { return action(ActionNames::Zoom); }
    // The "Holster" action, or null.
    engine::InputAction* holsterInputAction() const { return action(ActionNames::Holster); }
    // The "Item Change" action, or null.
    engine::InputAction* itemChangeAction() const { return action(ActionNames::ItemChange); }
    // The "Item 1 Select" action, or null.
    engine::InputAction* item1Select() const { return action(ActionNames::Item1Select); }
    // The "Item 2 Select" action, or null.
    engine::InputAction* item2Select() const { return action(ActionNames::Item2Select); }
    // The "Item 3 Select" action, or null.
    engine::InputAction* item3Select() const { return action(ActionNames::Item3Select); }
    // The "Item 4 Select" action, or null.
    engine::InputAction* item4Select() const { return action(ActionNames::Item4Select); }
    // The "Item 5 Select" action, or null.
    engine::InputAction* item5Select() const { return action(ActionNames::Item5Select); }
    // The "Item 6 Select" action, or null.
    engine::InputAction* item6Select() const { return action(ActionNames::Item6Select); }
    // The "Item 7 Select" action, or null.
    engine::InputAction* item7Select() const { return action(ActionNames::Item7Select); }
    // The "Item 8 Select" action, or null.
    engine::InputAction* item8Select() const { return action(ActionNames::Item8Select); }
    // The "Item 9 Select" action, or null.
    engine::InputAction* item9Select() const { return action(ActionNames::Item9Select); }
    // The "Submit" action, or null.
    engine::InputAction* submitAction() const { return action(ActionNames::Submit); }
    // The "Cancel" action, or null.
    engine::InputAction* cancelAction() const { return action(ActionNames::Cancel); }
    // The "Investigate Rotation" action, or null.
    engine::InputAction* investigateRotationAction() const { return action(ActionNames::InvestigateRotation); }
    // The "Investigate Zoom" action, or null.
    engine::InputAction* investigateZoomAction() const { return action(ActionNames::InvestigateZoom); }
    // The "Pickup" action, or null.
    engine::InputAction* pickupAction() const { return action(ActionNames::Pickup); }
    // The "Rotate Pickup" action, or null.
    engine::InputAction* rotatePickupAction() const { return action(ActionNames::RotatePickup); }
    // The "Rotate Positive" action, or null.
    engine::InputAction* rotatePositiveAction() const { return action(ActionNames::RotatePositive); }
    // The "Rotate Negative" action, or null.
    engine::InputAction* rotateNegativeAction() const { return action(ActionNames::RotateNegative); }
    // The "Achievement" action, or null.
    engine::InputAction* achievementAction() const { return action(ActionNames::Achievement); }
    // The "Monster Dex" action, or null.
    engine::InputAction* monsterDexAction() const { return action(ActionNames::MonsterDex); }
    // The "Quest Journal" action, or null.
    engine::InputAction* questJournalAction() const { return action(ActionNames::QuestJournal); }
    // The "Inventory" action, or null.
    engine::InputAction* inventoryAction() const { return action(ActionNames::Inventory); }
    // The "Map Screen" action, or null.
    engine::InputAction* mapAction() const { return action(ActionNames::MapScreen); }

protected:
    // The "Controller Look" vector as read.
    virtual glm::vec2 GetControllerLookRaw() const { return Value(ActionNames::ControllerLook); }
    // The "Mouse Look" vector as read.
    virtual glm::vec2 GetMouseLookRaw() const { return Value(ActionNames::MouseLook); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    glm::vec2 Value(ActionNames::Id id) const { return actions_[id] ? actions_[id]->ReadValue() : glm::vec2(0.0f); }

    std::array<engine::InputAction*, ActionNames::Count> actions_{};
    engine::Connection deviceListener_;

    inline static engine::Ref<InputManager> instance_;
    inline static bool isGamepad_ = false;
};

} // namespace Trekkor
