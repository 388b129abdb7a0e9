#pragma once
#include "engine/core/Behaviour.h"
#include "game/interface/ITriggerEvent.h"
#include "game/player/interaction/TriggerHud.h"

#include <string>

#include <glm/vec4.hpp>

class InteractionButtonScript;

// Base of every trigger the player uses through an interaction button; the base action does nothing.
class TriggerEventBaseClass : public engine::Behaviour, public ITriggerEvent {
public:
    // Localisation id of the interaction button's label.
    std::string interactionNameStringID;
    // Label colour carried with the trigger.
    glm::vec4 interactionNameTextColor{0.6666667f, 1.0f, 0.9529412f, 0.78431374f};
    // Carried in the scene data.
    bool canInteractOnMount = false;
    // Using the button removes the button and the trigger from targeting.
    bool clearInteractionOnInteract = false;

    // Runs when the player presses this trigger's button.
    void Execute() override {}

    // The HUD panel this trigger opens while targeted; the panel is closed by kind.
    virtual TriggerHud HudKind() const { return TriggerHud::None; }
    // Runs when targeting lists the trigger: opens its HUD panel.
    virtual void OpenHud() {}
    // Runs when the trigger leaves targeting by walking or looking away: closes what only it opened.
    virtual void CloseExtraHud() {}
    // Runs when the trigger's button is shown: fills or hides the price and popularity panels.
    virtual void ShowButtonPanels(InteractionButtonScript& button);

    // Registers the type and its fields.
    static void Register();

protected:
    // Runs when the trigger is switched off: drops its button at once.
    void OnDisable() override;
};
