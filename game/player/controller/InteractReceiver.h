#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Trekkor::Extras {

// What the interaction probe talks to: passes interact and hover requests on as messages to its
// own object or to a list of objects (the components there that have a method of that name).
class InteractReceiver : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Message sent on an interaction.
    std::string funcInteractName = "Interact";
    // Message sent while hovered.
    std::string funcHoverName = "Hover";
    // Carried in the scene data; not read.
    bool hold = false;
    // Messages its own object; when off, the interactive objects.
    bool self = true;
    // Objects messaged when self is off.
    std::vector<engine::Ref<engine::GameObject>> interactiveObjects;
    // Earliest time of the next interaction (0.1 s apart).
    double nextInteractTime = 0.0;

    // Sends the interact message, at most every 0.1 s, while enabled.
    void InteractRequest();
    // Sends the hover message while enabled.
    void HoverRequest();

protected:
    void OnStart() override;

private:
    void Send(const std::string& message) const;
    static void SendMessage(engine::GameObject* object, const std::string& message);
};

} // namespace Trekkor::Extras
