#pragma once
#include "engine/content/EventList.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"

#include <string>

// A push button that plays its named sound when a click runs its listeners.
class ButtonWithSound : public engine::Selectable, public engine::PointerClickHandler {
public:
    // Adds the type to the content registry.
    static void Register();

    // The click listeners: content entries, then run-time ones (RemoveAllListeners drops only those).
    engine::EventList<> onClick;
    // The sound effect played on a click.
    std::string clickSound = "click";

    // Plays the sound and runs onClick when the button is interactable; false when it is not.
    bool Press();
    // Runs on a left click over the button.
    void OnPointerClick(const engine::PointerEventData& event) override;
};
