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
    std::string funcInteractName = "Interact";
    std::string funcHoverName = "Hover";
    bool hold = false;
    bool self = true;
    std::vector<engine::Ref<engine::GameObject>> interactiveObjects;
    double nextInteractTime = 0.0;

    void InteractRequest();
    void HoverRequest();

protected:
    void OnStart() override;

private:
    void Send(const std::string& message) const;
    static void SendMessage(engine::GameObject* object, const std::string& message);
    static const bool registered_;
};

} // namespace Trekkor::Extras
