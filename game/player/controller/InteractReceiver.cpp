/*
 * Relays interact and hover requests as messages that are matched by name to registered component
 * methods. Both requests go through Send, which picks either the receiver's own object or the
 * listed ones. Interactions are limited in rate, while hover messages go out on every request made
 * while the receiver is enabled.
 */
#include "game/player/controller/InteractReceiver.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"

#include <typeindex>

namespace Trekkor::Extras {

void InteractReceiver::OnStart() { gameObject()->SetTag("Interactable"); }

void InteractReceiver::InteractRequest()
{
    // A request at 5.00 s moves the limit to 5.10, so one at 5.05 is dropped without extending the
    // wait.
    if (!enabled() || engine::Time::time() < nextInteractTime) return;
    nextInteractTime = engine::Time::time() + 0.1;
    Send(funcInteractName);
}

void InteractReceiver::HoverRequest()
{
    if (enabled()) Send(funcHoverName);
}

void InteractReceiver::Send(const std::string& message) const
{
    if (self) {
        SendMessage(gameObject(), message);
        return;
    }
    for (const auto& object : interactiveObjects)
        if (object) SendMessage(object.get(), message);
}

void InteractReceiver::SendMessage(engine::GameObject* object, const std::string& message)
{
    for (engine::Component* component : object->components()) {
        // typeid on the dereferenced component gives its runtime type, so methods registered for
        // the derived class are found.
        const engine::TypeInfo* info = engine::TypeRegistry::Find(std::type_index(typeid(*component)));
        const engine::TypeInfo::Method* method = info ? info->FindMethod(message) : nullptr;
        // The call passes an empty argument list, so methods that take parameters are skipped.
        // Every matching component on the object gets the message, not just the first.
        if (method && method->arity == 0) method->call(*component, {});
    }
}

void InteractReceiver::Register()
{
    engine::TypeRegistry::Component<InteractReceiver>("Trekkor::Extras::InteractReceiver")
        .Field("funcInteractName", &InteractReceiver::funcInteractName)
        .Field("funcHoverName", &InteractReceiver::funcHoverName)
        .Field("hold", &InteractReceiver::hold)
        .Field("self", &InteractReceiver::self)
        .Field("interactiveObjects", &InteractReceiver::interactiveObjects)
        .Field("nextInteractTime", &InteractReceiver::nextInteractTime)
        .Method("InteractRequest", &InteractReceiver::InteractRequest)
        .Method("HoverRequest", &InteractReceiver::HoverRequest);
}

} // namespace Trekkor::Extras
