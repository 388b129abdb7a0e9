#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/player/interaction/InteractionButton.h"

#include <optional>
#include <string>
#include <vector>

class TriggerEventBaseClass;

// The fixed pool of interaction buttons in the HUD: one shown per listed trigger.
class InteractionButtonManager : public SceneInstance<InteractionButtonManager> {
public:
    // The button pool, laid out in the HUD.
    std::vector<engine::Ref<engine::Button>> buttonWithSounds;
    // The shown buttons, in order of showing.
    std::vector<InteractionButton> activeButtons;
    // The last button shown.
    InteractionButton lastButton;
    // The last shown button's label id.
    std::string lastButtonLabel;
    // Reset to none in every frame without shown buttons.
    std::optional<InteractionButton> SelectInteractionButton;

    // Shows a free pooled button for the trigger (nothing when the pool is used up).
    void SetInterationButton(TriggerEventBaseClass* trigger);
    // Hides the trigger's button, with its close animation when animate; clearFromTargeting also drops the trigger.
    void RemoveInterationButton(TriggerEventBaseClass* trigger, bool clearFromTargeting, bool animate);
    // Marks every shown button selected.
    void RefreshSelection();
    // Runs the trigger of a pressed button, then drops it when it clears on interaction.
    void OnInteractionButtonClicked(TriggerEventBaseClass* trigger);

    // Registers the type and its fields.
    static void Register();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
