#pragma once
#include "engine/content/EventList.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

// The interaction trigger that opens and closes the museum to visitors; refused during the tutorial.
class OnTriggerOpenCloseMuseum : public TriggerEventBaseClass {
public:
    // Adds the type to the content registry.
    static void Register();

    // Seconds the tutorial banner shows.
    static constexpr float kBannerSeconds = 3.0f;

    // Raised at scene start when the museum is open.
    engine::EventList<> OnOpenedAtStart;
    // Raised at scene start when the museum is closed.
    engine::EventList<> OnClosedAtStart;
    // Raised when the player opens the museum.
    engine::EventList<> OnToggleToOpened;
    // Raised when the player closes the museum.
    engine::EventList<> OnToggleToClosed;

    // Runs when the player presses this trigger's button: the banner during the tutorial, else toggles the museum.
    void Execute() override;

protected:
    // Runs when the scene starts it: once the game manager has loaded, raises the event of the current state.
    void OnStart() override;
};
