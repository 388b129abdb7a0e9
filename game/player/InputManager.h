/*
 * Gives the rest of the game one place to ask about input by a fixed id instead of by text. Each
 * id is an index into both the name table and the array of action pointers, and the queries and
 * named accessors all go through that array. A missing action reads as not pressed or as a zero
 * value rather than failing. Look input is virtual, so a derived manager can replace either the
 * raw readings or the finished result. The current manager and the gamepad flag are static and so
 * are shared by all callers.
 */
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
    // The action names, in their fixed order.
    struct ActionNames {
        // The ids are unscoped and count up from 0 because they serve directly as array indices.
        // Inserting or moving one shifts those after it, so the name table must change in the same
        // place.
        enum Id {
            Movement, MouseLook, ControllerLook, Sprint, Jump, Crouch, Interact, Reload, Menu, LeanLeft,
            LeanRight, Slow, Dash, Drop, Fire, FireAlternative, Zoom, Holster, ItemChange, Item1Select,
            Item2Select, Item3Select, Item4Select, Item5Select, Item6Select, Item7Select, Item8Select,
            Item9Select, Submit, Cancel, InvestigateRotation, InvestigateZoom, Pickup, RotatePickup,
            // Count is no action but the number of them, 41, and sizes both arrays. New ids go
            // before it, and it must not be passed to action(), where it would index one past the
            // end.
            RotatePositive, RotateNegative, Achievement, MonsterDex, QuestJournal, Inventory, MapScreen, Count
        };
        // Must list the names in the order of the ids: Sprint is 3, and names[3] is "Sprint". Too
        // many names fail to compile, but one too few compiles and leaves an empty name at the
        // end.
        static constexpr std::array<std::string_view, Count> names = {
            "Movement", "Mouse Look", "Controller Look", "Sprint", "Jump", "Crouch", "Interact", "Reload",
            "Menu", "Lean Left", "Lean Right", "Slow", "Dash", "Drop", "Fire", "Fire Alternative", "Zoom",
            "Holster", "Item Change", "Item 1 Select", "Item 2 Select", "Item 3 Select", "Item 4 Select",
            "Item 5 Select", "Item 6 Select", "Item 7 Select", "Item 8 Select", "Item 9 Select", "Submit",
            "Cancel", "Investigate Rotation", "Investigate Zoom", "Pickup", "Rotate Pickup", "Rotate Positive",
            "Rotate Negative", "Achievement", "Monster Dex", "Quest Journal", "Inventory", "Map Screen"};
    };

    // Labels of special keys by control path.
    static const std::map<std::string, std::string>& keyNames();
    // The input manager of the current scene, or null.
    static InputManager* instance() { return instance_.get(); }
    // True when the most recent input event came from a gamepad.
    static bool isGamepad() { return isGamepad_; }

    std::shared_ptr<engine::InputActionAsset> inputActions;
    bool invertVerticalLook = false;
    bool disableMouseLook = false;

    // A default argument on a virtual method is taken from the type the call is made through, so
    // an override should repeat the same default.
    virtual glm::vec2 GetLookInput(bool allowInvert = true) const;
    virtual bool LookIsGamepad() const;
    virtual float GetInvestigateZoomInput() const;
    virtual glm::vec2 GetInvestigateRotationInput(bool allowInvert = true) const;
    // Gives (0, 0) when the asset has no movement action, the same as no input.
    glm::vec2 GetMovementInput() const { return Value(ActionNames::Movement); }
    int GetSelectItemInput() const;
    // The value is read as a two-part vector, and only its x carries the item change.
    float GetItemChangeInput() const { return Value(ActionNames::ItemChange).x; }
    void SetActiveAllControls(bool active);

    // The action of a name id (null when the asset lacks it).
    engine::InputAction* action(ActionNames::Id id) const { return actions_[id]; }
    // True while the action is held.
    bool IsPressed(ActionNames::Id id) const { return actions_[id] && actions_[id]->IsPressed(); }
    // True when the action performed in this frame.
    bool WasPerformed(ActionNames::Id id) const { return actions_[id] && actions_[id]->WasPerformedThisFrame(); }
    // True when the action was released in this frame.
    bool WasReleased(ActionNames::Id id) const { return actions_[id] && actions_[id]->WasReleasedThisFrame(); }

    // From here on, each accessor is a named shortcut for action() with a fixed id. The result can
    // be null, so callers that use the pointer directly must test it, unlike those that go through
    // IsPressed and its siblings.
    engine::InputAction* movementInputAction() const { return action(ActionNames::Movement); }
    engine::InputAction* mouseLookInputAction() const { return action(ActionNames::MouseLook); }
    engine::InputAction* controllerLookInputAction() const { return action(ActionNames::ControllerLook); }
    engine::InputAction* sprintInputAction() const { return action(ActionNames::Sprint); }
    engine::InputAction* jumpInputAction() const { return action(ActionNames::Jump); }
    engine::InputAction* crouchInputAction() const { return action(ActionNames::Crouch); }
    engine::InputAction* interactInputAction() const { return action(ActionNames::Interact); }
    engine::InputAction* reloadInputAction() const { return action(ActionNames::Reload); }
    engine::InputAction* menuInputAction() const { return action(ActionNames::Menu); }
    engine::InputAction* leanLeftInputAction() const { return action(ActionNames::LeanLeft); }
    engine::InputAction* leanRightInputAction() const { return action(ActionNames::LeanRight); }
    engine::InputAction* slowInputAction() const { return action(ActionNames::Slow); }
    engine::InputAction* dashInputAction() const { return action(ActionNames::Dash); }
    engine::InputAction* dropInputAction() const { return action(ActionNames::Drop); }
    engine::InputAction* fireInputAction() const { return action(ActionNames::Fire); }
    engine::InputAction* fireAlternativeInputAction() const { return action(ActionNames::FireAlternative); }
    engine::InputAction* zoomInputAction() const { return action(ActionNames::Zoom); }
    engine::InputAction* holsterInputAction() const { return action(ActionNames::Holster); }
    engine::InputAction* itemChangeAction() const { return action(ActionNames::ItemChange); }
    // The nine item ids are consecutive, from 19 for the first to 27 for the ninth, so the item
    // number plus 18 gives the id. Keep them together and in order if code is to rely on that.
    engine::InputAction* item1Select() const { return action(ActionNames::Item1Select); }
    engine::InputAction* item2Select() const { return action(ActionNames::Item2Select); }
    engine::InputAction* item3Select() const { return action(ActionNames::Item3Select); }
    engine::InputAction* item4Select() const { return action(ActionNames::Item4Select); }
    engine::InputAction* item5Select() const { return action(ActionNames::Item5Select); }
    engine::InputAction* item6Select() const { return action(ActionNames::Item6Select); }
    engine::InputAction* item7Select() const { return action(ActionNames::Item7Select); }
    engine::InputAction* item8Select() const { return action(ActionNames::Item8Select); }
    engine::InputAction* item9Select() const { return action(ActionNames::Item9Select); }
    engine::InputAction* submitAction() const { return action(ActionNames::Submit); }
    engine::InputAction* cancelAction() const { return action(ActionNames::Cancel); }
    engine::InputAction* investigateRotationAction() const { return action(ActionNames::InvestigateRotation); }
    engine::InputAction* investigateZoomAction() const { return action(ActionNames::InvestigateZoom); }
    engine::InputAction* pickupAction() const { return action(ActionNames::Pickup); }
    engine::InputAction* rotatePickupAction() const { return action(ActionNames::RotatePickup); }
    engine::InputAction* rotatePositiveAction() const { return action(ActionNames::RotatePositive); }
    engine::InputAction* rotateNegativeAction() const { return action(ActionNames::RotateNegative); }
    engine::InputAction* achievementAction() const { return action(ActionNames::Achievement); }
    engine::InputAction* monsterDexAction() const { return action(ActionNames::MonsterDex); }
    engine::InputAction* questJournalAction() const { return action(ActionNames::QuestJournal); }
    engine::InputAction* inventoryAction() const { return action(ActionNames::Inventory); }
    // Reads the MapScreen id, whose name in the asset is "Map Screen".
    engine::InputAction* mapAction() const { return action(ActionNames::MapScreen); }

protected:
    // These two return the action's value with no inversion applied, and a derived manager can
    // override them to supply look input from elsewhere.
    virtual glm::vec2 GetControllerLookRaw() const { return Value(ActionNames::ControllerLook); }
    virtual glm::vec2 GetMouseLookRaw() const { return Value(ActionNames::MouseLook); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    // The single place where a missing action becomes a zero vector, so the value getters built on
    // it need no null test.
    glm::vec2 Value(ActionNames::Id id) const { return actions_[id] ? actions_[id]->ReadValue() : glm::vec2(0.0f); }

    // The braces set all the pointers to null, so queries made before the actions are looked up
    // report no input. The manager holds plain pointers here, so whatever owns the actions must
    // outlive their use.
    std::array<engine::InputAction*, ActionNames::Count> actions_{};
    engine::Connection deviceListener_;

    // Static and inline, so the header itself defines the one reference shared by all files that
    // include it. It is empty until a manager is stored, and callers of instance() must allow for
    // null.
    inline static engine::Ref<InputManager> instance_;
    // Belongs to the class and not to one manager, so the last known device carries over when a
    // scene's manager is replaced by another.
    inline static bool isGamepad_ = false;
    static const bool registered_;
};

} // namespace Trekkor
