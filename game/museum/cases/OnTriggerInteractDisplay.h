#pragma once
#include "engine/core/Ref.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

class DisplayCaseScript;

// The interaction trigger of a display case: opens its screen, or during the tutorial only says
// to finish the tutorial first.
class OnTriggerInteractDisplay : public TriggerEventBaseClass {
public:
    // Adds the type to the content registry.
    static void Register();

    // The case this trigger opens.
    engine::Ref<DisplayCaseScript> displayScript;

    // The banner shown while the tutorial runs.
    static constexpr const char* kTutorialBannerID = "finish-tutorial-first";
    // Seconds the banner shows.
    static constexpr float kBannerSeconds = 3.0f;

    // Runs when the player presses this trigger's button: the banner during the tutorial, else the case's Interact.
    void Execute() override;
};
