#pragma once
#include "engine/content/EventList.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button: a left click (or Press) runs onClick while it is interactable.
class Button final : public Selectable, public PointerClickHandler {
public:
    // Adds the type to the content registry.
    static void Register();
    // The click listeners: persistent entries from content ("onClick"), then run-time listeners;
    // RemoveAllListeners drops only the run-time ones.
    EventList<> onClick;

    // Runs onClick when the button is interactable; false when it is not.
    bool Press();
    void OnPointerClick(const PointerEventData& event) override;
};

} // namespace engine
